/*
 * Turns what happens in the game into named events for an analytics and an attribution service.
 * Most calls go through Plain, WithInt, WithTexts or Numbered, which queue the event for both
 * services on the one manager that m_api makes on demand. The routine ISend then hands over the
 * oldest event of each queue at the end of each frame. AdsImpression is split: its analytics
 * events join the queue, while its attribution calls go straight to the service.
 */
#include "game/core/tracking_manager.h"

#include "engine/scene/scene.h"

REGISTER_COMPONENT(TrackingManager);

namespace {

/// The mediation service that shows our rewarded videos, as the impression reports name it.
constexpr std::string_view kMediation = "brass-storm-video";
// Sent beside the revenue as a fixed label; the amount is not converted here.
constexpr std::string_view kCurrency = "USD";
// The analytics service's published names for an advert impression.
constexpr std::string_view kImpressionEvent = "ad_impression";
constexpr std::string_view kPlatform = "ad_platform";
constexpr std::string_view kSource = "ad_source";
constexpr std::string_view kUnitName = "ad_unit_name";
constexpr std::string_view kFormat = "ad_format";
constexpr std::string_view kCurrencyKey = "currency";
constexpr std::string_view kValue = "value";

}  // namespace

// The host is kept across scenes, so events queued in one scene can still be sent in the next.
// Should it be destroyed, the Ref reads as null and the next call makes a new manager with empty
// queues.
TrackingManager& TrackingManager::m_api() {
  if (!m_instance) {
    Object& host = Object::Create("tracking");
    Scene::KeepAcrossScenes(host);
    m_instance = &host.Add<TrackingManager>();
  }
  return *m_instance;
}

Routine TrackingManager::ISend() {
  while (true) {
    // Waits before it sends, so an event leaves no sooner than the end of a frame. Three analytics
    // events queued together need three frame ends, but they do not hold up the attribution queue,
    // which is served separately.
    co_await EndOfFrame();
    if (!m_analyticsQueue.empty()) {
      // Moved into a local because pop_front destroys the element, and the pointer passed to the
      // service must still point to live parameters.
      const AnalyticsEvent event = std::move(m_analyticsQueue.front());
      m_analyticsQueue.pop_front();
      // An event without a parameter list is passed as null, not as an empty list.
      AnalyticsService::Get().LogEvent(event.name, event.parameters ? &*event.parameters : nullptr);
    }
    if (!m_attributionQueue.empty()) {
      const AttributionEvent event = std::move(m_attributionQueue.front());
      m_attributionQueue.pop_front();
      AttributionService::Get().SendEvent(event.name, event.values);
    }
  }
}

void TrackingManager::AnalyticsLogEvent(std::string eventName, std::optional<std::vector<AnalyticsParameter>> data) {
  // Recorded before the next line moves the name away. The list takes analytics names only, and an
  // event stays in it after it has been sent.
  s_queued.push_back(eventName);
  m_api().m_analyticsQueue.push_back({std::move(eventName), std::move(data)});
}

// Both one-parameter overloads wrap their value in a list of one and end in the overload above,
// the one place that records and queues analytics events.
void TrackingManager::AnalyticsLogEvent(std::string eventName, std::string_view parameterName, long parameterValue) {
  AnalyticsLogEvent(std::move(eventName),
                    std::vector<AnalyticsParameter>{{std::string(parameterName), parameterValue}});
}

void TrackingManager::AnalyticsLogEvent(std::string eventName, std::string_view parameterName,
                                        std::string parameterValue) {
  AnalyticsLogEvent(std::move(eventName),
                    std::vector<AnalyticsParameter>{{std::string(parameterName), std::move(parameterValue)}});
}

void TrackingManager::AttributionLogEvent(std::string eventName, TextMap data) {
  m_api().m_attributionQueue.push_back({std::move(eventName), std::move(data)});
}

