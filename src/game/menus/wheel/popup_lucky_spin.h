#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "game/level/wheel/item_spin.h"
#include "game/level/wheel/lucky_wheel.h"
#include "game/menus/rolling_counter.h"

/// The home screen's lucky wheel: ten slots of coins, hearts and a weapon, spun with a ticket or a video. Every
/// second spin brings up the mega wheel, whose sectors pay pieces of store weapons. Coin, heart and piece prizes can
/// be doubled by a video.
class PopupLuckySpin : public LuckyWheel {
 public:
  static constexpr std::array<int, 6> WEAPON_REWARD = {17, 5, 11, 13, 4, 12};

  void Describe(Fields& f) override;

  void SpinOnclick();
  void SpinAdsOnclick();
  void X2RewardOnclick();
  void GotOnclick();
  void CloseOnclick();
  /// The end of the closing clip.
  void Close();

  void OnUpdateSpin();
  void OnSpin() { Spin(); }
  void OnUpdateCoin(int total);
  void OnUpdateCoinAnimation(int coin);
  void OnUpdateHeart(int total, std::optional<Vec2> position);
  void OnUpdateHeartAnimation(int heart);

  void Spin();
  void SpinComplete();
  void ShowResult(const std::string& slot);
  void ShowResult(ItemSpin& item);
  void ActiveButtonSpin();
  void UpdateMegaRewards();
  void InitializedPieceSkin();
  /// A weapon of the weapon slot that the player lacks, or the first when none is left.
  static int GetRandomWeapon();

  bool IsMega() const { return m_isMegaSpin; }
  const std::string& RewardName() const { return m_reward; }
  std::pair<int, int> Pending() const { return m_collectionReward; }

 private:
  static constexpr const char* kSpinClip = "LuckySpin_Spin";
  static constexpr const char* kComplete = "LuckySpin_Complete";
  static constexpr const char* kClose = "LuckySpin_Close";
  static constexpr const char* kButtonDown = "ButtonSpin_MoveDown";
  static constexpr const char* kCoinClip = "Coin_MoveIn";
  static constexpr const char* kLivesClip = "Lives_MoveIn";
  static constexpr float kSwapSeconds = 0.25f;
  static constexpr float kSwapDelay = 0.2f;
  static constexpr float kSwapStagger = 0.015f;
  static constexpr int kMegaEvery = 2;

  void OnEnable() override;
  void OnDisable() override;
  void OnInitRewards();
  void ShowMegaCounter();
  Routine CollectCoin(int coin);
  Routine CollectHeart(int heart);
  Routine CollectWith(Object* shown, const char* clip);
  void SwapSlots(const std::vector<Ref<Rect>>& out, const std::vector<Ref<Rect>>& in);
  ClipPlayer* Clips() const { return object().Get<ClipPlayer>(); }

  std::vector<Ref<Rect>> m_rewards;
  std::vector<Ref<Rect>> m_megaRewards;
  Ref<Object> m_buttonGot;
  Ref<Object> m_effectHitReward;
  Ref<Object> m_coins;
  Ref<Object> m_lives;
  Ref<Label> m_textValueSpin;
  Ref<Object> m_animationMega;
  Ref<Image> m_avatar;

  bool m_isComplete = false;
  bool m_isMegaSpin = false;
  std::string m_reward;
  Ref<ItemSpin> m_itemSpin;
  std::pair<int, int> m_collectionReward;
  RollingCounter m_coinFigure{RollingCounter::Coins};
  RollingCounter m_heartFigure{RollingCounter::Decimal};
};
