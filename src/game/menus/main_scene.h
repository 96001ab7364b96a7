#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/component.h"
#include "engine/ui/cover.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/core/enums.h"
#include "game/core/main_model.h"
#include "game/menus/level_ui.h"
#include "game/menus/rolling_counter.h"

struct GameConfigObject;
struct TeamInfo;

/// The home screen, root of the home scene: the level just played and its reward, the popups that are due, the
/// character, the counters, and the road into the next level behind a closing circle. It hears the menu hub only.
class MainScene : public Component {
 public:
  void Describe(Fields& f) override;

  // Hub handlers
  void OnSceneLoaded(SceneState state);
  void OnOpenPopup(PopupType type, const std::any& data);
  void OnShow();
  void OnUpdateCoin(int coin);
  void OnChangeSkin(int oldSkin, int newSkin);
  void OnChangeWeapon(int oldWeapon, int newWeapon);
  void OnUpdateHeart(int heart, std::optional<Vec2> position);
  void OnUpdateLevelResult(const std::optional<LevelResult>& result);
  void OnNotice(const std::string& message);
  /// The notices held for the home screen, one after another.
  Routine IShowHeldNotices();
  void OnBonusHeart(int heart);
  void OnBonusCoin(int coin, std::optional<Vec2> finishPos);
  void OnBonusSkin(int skin);
  void OnBonusPuzzle(int puzzle);
  void OnResetUi();
  void OnTrySkin(int skin);
  void OnUpdateTeam(int team);
  void OnPlayLevelChallenge();

  // Buttons
  void PlayOnclick();
  void PlayOnClick(Vec2 position);
  void X2LevelRewardOnclick();
  void X2FreeLevelRewardOnclick();
  /// Any popup button of the home panel, by its type's number.
  void OpenPopupOnclick(int type);

  // Timers, badges and the video buttons of the home panel
  void OnClaimChest();
  void OnUpdateSpin();
  void OnUpdateKey();
  void OnNoticeStore();
  /// The challenge tutorial on (the dim, the challenge button above it and the hand) or off.
  void OnTutorialChallengeMode(bool active);
  void CloseTutorialOnclick();
  void UpdateNotiReward();
  void LuckySpinOnclick();
  /// The challenge button: the list of arenas, clearing the button's dot and its saved flag.
  void OpenSelectChallengeLevel();
  void HeartAdsOnclick();
  void CoinAdsOnclick();
  void SkipLevelOnclick();

  void ShowLevelComplete(const LevelResult& result);
  void ShowLevelFail();
  void ShowEffectWin(const LevelResult& result);
  /// The level bar: a node for each level from the last boss up to the next, passed, current or coming.
  void InitBossInfo(int mapLevel);
  /// The board with the next boss's face below `holder` (the Play button, the no-thanks choice), shown or hidden.
  void ShowBossBoard(Object& holder, bool shown);

  /// The coins the counter shows at the moment.
  int CurrentCoins() const { return m_coinFigure.Shown(); }
  const std::optional<LevelResult>& ShownResult() const { return m_levelResult; }
  bool Leaving() const { return m_stop; }
  /// The game scene has loaded behind the closing circle.
  bool SceneLoaded() const { return m_sceneLoaded; }

  /// The daily reward has been offered in this run of the game.
  static inline bool m_showDaily = false;

 private:
  static constexpr float kMaskClosed = 0;
  static constexpr float kMaskHalf = 519;   // canvas units across the circle
  static constexpr float kMaskPoint = 400;  // the circle closing on a world-map point
  static constexpr float kMaskOpen = 3000;
  static constexpr float kMaskInSeconds = 0.5f;
  static constexpr float kMaskOutSeconds = 0.8f;
  static constexpr float kMaskPause = 0.5f;
  static constexpr float kToastRise = 400;  // canvas units
  static constexpr float kToastSeconds = 0.5f;
  static constexpr float kToastStay = 2;
  static constexpr float kMusicAfterWin = 4;
  static constexpr float kMusicAfterFail = 3.5f;
  static constexpr float kPopupDelay = 0.5f;
  static constexpr int kMaxRainCoins = 20;
  static constexpr float kRainInterval = 0.05f;
  static constexpr float kScatterSeconds = 0.1f;
  static constexpr float kFlightInterval = 0.1f;
  static constexpr float kFlightSeconds = 0.8f;
  static constexpr float kLandSeconds = 0.5f;
  static constexpr float kLandScale = 3;
  static constexpr int kMaxBonusCoins = 10;
  static constexpr int kCoinsPerIcon = 5;
  static constexpr float kBadgeWait = 0.5f;
  static constexpr float kSmallBadgeWait = 0.2f;
  static constexpr float kAppearSeconds = 0.2f;
  static constexpr float kBadgeHold = 1;
  static constexpr float kSkinBadgeSeconds = 2;
  static constexpr int kHandBelowLevel = 4;
  static constexpr int kSkinDelayFrames = 2;
  static constexpr int kPathResolution = 10;
  static constexpr int kLayoutFrames = 3;  // frames the level bar's layout waits between its steps
  static constexpr float kRowY = -40;      // canvas units from the level bar's top to its row's middle
  // Children by name that several parts of the screen look for.
  static constexpr const char* kIcon = "icon";
  static constexpr const char* kNotice = "noti";
  static constexpr Vec2 kCoinBend{-1, 1};  // world units from the start, so coins arc up and left

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void InitUI();
  void PlayMusic();
  void Depart(ModeType mode, std::optional<Vec2> position);
  void SceneOut(std::optional<Vec2> position = {});
  void SetMask(float size);
  Tween MaskTo(float size, float seconds, Ease ease);
  void SetLook(SkeletonAnimation* spine, int skin, const std::string& weapon);
  void ChangePlayerName(int skin);
  void ChangeCharacterName(const TeamInfo& info);
  void SetLevelText(int level);
  static GameConfigObject* Games();
  Object* Child(Object* parent, std::string_view path) const;
  void Show(Object* parent, std::string_view path, bool shown) const;
  /// An icon copy that flies from `from` along a bend to `to`, then swells and fades, and then runs `landed`.
  void Fly(Object& copy, Vec2 to, Vec2 bend, float landScale, std::function<void()> landed);

