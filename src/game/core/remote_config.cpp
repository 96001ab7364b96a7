/*
 * Moves the tunable settings from the remote service into statics that the game reads directly. On
 * creation the statics take the values cached in the store. The initialisation event then starts a
 * chain of callbacks: check the service, set its defaults, fetch, activate, parse. Parsing updates
 * statics and cache together and finally announces success, so until then the game runs on cached
 * or compiled values.
 */
#include "game/core/remote_config.h"

#include <cctype>
#include <climits>

#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/level_config.h"
#include "services/remote_settings.h"

REGISTER_COMPONENT(RemoteConfig);

namespace {
/// A setting that is cached in the store as a whole number, with its static.
struct Cached {
  std::string_view key;
  // Exactly one of the two pointers is set. The code tests flag first and otherwise uses number
  // without a check.
  int* number = nullptr;
  bool* flag = nullptr;
};

// The one link between a key and its static, used for loading the cache and for taking remote
// values. A new setting needs an entry here and a Take in ParseData.
const std::vector<Cached>& CachedSettings() {
  static const std::vector<Cached> settings{
      {RemoteConfig::KEY_FORCE_PLAY_BEGIN, nullptr, &RemoteConfig::forcePlayBegin},
      {RemoteConfig::KEY_TIME_DELAY_NOTHANKS, &RemoteConfig::timeDelayNothanks},
      {RemoteConfig::KEY_SHOW_POPUP_RATE_US, &RemoteConfig::levelShowPopupRateUs},
      {RemoteConfig::KEY_SHOW_LUCKY_SPIN, &RemoteConfig::levelShowLuckySpin},
      {RemoteConfig::KEY_SHOW_X2_LEVEL_REWARD, &RemoteConfig::levelShowX2Reward},
      {RemoteConfig::KEY_SHOW_NO_INTERNET, nullptr, &RemoteConfig::showNoInternet},
      {RemoteConfig::KEY_LEVEL_SHOW_NO_INTERNET, &RemoteConfig::levelShowNoInternet},
      {RemoteConfig::KEY_SHOW_DAILY_REWARD, &RemoteConfig::levelShowDailyReward},
      {RemoteConfig::KEY_TIME_TRY_WEAPON, &RemoteConfig::timeTryWeaponMax},
      {RemoteConfig::KEY_CHEST_REWARD, &RemoteConfig::chestReward},
      {RemoteConfig::KEY_CHEST_HAVE_BEST_PRIZE, &RemoteConfig::chestHaveBestPrize},
      {RemoteConfig::KEY_CHEST_CD_TIME, &RemoteConfig::chestCountDownTime},
      {RemoteConfig::KEY_LV_SHOW_CHALLENGE, &RemoteConfig::levelShowChallenge},
      {RemoteConfig::KEY_TIME_TRY_WEAPON_CHALLENGE, &RemoteConfig::timeTryWeaponChallengeMax},
      {RemoteConfig::KEY_TIME_FREE_SPIN, &RemoteConfig::timeFreeSpin},
      {RemoteConfig::KEY_SHOW_BUTTON_PAUSE_AT_LEVEL, &RemoteConfig::levelShowButtonPause},
      {RemoteConfig::KEY_SHOW_SPIN_INGAME_AUTO, nullptr, &RemoteConfig::showSpinInGameAuto},
      {RemoteConfig::KEY_USE_AUTO_SHOOT, nullptr, &RemoteConfig::showAutoShoot},
      {RemoteConfig::KEY_IS_SHOW_IN_APP_REVIEW, nullptr, &RemoteConfig::showInAppReview},
  };
  return settings;
}

const Cached& SettingOf(std::string_view key) {
  for (const Cached& setting : CachedSettings()) {
    if (setting.key == key) return setting;
  }
  // Reached only when code asks for a key missing from the table, since no remote text is ever
  // passed as the key.
  throw std::logic_error("not a cached setting");
}

/// The service's value into the static and the cache.
void Take(std::string_view key) {
  const RemoteSettings& service = RemoteSettings::Get();
  const Cached& setting = SettingOf(key);
  if (setting.flag) {
    *setting.flag = service.GetBool(key);
    Store::SetInt(key, *setting.flag ? 1 : 0);
  } else {
    // Read as long, so that a value beyond int is noticed rather than wrapped. Such a value
    // changes neither the static nor the cache.
    const long value = service.GetLong(key);
    if (value < INT_MIN || value > INT_MAX) {
      Log::Warning("the remote setting {} is out of range: {}; it stays {}", key, value, *setting.number);
      return;
    }
    *setting.number = static_cast<int>(value);
    Store::SetInt(key, *setting.number);
  }
}

bool IsBlank(std::string_view text) {
  // The unsigned char matters: isspace is undefined for negative values, which bytes of non-ASCII
  // text can be. Empty text counts as blank.
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

// The part must not be empty, as an empty one is found everywhere and the loop would not end. The
// search resumes where the text was cut, so a match formed across the cut stays: removing "ab"
// from "aabb" leaves "ab".
void RemoveAll(std::string& text, std::string_view part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

void RemoteConfig::OnCreate() {
  Scene::KeepAcrossScenes(object());
  // Comes before the subscription, because SetDefault passes some of these statics on to the
  // service.
  LoadLocalData();
  SystemController::initRemoteConfigEvent.Subscribe(this, [] { OnInit(); });
}

// Each static is its own fallback, so a key that was never cached leaves the compiled default in
// place.
void RemoteConfig::LoadLocalData() {
  for (const Cached& setting : CachedSettings()) {
    if (setting.flag) {
      *setting.flag = Store::GetInt(setting.key, *setting.flag ? 1 : 0) == 1;
    } else {
      *setting.number = static_cast<int>(Store::GetInt(setting.key, *setting.number));
    }
  }
}

// When the service is unavailable the chain ends here: the statics keep their cached or compiled
// values, and ParseData is not reached.
void RemoteConfig::OnInit() {
  RemoteSettings::Get().CheckDependencies([](bool available, const std::string& status) {
    if (!available) {
      Log::Warning("the remote settings cannot start: {}", status);
      return;
    }
    // Set before the fetch, so the defaults are in place when ParseData asks for a key.
    SetDefault();
    FetchDataAsync();
    RegisterCloudMessaging();
  });
}

// Entries given as numbers are fixed, while those given as statics pass on the current value,
// which may come from the cache. With 12 cached for levelShowPopupRateUs, the default is 12, not
// the compiled 10.
void RemoteConfig::SetDefault() {
  const auto flag = [](bool value) { return Data(value); };
  RemoteSettings::Get().SetDefaults({
      {std::string(KEY_FORCE_PLAY_BEGIN), flag(true)},
      {std::string(KEY_TIME_DELAY_NOTHANKS), 2},
      {std::string(KEY_MAP_SORT_ORDER), ""},
      {std::string(KEY_SHOW_SPECIAL_SHOP), ""},
      {std::string(KEY_SHOW_POPUP_RATE_US), levelShowPopupRateUs},
      {std::string(KEY_SHOW_LUCKY_SPIN), 8},
      {std::string(KEY_SHOW_X2_LEVEL_REWARD), 5},
      {std::string(KEY_SHOW_DECOR), flag(false)},
      {std::string(KEY_SHOW_NO_INTERNET), flag(showNoInternet)},
      {std::string(KEY_LEVEL_SHOW_NO_INTERNET), levelShowNoInternet},
      {std::string(KEY_SHOW_DAILY_REWARD), 3},
      {std::string(KEY_LEVEL_TEST_LIST), ""},
      {std::string(KEY_TIME_TRY_WEAPON), 60},
      {std::string(KEY_CHEST_REWARD), 1000},
      {std::string(KEY_CHEST_HAVE_BEST_PRIZE), 0},
      {std::string(KEY_CHEST_CD_TIME), 300},
      {std::string(KEY_LV_SHOW_CHALLENGE), levelShowChallenge},
      {std::string(KEY_TIME_TRY_WEAPON_CHALLENGE), 60},
      {std::string(KEY_TIME_FREE_SPIN), 43200},
      {std::string(KEY_SHOW_BUTTON_PAUSE_AT_LEVEL), levelShowButtonPause},
      {std::string(KEY_SHOW_SPIN_INGAME_AUTO), flag(showSpinInGameAuto)},
      {std::string(KEY_WEAPON_STAT), "{}"},
      {std::string(KEY_USE_AUTO_SHOOT), flag(showAutoShoot)},
      {std::string(KEY_IS_SHOW_IN_APP_REVIEW), flag(showInAppReview)},
  });
}

void RemoteConfig::FetchDataAsync() {
  // Each step starts in the callback of the one before, so ParseData reads the values only after
  // activation.
  RemoteSettings::Get().Fetch([] { RemoteSettings::Get().Activate([] { ParseData(); }); });
}

// Empty items are kept: "a,,b" gives three items and "a," gives two. Since spaces stay, "a, b"
// gives "a" and " b", and a key written that way is looked up with its space.
std::vector<std::string> RemoteConfig::SplitList(std::string_view text) {
  std::vector<std::string> items;
  if (IsBlank(text)) return items;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    items.emplace_back(text.substr(start, comma == text.npos ? text.npos : comma - start));
    if (comma == text.npos) return items;
    start = comma + 1;
  }
}

// Copies the activated values into the statics and the store. The sort order, special shop and
// test level lists are not cached, so they are applied only when this runs.
void RemoteConfig::ParseData() {
  const RemoteSettings& service = RemoteSettings::Get();
  if (LevelConfig::instance) LevelConfig::instance->UpdateSortDefault(SplitList(service.GetString(KEY_MAP_SORT_ORDER)));
  levelsSpecialShop = SplitList(service.GetString(KEY_SHOW_SPECIAL_SHOP));
  for (const std::string_view key :
       {KEY_TIME_DELAY_NOTHANKS, KEY_FORCE_PLAY_BEGIN, KEY_SHOW_POPUP_RATE_US, KEY_SHOW_LUCKY_SPIN,
        KEY_SHOW_X2_LEVEL_REWARD, KEY_SHOW_NO_INTERNET, KEY_SHOW_DAILY_REWARD, KEY_TIME_TRY_WEAPON, KEY_CHEST_REWARD}) {
    Take(key);
  }

  // Emptied first, because TryAdd would otherwise keep replacements from an earlier fetch.
  testLevels.Clear();
  // Two lookups: the list names further settings, and each of those holds a level. An item
  // "LEVEL_TEST_7" whose setting is "12" maps "7" to "12". The first of two equal names wins.
  for (const std::string& key : SplitList(service.GetString(KEY_LEVEL_TEST_LIST))) {
    const std::string level = service.GetString(key);
    if (IsBlank(level)) continue;
    std::string name = key;
    RemoveAll(name, "LEVEL_TEST_");
    testLevels.TryAdd(name, level);
  }

  for (const std::string_view key :
       {KEY_CHEST_HAVE_BEST_PRIZE, KEY_CHEST_CD_TIME, KEY_LV_SHOW_CHALLENGE, KEY_TIME_TRY_WEAPON_CHALLENGE,
        KEY_TIME_FREE_SPIN, KEY_SHOW_BUTTON_PAUSE_AT_LEVEL, KEY_SHOW_SPIN_INGAME_AUTO, KEY_LEVEL_SHOW_NO_INTERNET,
        KEY_IS_SHOW_IN_APP_REVIEW}) {
    Take(key);
  }

  const std::string weaponText = service.GetString(KEY_WEAPON_STAT);
  Store::SetText(KEY_WEAPON_STAT, weaponText);
  WeaponStats stats;
  // A malformed table counts as empty rather than half read.
  if (!ReadRecord(stats, weaponText, "the remote weapon table")) stats = {};
  weaponStats.Clear();
  // If an id appears twice, the first weapon with it is kept.
  for (const WeaponInfo& weapon : stats.weapons) weaponStats.TryAdd(weapon.id, weapon);

  Take(KEY_USE_AUTO_SHOOT);
  Store::Flush();
  // Comes last, so whoever reacts to it finds all statics updated and the cache flushed.
  SystemController::LoadConfigSuccess();
}

void RemoteConfig::RegisterCloudMessaging() {
  PushMessaging::onTokenReceived = [] { Log::Info("Received Registration Token: "); };
  PushMessaging::onMessageReceived = [](const std::string& sender) {
    Log::Info("Received a new message from: {}", sender);
  };
}
