#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/ordered_map.h"
#include "game/core/records.h"

/// The game's tunable settings. Each is a static with a compiled default; the values cached by the last run apply from
/// this component's creation, and the remote service's once it answers.
class RemoteConfig : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.PlacedIn("scene-Loading");
  }
  static constexpr std::string_view KEY_FORCE_PLAY_BEGIN = "FORCE_PLAY_BEGIN";
  static constexpr std::string_view KEY_TIME_DELAY_NOTHANKS = "TIME_DELAY_NOTHANKS";
  static constexpr std::string_view KEY_MAP_SORT_ORDER = "MAP_SORT_ORDER";
  static constexpr std::string_view KEY_SHOW_SPECIAL_SHOP = "SHOW_SPECIAL_SHOP";
  static constexpr std::string_view KEY_SHOW_POPUP_RATE_US = "LEVEL_SHOW_POPUP_RATE_US";
  static constexpr std::string_view KEY_SHOW_LUCKY_SPIN = "LEVEL_SHOW_LUCKY_SPIN";
  static constexpr std::string_view KEY_SHOW_X2_LEVEL_REWARD = "LEVEL_SHOW_X2_LEVEL_REWARD";
  static constexpr std::string_view KEY_SHOW_DECOR = "SHOW_DECOR";
  static constexpr std::string_view KEY_SHOW_NO_INTERNET = "SHOW_NO_INTERNET";
  static constexpr std::string_view KEY_LEVEL_SHOW_NO_INTERNET = "LEVEL_SHOW_NO_INTERNET";
  static constexpr std::string_view KEY_SHOW_DAILY_REWARD = "SHOW_DAILY_REWARD";
  static constexpr std::string_view KEY_LEVEL_TEST_LIST = "LEVEL_TEST_LIST";
  static constexpr std::string_view KEY_TIME_TRY_WEAPON = "TIME_TRY_WEAPON";
  static constexpr std::string_view KEY_CHEST_REWARD = "CHEST_REWARD";
  static constexpr std::string_view KEY_CHEST_HAVE_BEST_PRIZE = "CHEST_HAVE_BEST_PRIZE";
  static constexpr std::string_view KEY_CHEST_CD_TIME = "CHEST_CD_TIME";
  static constexpr std::string_view KEY_LV_SHOW_CHALLENGE = "LV_SHOW_CHALLENGE";
  static constexpr std::string_view KEY_TIME_TRY_WEAPON_CHALLENGE = "TIME_TRY_WEAPON_CHALLENGE";
  static constexpr std::string_view KEY_TIME_FREE_SPIN = "TIME_FREE_SPIN";
  static constexpr std::string_view KEY_SHOW_BUTTON_PAUSE_AT_LEVEL = "SHOW_BUTTON_PAUSE_AT_LEVEL";
  static constexpr std::string_view KEY_SHOW_SPIN_INGAME_AUTO = "SHOW_SPIN_INGAME_AUTO";
  static constexpr std::string_view KEY_WEAPON_STAT = "WEAPON_STAT";
  static constexpr std::string_view KEY_USE_AUTO_SHOOT = "USE_AUTO_SHOOT";
  static constexpr std::string_view KEY_IS_SHOW_IN_APP_REVIEW = "IS_SHOW_IN_APP_REVIEW";

  static inline bool forcePlayBegin = true;
  static inline int timeDelayNothanks = 0;  // milliseconds
  static inline std::vector<std::string> levelsSpecialShop;
  static inline int levelShowPopupRateUs = 10;
  static inline int levelShowLuckySpin = 8;
  static inline int levelShowX2Reward = 5;
  static inline bool showDecor = false;
  static inline bool showNoInternet = true;
  static inline int levelShowNoInternet = 5;
  static inline int levelShowDailyReward = 3;
  /// A level name to the name played in its place.
  static inline OrderedMap<std::string, std::string> testLevels;
  static inline int timeTryWeaponMax = 60;  // seconds
  static inline int chestReward = 1000;     // coins
  static inline int chestHaveBestPrize = 0;
  static inline int chestCountDownTime = 300;  // seconds
  static inline int levelShowChallenge = 12;
  static inline int timeTryWeaponChallengeMax = 60;  // seconds
  static inline int timeFreeSpin = 43200;            // seconds
  static inline int levelShowButtonPause = 3;
  static inline bool showSpinInGameAuto = false;
  static inline OrderedMap<int, WeaponInfo> weaponStats;
  static inline bool showAutoShoot = false;
  static inline bool showInAppReview = true;

  /// Reads the cached whole numbers and switches over the statics.
  static void LoadLocalData();
  /// Asks the service for its values; they arrive later, through `ParseData`.
  static void OnInit();
  static void SetDefault();
  static void FetchDataAsync();
  static void ParseData();
  static void RegisterCloudMessaging();

  /// Splits at every comma, keeping spaces; text that is blank gives an empty list.
  static std::vector<std::string> SplitList(std::string_view text);

 private:
  void OnCreate() override;
};