  Routine SceneIn();
  Routine ScheduleShowInfoLevel();
  Routine IWaitSceneLoad();
  Routine SchedulePlaySoundBG(float time);
  Routine ScheduleShowNoThanks();
  Routine SchedulePopup(PopupType type);
  Routine CreateCompleteCoin(int count);
  Routine CoinMoveFinish(int coins);
  Routine BonusCoin(int coin, Vec2 position);
  /// `count` copies of the badge's icon, one after another, flying to the target (plus `offset`); `landed` hears the
  /// number landed so far. The badge hides once the last has had its time. Hearts and weapon pieces fly so.
  Routine FlyFromBadge(Ref<Object> badge, int count, Ref<Object> target, Vec2 offset,
                       std::function<void(int landed)> landed);
  Routine BonusSkin();
  Routine DelayLoadSkin(int skin);
  void DescribeTimers(Fields& f);
  void SubscribeTimers();
  void DescribeTutorial(Fields& f);
  void SubscribeTutorial();
  void StartTimers();
  void RestartChest();
  Routine ScheduleChest();
  Routine ScheduleLuckySpin();
  Routine IWaitScaleAvatarBoss();

  // Circle mask, panels, labels
  Ref<Object> m_maskObject;
  Ref<Cover> m_mask;
  Ref<Object> m_blockInput;
  Ref<Object> m_mainPanel;
  Ref<Object> m_objComplete;
  Ref<Object> m_objFail;
  Ref<Object> m_buttonPlay;
  Ref<Object> m_noInternet;
  Ref<Object> m_noVideoAds;
  Ref<Label> m_textCoin;
  Ref<Label> m_textHeart;
  Ref<Label> m_textLevel;
  Ref<Label> m_playerName;
  Ref<Label> m_charName1;
  Ref<Label> m_charName2;
  // Character
  Ref<Image> m_avatar;
  Ref<SkeletonAnimation> m_player;
  Ref<SkeletonAnimation> m_character1;
  Ref<SkeletonAnimation> m_character2;
  // Reward display
  Ref<Object> m_coinCompletePos;
  Ref<Rect> m_coinCompleteHolder;
  Ref<Object> m_coinCompleteFinishPos;
  Ref<Object> m_bonusHeart;
  Ref<Object> m_bonusCoin;
  Ref<Object> m_bonusSkin;
  Ref<Object> m_bonusWeaponPuzzle;
  Ref<Object> m_layerEffect;
  Ref<Object> m_effectWin;
  Ref<Object> m_buttonWeapon;
  Ref<Object> m_buttonChallenge;
  Ref<Object> m_buttonDecor;
  Ref<Object> m_iconChallenge;
  Ref<Object> m_trySkinUi;
  // Level bar
  Ref<Object> m_levelProgress;
  std::vector<const Sprite*> m_spriteLevels;  // passed, current, coming
  Ref<LevelUI> m_levelUI;
  // Timers and badges
  Ref<Object> m_buttonChest;
  Ref<Label> m_textTimeLuckySpin;
  Ref<Object> m_buttonLuckySpin;
  Ref<Object> m_buttonShop;
  Ref<Object> m_bossAvatar;
  Ref<Object> m_iconNoticeStore;
  Ref<Object> m_objectKeys;
  std::vector<const Sprite*> m_spriteKeys;
  RoutineHandle m_routineChest;
  RoutineHandle m_routineLuckySpin;
  // The challenge tutorial
  Ref<Image> m_bgTutorial;
  Ref<Object> m_handTutorial;
  Ref<Object> m_parentTutorial;  // the challenge button's own parent while the dim holds the button

  bool m_stop = false;
  std::optional<LevelResult> m_levelResult;
  bool m_hasPopup = false;
  bool m_readyToCheckInternet = false;
  bool m_sceneLoaded = false;
  bool m_configured = false;
  Ref<Object> m_soundBG;
  RollingCounter m_coinFigure{RollingCounter::Coins};
  std::vector<Ref<Object>> m_coins;
  Vec2 m_startPosNoVideo;
};
