/*
 * Gives the game static calls that each report one kind of event, and holds the queues those
 * events wait in. Calls reach the single instance through m_api, which makes it when there is
 * none, so callers need no set-up. Events without data are complete here as a fixed name passed to
 * Plain; the others build their name or parameters in the .cpp. The queues belong to the instance
 * and are emptied by the routine that OnStart runs, while the record of queued names is static and
 * outlasts it.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/analytics.h"
#include "services/rewarded_video.h"

/// The one road by which the game reports what players do. Each event operation queues its event for the analytics
/// and the attribution service; a loop sends at most one of each per frame, oldest first.
class TrackingManager : public Component {
 public:
  // These texts are the keys the services receive, so changing one renames the parameter in the
  // reports, while the constant's own name can change freely.
  static constexpr std::string_view PARAM_GAME_LEVEL = "game_level";
  static constexpr std::string_view PARAM_SKIN = "skin";
  static constexpr std::string_view PARAM_DECO_NAME = "deco_name";
  static constexpr std::string_view PARAM_DECO_ID = "deco_id";
  static constexpr std::string_view PARAM_CHALLENGE_LEVEL = "challenge_level";
  // The key sent is "wave_game", which does not follow the constant's name.
  static constexpr std::string_view PARAM_CHALLENGE_WAVE = "wave_game";
  static constexpr std::string_view PARAM_CHALLENGE_RIVIVE = "rivive_coin";
  static constexpr std::string_view PARAM_INGAME_ACTION = "ingame_action";

  /// Made on first use, on a kept object named "tracking".
  static TrackingManager& m_api();

  // By default there is no list at all, which is sent as null; an empty vector would go out as a
  // list with nothing in it.
  static void AnalyticsLogEvent(std::string eventName, std::optional<std::vector<AnalyticsParameter>> data = {});
  static void AnalyticsLogEvent(std::string eventName, std::string_view parameterName, long parameterValue);
  static void AnalyticsLogEvent(std::string eventName, std::string_view parameterName, std::string parameterValue);
  // Names queued here are not added to QueuedNames, so an event meant for both services appears
  // there once.
  static void AttributionLogEvent(std::string eventName, TextMap data);
  /// Reported at once, beside the queues.
  static void AdsImpression(const ImpressionData* impressionData);

  /// Every name queued so far in this run, in order, for tests and playtest.
  static const std::vector<std::string>& QueuedNames() { return s_queued; }

  // With parameters or built names
  static void StartLevel(int level);
  // Like StartLevel, this queues two events for each service up to level 20 and one above it.
  static void CompleteLevel(int level);
  static void FailLevel(int level);
  static void StartLevelHelicopter(int level);
  static void CompleteLevelHelicopter(int level);
  static void FailLevelHelicopter(int level);
  static void RestartLevelHelicopter(int level);
  static void ReviveLevel(int level);
  static void SkipLevel(int level);
  static void UnlockSkin(int skinId);
  static void UnlockWeapon(int skinId);
  static void WatchAdsTrySkin(int skinId);
  static void WatchAdsTryWeapon(int skinId);
  static void WatchAdsUnlockSkin(int skinId);
  // Both arguments are texts, so swapping them would compile and send each under the other's key:
  // decoName belongs to PARAM_DECO_NAME, decoData to PARAM_DECO_ID.
  static void BuyTheme(const std::string& decoName, const std::string& decoData);
  static void GetAdsTheme(const std::string& decoName, const std::string& decoData);
  // The level is a text here and reaches analytics as text, while the calls that take an int level
  // send it as a number.
  static void DetailChallengeNextWave(const std::string& level, const std::string& challengeLevel,
                                      const std::string& wave);
  static void ChallengeRiviveCoin(int rivive);
  static void ChallengePlayLevel(int level);
  // Replay(3) is the event "REPLAY_3", without a parameter.
  static void Replay(int level);
  // The key travels as a parameter under one event name, whereas ImpressionButton uses its text as
  // the name.
  static void IngameAction(const std::string& key);
  static void ImpressionButton(const std::string& impression);

  // Without parameters
  static void WatchAdsMenuLive() { Plain("WATCH_AD_MENU_LIVE"); }
  // One such call adds one event to each queue and one entry to QueuedNames.
  static void WatchAdsMenuCoin() { Plain("WATCH_AD_MENU_COIN"); }
  static void WatchAdsX2Reward() { Plain("WATCH_AD_X2REWARD"); }
  static void LuckySpin() { Plain("WATCH_AD_LUCKY_SPIN"); }
  static void WatchAdMegaSpin() { Plain("WATCH_AD_MEGA_SPIN"); }
  static void LuckySpinX2() { Plain("WATCH_AD_LUCKY_SPIN_X2"); }
  static void WatchAdMegaSpinX2() { Plain("WATCH_AD_MEGA_SPIN_X2"); }
  static void KeyTreasure() { Plain("WATCH_AD_TREASURE_KEY"); }
  static void TreasureOpen() { Plain("TREASURE_OPEN"); }
  static void SpecialShopOpen() { Plain("SPECIAL_SHOP_OPEN"); }
  static void SpecialShopBuySkin() { Plain("SPECIAL_SHOP_BUY_SKIN"); }
  static void SpecialShopBuyCoin() { Plain("SPECIAL_SHOP_BUY_COIN"); }
  static void SpecialShopBuyLive() { Plain("SPECIAL_SHOP_BUY_LIVE"); }
  static void LoadingStart() { Plain("LOADING_START"); }
  // The event is named "LOADING_FINISH", so look for that text in the reports, not for the
  // method's name.
  static void LoadingEnd() { Plain("LOADING_FINISH"); }
  // This name and the next are lower case, unlike their neighbours, and go out exactly as written.
  static void VideoRewardShow() { Plain("rewarded_show"); }
  static void VideoRewardComplete() { Plain("rewarded_show_complete"); }
  static void ChestReward() { Plain("WATCH_AD_CHEST"); }
  static void ClaimIdleChestNow() { Plain("WATCH_AD_CHEST_CLAIM_NOW"); }
  static void WatchAdShopCoin() { Plain("WATCH_AD_SHOP_COIN"); }
  static void DetailLv0TapLeft() { Plain("LV0_TAP_LEFT"); }
  static void DetailLv0TapRight() { Plain("LV0_TAP_RIGHT"); }
  static void DetailLv0TapJump() { Plain("LV0_TAP_JUMP"); }
  static void DetailLv0TapShoot() { Plain("LV0_TAP_SHOOT"); }
  static void WatchAdChallengeWeapon() { Plain("WATCH_AD_CHALLENGE_WEAPON"); }
  // WatchAdChallengeWeaponFor picks this one at revive counts 2, 4 and so on.
  static void WatchAdChallengeWeaponRevive() { Plain("WATCH_AD_CHALLENGE_WEAPON_REVIVE"); }
  static void WatchAdChallengeGetAll() { Plain("WATCH_AD_CHALLENGE_GETALL"); }
  static void WatchAdChallengeGetAllRevive() { Plain("WATCH_AD_CHALLENGE_GETALL_REVIVE"); }
  static void WatchAdChallengeRevive() { Plain("WATCH_AD_CHALLENGE_REVIVE"); }
  static void WatchAdChallengex2Reward() { Plain("WATCH_AD_CHALLENGE_x2REWARD"); }
  static void ChallengePlay() { Plain("CHALLENGE_PLAY"); }
  static void WatchAdLuckySpinInGame() { Plain("WATCH_AD_LUCKY_SPIN_INGAME"); }
  static void WatchAdLuckySpinX2InGame() { Plain("WATCH_AD_LUCKY_SPIN_X2_INGAME"); }
  static void FreeSpinInGame() { Plain("FREE_SPIN_INGAME"); }
  static void WatchAdDailyX2() { Plain("WATCH_AD_DAILY_X2"); }
  static void WatchAdInGameBoosterBossDMG() { Plain("WATCH_AD_INGAME_BOOSTER_BOSS_DMG"); }
  static void WatchAdInGameBoosterBossHP() { Plain("WATCH_AD_INGAME_BOOSTER_BOSS_HP"); }
  static void WatchAdShopWeaponCoin() { Plain("WATCH_AD_SHOPWEAPON_COIN"); }
  static void WatchAdShopSkinCoin() { Plain("WATCH_AD_SHOPSKIN_COIN"); }
  static void WatchAdCutScene() { Plain("WATCH_AD_CUT_SCENE"); }
  static void WatchAdComboTeam() { Plain("WATCH_AD_COMBO_TEAM"); }

  /// The gacha's claim by video: the revive variant on every second revive of a challenge level.
  static void WatchAdChallengeWeaponFor(int reviveCount);
  // Follows the same rule for the claim of everything: 3 selects the plain event, 4 the revive
  // one.
  static void WatchAdChallengeGetAllFor(int reviveCount);

 private:
  // Owns its texts, because it is sent at a later frame end, when the caller's strings may be
  // gone.
  struct AnalyticsEvent {
    std::string name;
    std::optional<std::vector<AnalyticsParameter>> parameters;
  };
  // An event without parameters simply has an empty map here; there is no separate absent state.
  struct AttributionEvent {
    std::string name;
    TextMap values;
  };

  // Inclusive: level 20 still gets a name of its own, level 21 does not.
  static constexpr int kLastNumberedLevel = 20;

  // Nothing queued is sent before this runs; events from earlier calls wait in the queues until
  // then.
  void OnStart() override { Run(ISend()); }
  Routine ISend();

  static void Plain(std::string name);
  static void WithInt(std::string name, std::string_view key, long value);
  static void WithTexts(std::string name, const TextMap& values);
  /// "LEVEL_START_5" then "LEVEL_START" with the level.
  static void Numbered(std::string_view prefix, std::string_view generic, int level);

  // The two queues can differ in length: an impression adds two events to this one and none to the
  // other.
  std::deque<AnalyticsEvent> m_analyticsQueue;
  std::deque<AttributionEvent> m_attributionQueue;

  static inline Ref<TrackingManager> m_instance;
  // Grows by one name with each analytics event and is not shortened when events are sent.
  static inline std::vector<std::string> s_queued;
};
