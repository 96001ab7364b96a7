#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/math.h"
#include "hero_moves.h"

// A level as the reach check sees it, read from its definition with every placed template expanded.
namespace reach {

/// Something that takes the hero from a place he touches somewhere else, or throws him.
struct Device {
  enum class Kind { Portal, Spring, Updraft };
  Kind kind = Kind::Portal;
  Bounds area;        // where touching it sets it off
  Vec2 out;           // for a portal: where the traveller comes out; for an updraft: where he floats
  float launch = 0;   // for a spring: the impulse upwards, in mass times units a second
  std::string sends;  // for a portal: the label of the portal it sends to
  std::string label;  // for a portal: its own label
  std::string_view type;
};

/// A carrier's deck at each of the places its way passes, as offsets from where the map puts it.
struct Carrier {
  std::vector<Vec2> stations;
};

/// The level as the check sees it: what stops the hero, where he starts, what ends the level, what kills, the keys.
struct Layout {
  Terrain terrain;
  std::vector<Device> devices;
  std::vector<Carrier> carriers;
  std::optional<Vec2> start;
  std::vector<std::pair<Bounds, int>> exits;  // and the key each needs, or -1
  std::vector<Bounds> hazards;
  std::vector<KeyPlace> keys;
  std::vector<std::string> keyNames;

  /// The index of the key of that name, a new one for a name not met yet.
  int KeyIndex(const std::string& name);
};

/// Lays out the level's definition for the check: its terrain and what stands on it, its devices and carriers.
Layout Lay(const Data& level);

}  // namespace reach
