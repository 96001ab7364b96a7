/*
 * Answers buying questions from live game state without changing it. The boss and weapon queries
 * work from configuration and MainModel, while the other two search the object tree under a given
 * root. A missing config, label or match comes back as zero, null, nullopt or the largest int, so
 * callers test the result.
 */
#include "shopping.h"

#include <algorithm>
#include <limits>

#include "engine/core/content.h"
#include "engine/ui/label.h"
#include "game/core/config_assets.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"

namespace {

constexpr std::string_view kBossLevelMark = "boss_";
constexpr const char* kBossTemplate = "boss-";

/// The damage of a second's fire, from the armory's damage and rate of fire.
float Firepower(int weapon) {
  const std::optional<WeaponInfo> info =
      ConfigLoader::instance ? ConfigLoader::instance->games.GetWeapon(weapon) : std::nullopt;
  // A ray count of 0 still counts as one shot: damage 10, rays 3 and speed 2 give 60, and rays 0
  // gives 20. An unknown weapon rates 0.
  return info ? static_cast<float>(info->damage * std::max(info->rays, 1)) * info->fireSpeed : 0;
}

}  // namespace

int BossBoostsAhead() {
  const LevelConfig* levels = LevelConfig::instance;
  if (!levels) return 0;
  const std::string name = levels->GetLevelName(levels->GetRealLevelIndex(MainModel::GetMapLevel()));
  const std::size_t mark = name.rfind(kBossLevelMark);
  // Without the mark, npos plus its length of 5 would wrap to 4 and cut a wrong suffix from the
  // name.
  if (!LevelConfig::IsBossLevel(name) || mark == std::string::npos) return 0;
  // Read from the template's data: building the boss would look for the level objects it names.
  const std::string entry = "template/" + std::string(kBossTemplate) + name.substr(mark + kBossLevelMark.size());
  if (!Content::Has(entry)) return 0;
  const Data boss = Content::ReadData(entry);
  int price = 0;
  for (const auto& [component, fields] : boss.Members()) {
    if (!component.starts_with("ObjectBoss")) continue;
    for (const char* item : {"itemDamage", "itemHealth"}) {
      const Data& boost = fields[item];
      // A boost with no "active" field counts as offered; only an explicit false leaves its price
      // out.
      if (boost.IsMap() && (!boost.Has("active") || boost["active"].Bool())) price += boost["price"].Int();
    }
  }
  return price;
}

const CoinWeaponConfig* BestWeaponToBuy(int spendable) {
  const float carried = Firepower(MainModel::currentWeapon());
  const CoinWeaponConfig* best = nullptr;
  for (const CoinWeaponConfig& weapon : MainModel::storeConfig.coin_weapons) {
    const bool owned = std::ranges::count(MainModel::unlockWeapons, weapon.id) > 0;
    if (owned || weapon.price > spendable || Firepower(weapon.id) <= carried) continue;
    if (!ConfigLoader::instance || !ConfigLoader::instance->weaponOrder.CanUnlock(weapon.id, weapon.name)) continue;
    // Strictly greater, so on a tie the earlier store entry stays. The result points into
    // storeConfig's list and lasts only as long as that element.
    if (!best || Firepower(weapon.id) > Firepower(best->id)) best = &weapon;
  }
  return best;
}

int PriceOn(Object& object, std::string_view path) {
  Object* shown = object.Find(path);
  const Label* label = shown ? shown->Get<Label>() : nullptr;
  if (!label) return std::numeric_limits<int>::max();
  int price = 0;
  bool digits = false;
  for (const char c : label->text) {
    if (c < '0' || c > '9') continue;
    price = price * 10 + (c - '0');
    // Tells a label reading "0", which is free, from one without digits.
    digits = true;
  }
  return digits ? price : std::numeric_limits<int>::max();
}

std::optional<std::string> PathTo(Object& object, std::string_view name, const std::string& at) {
  for (Object* child : object.Children()) {
    // Skipping an inactive child also skips everything below it.
    if (!child->IsActive()) continue;
    const std::string path = at + "/" + child->Name();
    if (child->Name() == name) return path;
    if (auto found = PathTo(*child, name, path)) return found;
  }
  return std::nullopt;
}