void TrackingManager::AdsImpression(const ImpressionData* impression) {
  if (!impression) return;
  // An impression without a revenue is still reported, with 0; only a null impression is dropped.
  const double revenue = impression->revenue.value_or(0);
  const auto text = [](std::string_view view) { return std::string(view); };
  AnalyticsLogEvent(text(kImpressionEvent), std::vector<AnalyticsParameter>{
                                                {text(kPlatform), text(kMediation)},
                                                {text(kSource), impression->adNetwork},
                                                {text(kUnitName), impression->adUnit},
                                                {text(kFormat), impression->instanceName},
                                                {text(kCurrencyKey), text(kCurrency)},
                                                {text(kValue), revenue},
                                                {"precision", impression->precision},
                                            });
  // A second analytics event with just currency and revenue. It stands behind the first in the
  // queue, so it leaves at least one frame later.
  AnalyticsLogEvent("ad_impression_tarvo",
                    std::vector<AnalyticsParameter>{{text(kCurrencyKey), text(kCurrency)}, {text(kValue), revenue}});
  // The values of this event are texts, so the revenue goes through to_string, which writes six
  // decimals: 0.0123 becomes "0.012300". The revenue call after it takes the number itself.
  AttributionService::Get().SendEvent(text(kImpressionEvent), {{text(kPlatform), text(kMediation)},
                                                               {text(kSource), impression->adNetwork},
                                                               {text(kUnitName), impression->adUnit},
                                                               {text(kFormat), impression->instanceName},
                                                               {text(kCurrencyKey), text(kCurrency)},
                                                               {text(kValue), std::to_string(revenue)},
                                                               {"precision", impression->precision}});
  AttributionService::Get().LogAdRevenue(text(kMediation), text(kMediation), revenue, text(kCurrency),
                                         {{"country", impression->country},
                                          {"ad_unit", impression->adUnit},
                                          {"ad_type", impression->adNetwork},
                                          {"placement", impression->placement},
                                          {"ecpm_payload", impression->encryptedCPM}});
}

void TrackingManager::Plain(std::string name) {
  // Passes a copy, because the name is needed again; the last use below may move it. WithInt and
  // WithTexts follow the same order.
  AnalyticsLogEvent(name);
  AttributionLogEvent(std::move(name), {});
}

// The value stays a number for analytics and becomes text for attribution: key "skin" with 7 is
// sent as 7 to one and as "7" to the other.
void TrackingManager::WithInt(std::string name, std::string_view key, long value) {
  AnalyticsLogEvent(name, key, value);
  AttributionLogEvent(std::move(name), {{std::string(key), std::to_string(value)}});
}

// Both services get the same pairs, as texts; only the container differs, a list for analytics and
// the map itself for attribution.
void TrackingManager::WithTexts(std::string name, const TextMap& values) {
  std::vector<AnalyticsParameter> parameters;
  for (const auto& [key, value] : values) parameters.push_back({key, value});
  AnalyticsLogEvent(name, std::move(parameters));
  AttributionLogEvent(std::move(name), values);
}

// Level 5 with the "LEVEL_START" names queues "LEVEL_START_5" and then "LEVEL_START" with
// game_level 5, for each service. Level 21 queues only the second. There is no lower bound, so
// level 0 gets a numbered name as well.
void TrackingManager::Numbered(std::string_view prefix, std::string_view generic, int level) {
  const std::string numbered = std::string(prefix) + std::to_string(level);
  const std::string key(PARAM_GAME_LEVEL);
  // The numbered event is queued first, so it also leaves first, one frame end before the generic
  // one.
  if (level <= kLastNumberedLevel) AnalyticsLogEvent(numbered);
  AnalyticsLogEvent(std::string(generic), key, static_cast<long>(level));
  if (level <= kLastNumberedLevel) AttributionLogEvent(numbered, {});
  AttributionLogEvent(std::string(generic), {{key, std::to_string(level)}});
}

