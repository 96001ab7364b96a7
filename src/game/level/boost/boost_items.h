#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/scene/fields.h"

/// The damage boost a boss offers before its fight: each of the hero's hits on it is multiplied by `ratio` (0 counts
/// as 1). Set per boss in its template.
struct BoostDamageItem {
  /// How the hub names the kind when a boost is taken (the hero's boost effect reads it).
  static constexpr std::string_view kKind = "BoostDamageItem";

  void Describe(Fields& f) { f("price", price)("ratio", ratio)("active", active); }

  int price = 0;
  int ratio = 0;
  bool active = false;
};

/// The health boost: the damage of each of the boss's hits on the hero is divided by `ratio` (0 leaves it).
struct BoostHealthItem {
  static constexpr std::string_view kKind = "BoostHealthItem";

  void Describe(Fields& f) { f("price", price)("ratio", ratio)("active", active); }

  int price = 0;
  int ratio = 0;
  bool active = false;
};

namespace BoostItems {

/// The kind of a boost handed through the hub: a record of either kind, or its kind's name; empty for anything else.
inline std::string_view KindOf(const std::any& item) {
  if (std::any_cast<BoostDamageItem>(&item)) return BoostDamageItem::kKind;
  if (std::any_cast<BoostHealthItem>(&item)) return BoostHealthItem::kKind;
  if (const auto* name = std::any_cast<std::string>(&item)) {
    if (*name == BoostDamageItem::kKind) return BoostDamageItem::kKind;
    if (*name == BoostHealthItem::kKind) return BoostHealthItem::kKind;
  }
  return {};
}

}  // namespace BoostItems
