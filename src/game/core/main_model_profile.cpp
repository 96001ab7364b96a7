// The saved profile: which keys hold which fields, and how they are read and written.

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "game/core/game_constant.h"
#include "game/core/main_model.h"
#include "game/core/online_hooks.h"
#include "game/core/settings_codec.h"

namespace {
using Codec = SettingsStoreExtension;

// The reading and the writing helpers below pass these same separators. A change here must also
// cope with profiles already saved with the old ones.
constexpr char kItems = ',';
constexpr char kPair = ':';
/// Far past any number of runs through the level list: a saved level beyond it is damage, read as this one.
constexpr int kLastMapLevel = 1'000'000;

/// Ticks of 100 ns from 0001-01-01 to the end of 9999: a saved reset time outside them is damage.
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

/// A saved number that an int cannot hold reads as the nearest one it can, never as a wrapped one.
int ReadInt(std::string_view key, int fallback) {
  // The clamp runs in long, before the narrowing cast: where long has 64 bits, a stored 3000000000
  // reads as 2147483647 instead of wrapping to a negative number.
  return static_cast<int>(std::clamp<long>(Store::GetInt(key, fallback), INT_MIN, INT_MAX));
}
// Only a stored 1 is true; a missing key, 0 or another number such as 2 reads as false.
// SaveAllInfo therefore writes flags as exactly 1 or 0.
bool ReadBool(std::string_view key) { return Store::GetInt(key, 0) == 1; }

// Reads a number kept as text because the store's whole numbers cannot hold it: a double, or a
// 64-bit tick count. Parsing ignores the locale, as the writing side does.
template <class Number>
Number ReadNumberText(std::string_view key, Number fallback) {
  // A missing key is normal on a fresh profile, so it gives the fallback without the warning
  // below.
  if (!Store::Has(key)) return fallback;
  const std::string text = Store::GetText(key);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both checks are needed. from_chars reports success on "12x" after reading 12, which only the
  // end test catches; text with no leading number, or one out of range, sets the error instead.
  if (error == std::errc() && end == text.data() + text.size()) return value;
  Log::Warning("the saved \"{}\" is not a number: \"{}\"", key, text);
  return fallback;
}

// The fallback is text handed to the codec with the same separator, not a ready vector.
std::vector<int> ReadList(std::string_view key, std::string_view fallback) {
  return Codec::GetListExtension(key, kItems, fallback);
}
void WriteList(std::string_view key, const std::vector<int>& values) { Codec::SetListExtension(key, kItems, values); }
OrderedMap<int, int> ReadMap(std::string_view key) { return Codec::GetDictionaryExtension(key, kItems, kPair, ""); }
void WriteMap(std::string_view key, const OrderedMap<int, int>& values) {
  Codec::SetDictionaryExtension(key, kItems, kPair, values, "");
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// 0.1 becomes "0.1" and repeated loads and saves do not drift. The longest such text has 24
// characters and fits the buffer. No terminating zero is written, so the string is built from the
// two ends.
std::string DecimalText(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return {buffer, end};
}

}  // namespace

// Loads both tables, then the profile, then writes the profile back. The pet table has to come
// first, because LoadUserInfo builds the pet state from it. A table that fails is logged and
// loading goes on with the fields that did read.
void MainModel::LoadConfig(std::string_view store, std::string_view pet) {
  // ReadRecord leaves fields alone when their keys are absent, so both tables start empty;
  // otherwise a second load could keep values from the first.
  storeConfig = {};
  petConfig = {};
  if (!ReadRecord(storeConfig, store, "the store table")) Log::Error("the store table does not read");
  if (!ReadRecord(petConfig, pet, "the pet table")) Log::Error("the pet table does not read");
  // Set even when a table failed: it says that loading has run, not that both tables are complete.
  configLoaded = true;
  LoadUserInfo();
  // Writes fallbacks and repaired values back at once, so the store matches the fields from here
  // on.
  SaveAllInfo();
}

// Fills the fields from the store, with a fallback for each missing key. Every key here has its
// counterpart in SaveAllInfo, so a new field needs a line in both, with the same key and format.
// The map level is kept apart, in GetMapLevel and SaveMapLevel.
void MainModel::LoadUserInfo() {
  m_currentSkin = ReadInt(GameConstant::PLAYER_PREF_CURRENT_SKIN, 1);
  unlockSkins = ReadList(GameConstant::PLAYER_PREF_UNLOCK_SKINS, "1");
  m_currentWeapon = ReadInt(GameConstant::PLAYER_PREF_CURRENT_WEAPON, 1);
  unlockWeapons = ReadList(GameConstant::PLAYER_PREF_UNLOCK_WEAPONS, "1");
  // Has to be read before petInfo below: PetInfo::FromJson begins with a fresh pet, whose mining
  // rate is looked up by this skin.
  currentPetSkin = ReadInt(GameConstant::PLAYER_PREF_CURRENT_PET_SKIN, 1);
  currentPetSkill = ReadInt(GameConstant::PLAYER_PREF_CURRENT_PET_TYPE, static_cast<int>(PetSkill::Default));
  unlockPetSkins = ReadList(GameConstant::PLAYER_PREF_UNLOCK_PET_SKINS, "1");
  unlockPetSkills = ReadList(GameConstant::PLAYER_PREF_UNLOCK_PET_SKILLS, "1");
  // The skill in use is owned: a fresh profile starts with the first skill in use while owning only the magnet.
  if (std::ranges::find(unlockPetSkills, currentPetSkill) == unlockPetSkills.end())
    unlockPetSkills.push_back(currentPetSkill);
  // With no saved pet, the empty object supplies no keys, so the pet keeps its fresh values and
  // starts mining now.
  petInfo = PetInfo::FromJson(Store::GetText(GameConstant::PLAYER_PREF_PET_DATA, "{}"));
  m_tryWeapon = ReadInt(GameConstant::PLAYER_PREF_TRY_WEAPON_SKIN, -1);
  timeTryWeapon = ReadInt(GameConstant::PLAYER_PREF_TRY_WEAPON_TIME, 0);
  totalHeart = ReadInt(GameConstant::PLAYER_PREF_USER_HEART, GameConstant::DEFAULT_BEGIN_HEART);
  totalCoin = ReadInt(GameConstant::PLAYER_PREF_USER_COIN, 0);
  spinQuatity = ReadInt(GameConstant::PLAYER_PREF_SPIN_QUANTITY, 1);
  keyQuantity = ReadInt(GameConstant::PLAYER_PREF_KEY_QUANTITY, 0);
  dailyRewardCount = ReadInt(GameConstant::PLAYER_PREF_DAILY_REWARD_COUNT, -1);
  // Kept as text, since the store's whole numbers would lose the fraction; DecimalText writes it.
  dailyRewardTime = ReadNumberText<double>(GameConstant::PLAYER_PREF_DAILY_REWARD_TIME, 0);
  unlockNewSkins = ReadList(GameConstant::PLAYER_PREF_UNLOCK_NEW_SKINS, "");
  currentLevelOpenSkin = ReadInt(GameConstant::PLAYER_PREF_CURRENT_OPEN_STORE, -1);
  currentMegaSpin = ReadInt(GameConstant::PLAYER_PREF_CURRENT_MEGA_SPIN, 0);
  isFirstMegaSpin = ReadBool(GameConstant::PLAYER_PREF_IS_FIRST_OPEN_MEGA_SPIN);
  currentWeekDailyReward = ReadInt(GameConstant::PLAYER_PREF_CURRENT_WEEK_DAILY_REWARD, 0);
  randomWeaponDailyReward = ReadList(GameConstant::PLAYER_PREF_RANDOM_WEAPON_DAILY_REWARD, "");
  unlockChallengeLevels = ReadList(GameConstant::PLAYER_PREF_UNLOCK_CHALLENGE_LEVELS, "0");
  starChallengeLevels = ReadMap(GameConstant::PLAYER_PREF_CHALLENGE_DATA);
  passedChallengeLevels = ReadMap(GameConstant::PLAYER_PREF_PASSED_CHALLENGE);
  collectionPieceSkin = ReadMap(GameConstant::PLAYER_PREF_COLLECTION_PIECE_SKIN);
  // Present-day tick counts are near 6 * 10^17, far beyond an int, hence the text. A missing or
  // unreadable time becomes the current one.
  timeChallenge = ReadNumberText<std::int64_t>(GameConstant::PLAYER_PREF_TIME_RESET_CHALLENGE, UtcTicks());
  // The time since the reset is taken from it: out of the calendar it starts from now.
  if (timeChallenge < 0 || timeChallenge > kLastTick) timeChallenge = UtcTicks();
  m_tryWeaponChallenge = ReadInt(GameConstant::PLAYER_PREF_TRY_WEAPON_SKIN_CHALLENGE, -1);
  timeTryWeaponChallenge = ReadInt(GameConstant::PLAYER_PREF_TRY_WEAPON_TIME_CHALLENGE, 0);
  isTutorialChallengeMode = ReadBool(GameConstant::PLAYER_PREF_IS_TUTORIAL_CHALLENGE_MODE);
  hasUnlockLevelChallenge = ReadBool(GameConstant::PLAYER_PREF_HAS_UNLOCK_LEVEL_CHALLENGE);
  unlockTeams = ReadList(GameConstant::PLAYER_PREF_UNLOCK_TEAMS, "1");
  m_currentTeam = ReadInt(GameConstant::PLAYER_PREF_CURRENT_TEAM, 1);
}

// Writes every field that LoadUserInfo reads, in the matching format. It saves the fields as they
// stand, so calling it before a load would replace the stored profile with whatever they hold
// then.
void MainModel::SaveAllInfo() {
  Store::SetInt(GameConstant::PLAYER_PREF_CURRENT_SKIN, m_currentSkin);
  WriteList(GameConstant::PLAYER_PREF_UNLOCK_SKINS, unlockSkins);
  Store::SetInt(GameConstant::PLAYER_PREF_CURRENT_WEAPON, m_currentWeapon);
  WriteList(GameConstant::PLAYER_PREF_UNLOCK_WEAPONS, unlockWeapons);
  Store::SetInt(GameConstant::PLAYER_PREF_CURRENT_PET_SKIN, currentPetSkin);
  Store::SetInt(GameConstant::PLAYER_PREF_CURRENT_PET_TYPE, currentPetSkill);
  WriteList(GameConstant::PLAYER_PREF_UNLOCK_PET_SKINS, unlockPetSkins);
  WriteList(GameConstant::PLAYER_PREF_UNLOCK_PET_SKILLS, unlockPetSkills);
  Store::SetText(GameConstant::PLAYER_PREF_PET_DATA, petInfo.ToJson());
  Store::SetInt(GameConstant::PLAYER_PREF_TRY_WEAPON_SKIN, m_tryWeapon);
  Store::SetInt(GameConstant::PLAYER_PREF_TRY_WEAPON_TIME, timeTryWeapon);
  Store::SetInt(GameConstant::PLAYER_PREF_USER_HEART, totalHeart);
  Store::SetInt(GameConstant::PLAYER_PREF_USER_COIN, totalCoin);
  Store::SetInt(GameConstant::PLAYER_PREF_SPIN_QUANTITY, spinQuatity);
  Store::SetInt(GameConstant::PLAYER_PREF_KEY_QUANTITY, keyQuantity);
  Store::SetInt(GameConstant::PLAYER_PREF_DAILY_REWARD_COUNT, dailyRewardCount);
  Store::SetText(GameConstant::PLAYER_PREF_DAILY_REWARD_TIME, DecimalText(dailyRewardTime));
  WriteList(GameConstant::PLAYER_PREF_UNLOCK_NEW_SKINS, unlockNewSkins);
  Store::SetInt(GameConstant::PLAYER_PREF_CURRENT_OPEN_STORE, currentLevelOpenSkin);
  Store::SetInt(GameConstant::PLAYER_PREF_CURRENT_MEGA_SPIN, currentMegaSpin);
  Store::SetInt(GameConstant::PLAYER_PREF_IS_FIRST_OPEN_MEGA_SPIN, isFirstMegaSpin ? 1 : 0);
  Store::SetInt(GameConstant::PLAYER_PREF_CURRENT_WEEK_DAILY_REWARD, currentWeekDailyReward);
  WriteList(GameConstant::PLAYER_PREF_RANDOM_WEAPON_DAILY_REWARD, randomWeaponDailyReward);
  WriteList(GameConstant::PLAYER_PREF_UNLOCK_CHALLENGE_LEVELS, unlockChallengeLevels);
  WriteMap(GameConstant::PLAYER_PREF_CHALLENGE_DATA, starChallengeLevels);
  WriteMap(GameConstant::PLAYER_PREF_PASSED_CHALLENGE, passedChallengeLevels);
  WriteMap(GameConstant::PLAYER_PREF_COLLECTION_PIECE_SKIN, collectionPieceSkin);
  // Plain decimal digits, which ReadNumberText reads back exactly.
  Store::SetText(GameConstant::PLAYER_PREF_TIME_RESET_CHALLENGE, std::to_string(timeChallenge));
  Store::SetInt(GameConstant::PLAYER_PREF_TRY_WEAPON_SKIN_CHALLENGE, m_tryWeaponChallenge);
  Store::SetInt(GameConstant::PLAYER_PREF_TRY_WEAPON_TIME_CHALLENGE, timeTryWeaponChallenge);
  Store::SetInt(GameConstant::PLAYER_PREF_IS_TUTORIAL_CHALLENGE_MODE, isTutorialChallengeMode ? 1 : 0);
  Store::SetInt(GameConstant::PLAYER_PREF_HAS_UNLOCK_LEVEL_CHALLENGE, hasUnlockLevelChallenge ? 1 : 0);
  WriteList(GameConstant::PLAYER_PREF_UNLOCK_TEAMS, unlockTeams);
  Store::SetInt(GameConstant::PLAYER_PREF_CURRENT_TEAM, m_currentTeam);
  // One flush after all the writes, rather than one for each key.
  Store::Flush();
}

// The store holds one less than the level returned: a missing key gives 0 and a saved 4 gives 5.
// Clamping comes before the addition, so a damaged -7 also gives 0 and a huge number cannot
// overflow. Each call reads the store again and refreshes mapLevel.
int MainModel::GetMapLevel() {
  mapLevel = std::clamp(ReadInt(GameConstant::PLAYER_PREF_MAP_LEVEL, -1), -1, kLastMapLevel) + 1;
  return mapLevel;
}

// Stores the number as given, so after SaveMapLevel(4) GetMapLevel returns 5. mapLevel keeps its
// old value until that call.
void MainModel::SaveMapLevel(int level) {
  Store::SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, level);
  Store::Flush();
  // Comes after the write, so a hook that reads the level gets the new one. Until the online
  // services set the hook, this does nothing.
  OnlineHooks::UpdateLeaderboard();
}