// The prefix must end in its underscore, since the number is appended directly: "LEVEL_START_" and
// 3 make "LEVEL_START_3".
void TrackingManager::StartLevel(int level) { Numbered("LEVEL_START_", "LEVEL_START", level); }
void TrackingManager::CompleteLevel(int level) { Numbered("COMPLETE_LEVEL_", "COMPLETE_LEVEL", level); }
// From here on the level travels only as a parameter, so one event name covers all levels.
void TrackingManager::FailLevel(int level) { WithInt("FAIL_LEVEL", PARAM_GAME_LEVEL, level); }
void TrackingManager::StartLevelHelicopter(int level) { WithInt("HELICOPTER_START", PARAM_GAME_LEVEL, level); }
void TrackingManager::CompleteLevelHelicopter(int level) { WithInt("HELICOPTER_COMPLETE", PARAM_GAME_LEVEL, level); }
void TrackingManager::FailLevelHelicopter(int level) { WithInt("HELICOPTER_FAIL", PARAM_GAME_LEVEL, level); }
void TrackingManager::RestartLevelHelicopter(int level) { WithInt("HELICOPTER_RESTART", PARAM_GAME_LEVEL, level); }
void TrackingManager::ReviveLevel(int level) { WithInt("WATCH_AD_REVIVE", PARAM_GAME_LEVEL, level); }
void TrackingManager::SkipLevel(int level) { WithInt("WATCH_AD_SKIP_LEVEL", PARAM_GAME_LEVEL, level); }
void TrackingManager::UnlockSkin(int skinId) { WithInt("UNLOCK_SKIN", PARAM_SKIN, skinId); }
// Weapon ids go out under the same "skin" key as skin ids; only the event name tells the two
// apart.
void TrackingManager::UnlockWeapon(int skinId) { WithInt("UNLOCK_WEAPON", PARAM_SKIN, skinId); }
void TrackingManager::WatchAdsTrySkin(int skinId) { WithInt("WATCH_AD_TRY_SKIN", PARAM_SKIN, skinId); }
void TrackingManager::WatchAdsTryWeapon(int skinId) { WithInt("WATCH_AD_TRY_WEAPON", PARAM_SKIN, skinId); }
void TrackingManager::WatchAdsUnlockSkin(int skinId) { WithInt("WATCH_AD_UNLOCK_SKIN", PARAM_SKIN, skinId); }

void TrackingManager::BuyTheme(const std::string& decoName, const std::string& decoData) {
  WithTexts("BUY_THEME", {{std::string(PARAM_DECO_NAME), decoName}, {std::string(PARAM_DECO_ID), decoData}});
}

void TrackingManager::GetAdsTheme(const std::string& decoName, const std::string& decoData) {
  WithTexts("WATCH_AD_GET_THEME", {{std::string(PARAM_DECO_NAME), decoName}, {std::string(PARAM_DECO_ID), decoData}});
}

void TrackingManager::DetailChallengeNextWave(const std::string& level, const std::string& challengeLevel,
                                              const std::string& wave) {
  WithTexts("CHALLENGE_NEXT_WAVE", {{std::string(PARAM_GAME_LEVEL), level},
                                    {std::string(PARAM_CHALLENGE_LEVEL), challengeLevel},
                                    {std::string(PARAM_CHALLENGE_WAVE), wave}});
}

void TrackingManager::ChallengeRiviveCoin(int rivive) {
  WithInt("CHALLENGE_REVIVE_COIN", PARAM_CHALLENGE_RIVIVE, rivive);
}
// The level is part of the name at any height, without the limit that Numbered applies: 35 gives
// "CHALLENGE_PLAY_LV35", with no parameter.
void TrackingManager::ChallengePlayLevel(int level) { Plain("CHALLENGE_PLAY_LV" + std::to_string(level)); }
void TrackingManager::Replay(int level) { Plain("REPLAY_" + std::to_string(level)); }
void TrackingManager::IngameAction(const std::string& key) {
  WithTexts("INGAME_ACTION", {{std::string(PARAM_INGAME_ACTION), key}});
}
// The caller's text becomes the event name itself, so each different text is a separate event.
void TrackingManager::ImpressionButton(const std::string& impression) { Plain(impression); }

void TrackingManager::WatchAdChallengeWeaponFor(int reviveCount) {
  // Counts 2, 4 and 6 take the revive name, and 0, 1 and 3 the plain one. The test for more than 0
  // is needed because 0 % 2 is 0 too.
  reviveCount > 0 && reviveCount % 2 == 0 ? WatchAdChallengeWeaponRevive() : WatchAdChallengeWeapon();
}

void TrackingManager::WatchAdChallengeGetAllFor(int reviveCount) {
  reviveCount > 0 && reviveCount % 2 == 0 ? WatchAdChallengeGetAllRevive() : WatchAdChallengeGetAll();
}
