// Pets, daily rewards, the lucky spin, the timed chest and challenge progress.

#include <algorithm>
#include <charconv>

#include "engine/core/clock.h"
#include "engine/platform/store.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"

namespace {

/// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;
constexpr double kTicksPerSecond = 1e7;

long UnixNow() { return static_cast<long>(Clock::Utc()); }

double NumberIn(std::string_view key, double fallback) {
  if (!Store::Has(key)) return fallback;
  const std::string text = Store::GetText(key);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x" parses as 12 but stops before the end, so the fallback
  // is used.
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

template <class T>
void AppendOnce(std::vector<T>& list, T value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

std::int64_t MainModel::UtcTicks() {
  // The epoch is added after the cast, in integers: at this size neighbouring doubles lie 128
  // ticks apart.
  return kTicksAtUnixEpoch + static_cast<std::int64_t>(Clock::Utc() * kTicksPerSecond);
}

void MainModel::ChangePetSkin(int skinId) {
  currentPetSkin = skinId;
  const PetSkinConfig& config = petConfig.GetSkinInfo(skinId);
  // Must come before the lines below, so that the coins are worked out while `petInfo` still holds
  // the previous pet's start time and rate.
  petInfo.total_coin = petInfo.CalculateTotalCoin();
  petInfo.start_time = UnixNow();
  petInfo.mining_coin = config.coin;
  petInfo.step_time = config.time;
  SaveAllInfo();
}

void MainModel::ChangePetSkill(int skillId) {
  currentPetSkill = skillId;
  SaveAllInfo();
}

void MainModel::UnlockPetSkin(int skinId) {
  if (std::ranges::find(unlockPetSkins, skinId) != unlockPetSkins.end()) return;
  unlockPetSkins.push_back(skinId);
  SaveAllInfo();
}

void MainModel::UnlockPetSkill(int skillId) {
  PetAdsInfo* info = petInfo.GetInfo(skillId);
  // One call counts one ad. For a skill that needs 3, the first call creates the entry at 1, the
  // second makes it 2, and the third unlocks the skill and drops the entry.
  if (info) {
    ++info->current_ads;
  } else {
    info = &petInfo.data.emplace_back(PetAdsInfo{skillId, petConfig.GetSkillConfig(skillId).ads, 1});
  }
  if (info->current_ads >= info->max_ads) {
    AppendOnce(unlockPetSkills, skillId);
    // `info` points into this list, so it must not be used after the erase.
    std::erase_if(petInfo.data, [skillId](const PetAdsInfo& entry) { return entry.id == skillId; });
  }
  SaveAllInfo();
}

// Changes memory only; the caller or a later operation has to save.
void MainModel::ResetPetCoin() {
  petInfo.total_coin = 0;
  petInfo.start_time = UnixNow();
}

bool MainModel::HasDailyReward() {
  // Compares local calendar days, not 24 hours: after a claim at 23:50 the next can come at 00:10.
  if (Clock::LocalDate(dailyRewardTime) == Clock::Today()) return false;
  // The limit itself does not count: with 3 configured, the reward needs map level 4.
  return GetMapLevel() > RemoteConfig::levelShowDailyReward;
}

void MainModel::ClaimDailyReward(int dayCount) {
  dailyRewardTime = Clock::Utc();
  dailyRewardCount = dayCount;
  SaveAllInfo();
}

void MainModel::UpdateNewWeekDailyReward(int week) {
  currentWeekDailyReward = week;
  // The weapons drawn belong to one week, so a new week starts with an empty list.
  randomWeaponDailyReward.clear();
  SaveAllInfo();
}

void MainModel::AddRandomWeaponDailyReward(int value) {
  AppendOnce(randomWeaponDailyReward, value);
  SaveAllInfo();
}

void MainModel::UpdateMegaSpin(int spin) {
  currentMegaSpin += spin;
  SaveAllInfo();
}

void MainModel::ClearMegaSpin() {
  currentMegaSpin = 0;
  SaveAllInfo();
}

void MainModel::CompleteFirstMegaSpin() {
  isFirstMegaSpin = true;
  SaveAllInfo();
}

bool MainModel::HasChestReward() {
  const double now = Clock::Utc();
  // With no stored start the elapsed time is 0, so a countdown of zero or more gives no reward
  // yet.
  const double start = NumberIn(GameConstant::PLAYER_PREF_CHEST_START_TIME, now);
  const double countdown = NumberIn(GameConstant::PLAYER_PREF_CHEST_COUNTDOWN_TIME, RemoteConfig::chestCountDownTime);
  // With a countdown of 3600, the chest is ready after 3601 seconds but not at exactly 3600.
  return now - start > countdown;
}

std::pair<bool, int> MainModel::GetStatsChallengeLevel(int level) {
  const int* stats = starChallengeLevels.Find(level);
  // The flag tells a stored 0 from a level with no entry.
  return {stats != nullptr, stats ? *stats : 0};
}

void MainModel::UpdateStarChallengeLevels(int key, int stats) {
  starChallengeLevels.Set(key, stats);
  SaveAllInfo();
}

void MainModel::UpdateRewardChallengeLevels(int key, int stats) {
  passedChallengeLevels.Set(key, stats);
  SaveAllInfo();
}

void MainModel::ClearChallengeLevels() {
  starChallengeLevels.Clear();
  passedChallengeLevels.Clear();
  SaveAllInfo();
}

void MainModel::UpdateTimeResetChallenge() {
  // Only stamps the time; clearing the progress is left to ClearChallengeLevels.
  timeChallenge = UtcTicks();
  SaveAllInfo();
}

void MainModel::UnlockLevelChallenge(int value) {
  AppendOnce(unlockChallengeLevels, value);
  SaveAllInfo();
}

int MainModel::GetUnlockLevelChallenge() {
  const int level = GetMapLevel();
  if (!ConfigLoader::instance) return -1;
  for (const int unlock : ConfigLoader::instance->challenges.GetAllUnlockLevel()) {
    // An unlock level of 5 is reported while the next map level is 6, and no longer once that one
    // is passed.
    if (level == unlock + 1) return unlock;
  }
  return -1;
}

void MainModel::UpdateUnlockLevelChallenge(bool unlock) {
  hasUnlockLevelChallenge = unlock;
  SaveAllInfo();
}
