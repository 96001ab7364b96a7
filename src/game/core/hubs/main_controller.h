#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/core/enums.h"
#include "game/core/main_model.h"

/// The hub of the meta game: the home screen, its popups, the store, rewards, pets, teams and the character's look.
class MainController {
 public:
  using Point = std::optional<Vec2>;

  static inline Event<PopupType, std::any> openPopupEvent;
  static inline Event<PopupType> closePopupEvent;
  static inline Event<> showMainUIEvent;
  static inline Event<int> updateCoinEvent;
  static inline Event<int> updateCoinFakeEvent;
  static inline Event<int, Point> updateHeartEvent;
  static inline Event<int> updateHeartFakeEvent;
  static inline Event<int> updateStoreSkinEvent;
  static inline Event<int, int> changeSkinEvent;
  static inline Event<int> updateStoreWeaponEvent;
  static inline Event<int, int> changeWeaponEvent;
  static inline Event<std::optional<LevelResult>> updateLevelResultEvent;
  static inline Event<> claimX2DailyRewardEvent;
  static inline Event<std::string> noticeEvent;
  static inline Event<int> bonusHeartEvent;
  static inline Event<int, Point> bonusCoinEvent;
  static inline Event<int> bonusSkinEvent;
  static inline Event<int> bonusWeaponEvent;
  static inline Event<> resetUiEvent;
  static inline Event<bool> activeLoadingEvent;
  static inline Event<int> trySkinUIEvent;
  static inline Event<> updateSpinEvent;
  static inline Event<> doLuckySpinEvent;
  static inline Event<> updateKeyTreasureEvent;
  static inline Event<bool> editThemeEvent;
  static inline Event<> unlockThemeEvent;
  static inline Event<> updatePetSkillEvent;
  static inline Event<> updatePetSkinEvent;
  static inline Event<> claimChestEvent;
  static inline Event<> onNotiStoreEvent;
  static inline Event<> onClaimChestIdleNowEvent;
  static inline Event<bool> onTutorialNewModeEvent;
  static inline Event<Point> updateShardEvent;
  static inline Event<int> updateTeamEvent;
  static inline Event<int, int> changeCharacterEvent;
  static inline Event<int, int> swapComboEvent;
  static inline Event<int, int> swapMainCharacterEvent;
  static inline Event<int> tryTeamEvent;
  static inline Event<> updateHandTutorialEvent;
  static inline Event<int> updateWeaponAvatarEvent;
  static inline Event<Vec2> sceneOutFromHomeEvent;

  /// Whether the boot has run. When it has not, the loading scene is loaded again and the caller stops its set-up.
  static bool ConfigLoaded();
  static void LoadConfig(std::string_view storeConfig, std::string_view petConfig) {
    MainModel::LoadConfig(storeConfig, petConfig);
  }
  static void UpdateUI();

  static void UpdateCoin(int coin);
  /// Updates the model at once, but announces only the coins that fly: the screen shows the total when they land.
  static void BonusCoin(int coin, Point finishPosition = {});
  static void UpdateHeart(int heart, Point itemPos = {});
  static void BonusHeart(int heart);
  static void UpdateShard(int value, Point itemPos = {});
  static void X2LevelReward();
  static void ClaimChestReward(int ratio);
  static void ClaimPetCoin();
  static void BuyCoinSkin(int coin, int skin, bool trackingBuy = false);
  static void BuyCoinWeapon(int coin, int weapon, bool trackingBuy = false);
  static void TrySkin(int skin, bool tracking = true);
  static void TryWeapon(int weapon, bool tracking = true);
  static void SelectSkin(int skin);
  static void SelectWeapon(int weapon);
  static void UpdatePieceWeapon(int skin, int piece) { MainModel::UpdateCollectionPieceSkin(skin, piece); }
  static void BonusPuzzle(int skin, int puzzle);
  static void UpdateSpin(int quantity);
  static void UpdateKeyTreasure(int key);
  static void UnlockPetSkill(int skillId);
  static void SelectPetSkill(int skillId);
  static void UnlockPetSkin(int skin);
  static void ChangePetSkin(int skin);
  static void BuyTeam(int team);
  static void SelectTeam(int team);
  static void TryTeam(int team);
  static void SkipLevel();
  static void ChangeCharacter(int skin, int weapon);
  static void SwapCombo(int skin, int weapon);
  static void SwapWeapon(int weapon);
  static void SwapSkin(int skin);

  // Relays
  static void OpenPopup(PopupType type) { openPopupEvent.Raise(type, std::any()); }
  static void ClosePopup(PopupType type) { closePopupEvent.Raise(type); }
  static void ShowMainUI() { showMainUIEvent.Raise(); }
  static void SceneOutFromHome(Vec2 position) { sceneOutFromHomeEvent.Raise(position); }
  static void UpdateWeaponAvatar(int weapon) { updateWeaponAvatarEvent.Raise(weapon); }
  static void UpdateHandTutorial() { updateHandTutorialEvent.Raise(); }
  static void SwapMainCharacter(int skin, int weapon) { swapMainCharacterEvent.Raise(skin, weapon); }
  static void ClaimX2DailyReward() { claimX2DailyRewardEvent.Raise(); }
  static void ShowNotice(const std::string& message) { noticeEvent.Raise(message); }
  /// A notice for the home screen to show when it next opens, after any it holds already.
  static void HoldNotice(const std::string& message) { s_heldNotices.push_back(message); }
  /// Shown at once where a screen shows notices, else held for the home screen: for what can happen at any time,
  /// the boot and the scene changes included.
  static void ShowNoticeWhenSeen(const std::string& message);
  /// The held notices, in order, and none held any more.
  static std::vector<std::string> TakeHeldNotices() { return std::exchange(s_heldNotices, {}); }
  static void ActiveLoading(bool active) { activeLoadingEvent.Raise(active); }
  static void TrySkinUI(int skin) { trySkinUIEvent.Raise(skin); }
  static void DoLuckySpin() { doLuckySpinEvent.Raise(); }
  static void EditTheme(bool edit) { editThemeEvent.Raise(edit); }
  static void UnlockTheme() { unlockThemeEvent.Raise(); }
  static void UpdateFakeCoin(int finalCoin) { updateCoinFakeEvent.Raise(finalCoin); }
  static void UpdateFakeHeart(int finalHeart) { updateHeartFakeEvent.Raise(finalHeart); }
  static void UpdateNoticeStore() { onNotiStoreEvent.Raise(); }
  static void ClaimChestIdleNow() { onClaimChestIdleNowEvent.Raise(); }
  static void ShowTutorialUnlockNewMode(bool active) { onTutorialNewModeEvent.Raise(active); }

  /// Loads the loading scene again; set by the scene loading code, which sits above the hubs.
  static inline std::function<void()> reloadBoot;

 private:
  static inline std::vector<std::string> s_heldNotices;
};
