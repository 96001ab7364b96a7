/*
 * Turns JSON text into the plain records, looks up pet table entries and works out what a pet has
 * mined. A record describes its fields, and ReadRecordData fills them and reports whether all went
 * well. The saved pet is laid over a fresh one, whose rate comes from MainModel's pet table and
 * current skin, so both must be loaded first.
 */
#include "game/core/records.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/core/game_constant.h"
#include "game/core/main_model.h"

namespace {

long UnixNow() { return static_cast<long>(Clock::Utc()); }

// Returns a valid reference in every case: the match, else the first entry, else a shared default
// record. References into the list last only until the table is reloaded.
template <class T, class Key>
const T& FirstOr(const std::vector<T>& list, Key T::*key, Key value) {
  static const T kNone{};
  const auto found = std::ranges::find(list, value, key);
  if (found != list.end()) return *found;
  if (list.empty()) Log::Error("the pet table has no entries");
  return list.empty() ? kNone : list.front();
}

}  // namespace

bool ReadRecordData(Fields& fields, std::string_view json, std::string_view what) {
  std::string error;
  const std::optional<Data> data = Data::Parse(json, &error);
  if (!data) {
    Log::Warning("{} is not JSON: {}", what, error);
    return false;
  }
  // Problems are collected, so one bad field does not stop the others from being read.
  std::vector<std::string> problems;
  FieldReader reader{std::string(what), nullptr, &problems};
  reader.SkipUnknownFields();
  fields.Read(*data, reader);
  for (const std::string& problem : problems) Log::Warning("{}", problem);
  return problems.empty();
}

const PetSkinConfig& PetConfig::GetSkinInfo(int skin) const { return FirstOr(skins, &PetSkinConfig::skin, skin); }

const PetSkillConfig& PetConfig::GetSkillConfig(int skill) const { return FirstOr(skills, &PetSkillConfig::id, skill); }

PetInfo PetInfo::Fresh() {
  const PetSkinConfig& skin = MainModel::petConfig.GetSkinInfo(MainModel::currentPetSkin);
  PetInfo info;
  info.start_time = UnixNow();
  info.mining_coin = skin.coin;
  info.step_time = skin.time;
  return info;
}

PetInfo PetInfo::FromJson(std::string_view json) {
  PetInfo info = Fresh();
  // A failed read may have changed some fields already, so the whole pet is replaced.
  if (!ReadRecord(info, json, "the saved pet")) info = Fresh();
  return info;
}

std::string PetInfo::ToJson() const {
  Data list = Data::List();
  for (const PetAdsInfo& ads : data) {
    list.Append(Data::Map({{"id", ads.id}, {"max_ads", ads.max_ads}, {"current_ads", ads.current_ads}}));
  }
  return Data::Map({{"data", list},
                    {"total_coin", total_coin},
                    {"mining_coin", mining_coin},
                    {"step_time", step_time},
                    {"start_time", start_time}})
      .ToJson();
}

// Null when the skill has no entry. The pointer goes stale if data grows.
PetAdsInfo* PetInfo::GetInfo(int skillId) {
  const auto found = std::ranges::find(data, skillId, &PetAdsInfo::id);
  return found == data.end() ? nullptr : &*found;
}

int PetInfo::CalculateTotalCoin() const {
  const long elapsed = UnixNow() - start_time;
  // Whole steps only: 150 seconds at 60 a step is 2, so 100 banked coins at 5 a step make 110. An
  // empty pet table leaves step_time 0, which must not be divided by.
  const long steps = step_time == 0 ? 0 : elapsed / step_time;
  // In doubles, so that a start time saved in other units or a clock far off cannot overflow the sum.
  const double total = static_cast<double>(total_coin) + static_cast<double>(mining_coin) * static_cast<double>(steps);
  // A clock set back gives negative steps; mined coins never take coins away.
  return RoundToEven(std::clamp(total, 0.0, static_cast<double>(GameConstant::MAX_PET_MINING)));
}
