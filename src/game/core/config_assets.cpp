/*
 * Answers lookups in the game's config tables: weapons, sprites, teams, challenge levels,
 * boosters, rewards and the order in which weapons unlock. Most searches walk a list and take the
 * first match, reporting a miss as null, empty or 0, so callers have to check. Two answers depend
 * on more than the tables: weapon stats are merged with the remote config, and unlocking depends
 * on the weapons the player owns.
 */
#include "game/core/config_assets.h"

#include <algorithm>

#include "engine/core/content.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"

REGISTER_COMPONENT(ConfigLoader);

namespace {

/// The sprite whose name, after its folders, is `name`.
const Sprite* SpriteCalled(const std::vector<const Sprite*>& sprites, std::string_view name) {
  for (const Sprite* sprite : sprites) {
    if (!sprite) continue;
    const std::string_view full = sprite->name;
    // "ui/weapon-3" is compared as "weapon-3". A name without a folder is compared whole, because
    // `npos + 1` wraps to 0.
    if (full.substr(full.rfind('/') + 1) == name) return sprite;
  }
  return nullptr;
}

// The result points into `list`, so it holds only while that list is neither changed nor
// destroyed. Of entries with the same key, the first wins.
template <class T, class Key, class Value>
const T* First(const std::vector<T>& list, Key T::*key, const Value& value) {
  const auto found = std::ranges::find(list, value, key);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

std::optional<WeaponInfo> GameConfigObject::GetWeapon(int weaponId) const {
  const WeaponInfo* info = First(weapons, &WeaponInfo::id, weaponId);
  if (!info) return std::nullopt;
  // Remote stats only adjust a weapon that the local table has; an id known only to the remote
  // config still gives none.
  if (const WeaponInfo* remote = RemoteConfig::weaponStats.Find(weaponId)) return ReUpdateWeapon(*info, *remote);
  return *info;
}

WeaponInfo GameConfigObject::ReUpdateWeapon(const WeaponInfo& oldInfo, const WeaponInfo& newInfo) {
  // A remote stat counts only when it is at least 1, or above 0 for the fractional ones. Remote
  // damage 0 over a local 12 keeps 12, so an entry may fill in just the stats it changes, but
  // cannot set one to 0.
  const auto whole = [](int fresh, int old) { return fresh >= 1 ? fresh : old; };
  const auto positive = [](float fresh, float old) { return fresh > 0 ? fresh : old; };
  // Built field by field: a stat added to `WeaponInfo` has to be merged here as well, or it comes
  // out at its default.
  WeaponInfo merged;
  merged.name = oldInfo.name;
  merged.id = oldInfo.id;
  merged.damage = whole(newInfo.damage, oldInfo.damage);
  merged.totalAmmo = whole(newInfo.totalAmmo, oldInfo.totalAmmo);
  merged.rays = whole(newInfo.rays, oldInfo.rays);
  merged.passThrough = whole(newInfo.passThrough, oldInfo.passThrough);
  merged.fireSpeed = positive(newInfo.fireSpeed, oldInfo.fireSpeed);
  merged.moveSpeed = positive(newInfo.moveSpeed, oldInfo.moveSpeed);
  merged.range = positive(newInfo.range, oldInfo.range);
  merged.explodeAoe = positive(newInfo.explodeAoe, oldInfo.explodeAoe);
  merged.angle = positive(newInfo.angle, oldInfo.angle);
  merged.effectSize = positive(newInfo.effectSize, oldInfo.effectSize);
  merged.bulletSize = positive(newInfo.bulletSize, oldInfo.bulletSize);
  return merged;
}

Object* GameConfigObject::GetWeaponTemplate(int skin) const {
  const std::string name = "bullet-" + std::to_string(skin);
  for (const Ref<Object>& bullet : m_weaponTemplates) {
    // The whole name has to match, so skin 1 does not find "bullet-10".
    if (bullet && bullet->Name() == name) return bullet;
  }
  return nullptr;
}

const Sprite* GameConfigObject::GetPlayerAvatar(int skin) const {
  return SpriteCalled(m_playerAvatars, "avatar-" + std::to_string(skin));
}

const Sprite* GameConfigObject::GetWeaponAvatar(int skin) const {
  return SpriteCalled(m_weaponAvatars, "weapon-" + std::to_string(skin));
}

const Sprite* GameConfigObject::GetBossChallengeAvatar(std::string_view bossName) const {
  std::string name(bossName);
  // Boss names may use underscores where sprite names have hyphens: "big_boss" is looked up as
  // "big-boss".
  std::ranges::replace(name, '_', '-');
  for (const Sprite* sprite : m_bossChallengeAvatars) {
    if (sprite && SpriteCalled({sprite}, name)) return sprite;
    if (name == "boss") return m_bossAvatars.empty() ? nullptr : m_bossAvatars.front();
  }
  return nullptr;
}

const TeamInfo* GameConfigObject::GetTeam(int id) const { return First(teams, &TeamInfo::id, id); }

const ChallengeLevelInfo* ChallengeConfigObject::GetLeveLChallenge(std::string_view level) const {
  return First(challengeLevel, &ChallengeLevelInfo::level, level);
}

const BoosterInfo* ChallengeConfigObject::GetBoosterChallenge(BoosterType booster) const {
  // The table holds the booster as a plain number, hence the cast before comparing.
  return First(boosters, &BoosterInfo::booster, static_cast<int>(booster));
}

std::vector<int> ChallengeConfigObject::GetAllUnlockLevel() const {
  // The levels keep the table's order and any repeats.
  std::vector<int> levels;
  for (const ChallengeLevelInfo& info : challengeLevel) levels.push_back(info.levelUnlock);
  return levels;
}

int ChallengeConfigObject::GetBonusCompleteWave(int challenge) const {
  const BonusDifficult* bonus = First(bonusDifficultCompleteWaves, &BonusDifficult::challengeType, challenge);
  // A challenge without an entry earns no bonus.
  return bonus ? bonus->quantity : 0;
}

const WeekRewardConfig* DailyRewardConfigObject::GetWeekRewards(int week) const {
  return First(m_rewards, &WeekRewardConfig::week, week);
}

const WeaponOrder* WeaponOrderConfigObject::GetGroup(std::string_view name) const {
  for (const WeaponOrder& group : weaponOrder) {
    // Part of the group's name is enough, and the first group containing it wins, so the order of
    // groups matters when names overlap.
    if (group.nameGroup.find(name) != std::string::npos) return &group;
  }
  return nullptr;
}

// A weapon can be unlocked once all those before it in its group are owned. In a group ordered 1,
// 4, 7 with only 1 owned, 4 gives true and 7 gives false. The first weapon needs no group, and an
// id the group does not list gives false.
bool WeaponOrderConfigObject::CanUnlock(int id, std::string_view name) const {
  constexpr int kFirstWeapon = 1;
  if (id == kFirstWeapon) return true;
  const WeaponOrder* group = GetGroup(name);
  if (!group) return false;
  bool allOwnedBefore = true;
  for (const WeaponOrderInfo& info : group->orderInfos) {
    // Tested before the ownership check below, so the weapon itself need not be owned.
    if (info.id == id) return allOwnedBefore;
    allOwnedBefore = allOwnedBefore && std::ranges::count(MainModel::unlockWeapons, info.id) > 0;
  }
  return false;
}

std::string_view WeaponOrderConfigObject::NameOf(int id) const {
  for (const WeaponOrder& group : weaponOrder) {
    for (const WeaponOrderInfo& info : group.orderInfos) {
      if (info.id == id) return info.name;
    }
  }
  // An id in no group gives an empty name.
  return {};
}

void ConfigLoader::OnCreate() {
  // The first loader stays the shared one; a later one does not replace it.
  if (!instance) instance = this;
}

void ConfigLoader::OnDestroy() {
  // Only the shared loader clears the pointer, so destroying a second one leaves the first
  // reachable.
  if (instance == this) instance = nullptr;
}

bool ConfigLoader::LoadTableData(Fields& fields, std::string_view entry) {
  if (!Content::Has(entry)) {
    Log::Error("there is no table \"{}\"", entry);
    return false;
  }
  FieldReader reader{std::string(entry)};
  fields.Read(Content::ReadData(entry), reader);
  // False covers both a missing table and one that could not be read properly; only the missing
  // one is logged here.
  return !reader.Failed();
}
