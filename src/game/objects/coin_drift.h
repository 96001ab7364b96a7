#pragma once

#include <optional>

#include "engine/core/math.h"

/// Where a coin that bursts out of an enemy comes down: on the floor the enemy stood over, not down off the end of
/// its ledge into a drop that the hero has left behind.
namespace CoinDrift {

/// Units lower than the enemy's floor that still count as that floor.
inline constexpr float kStepDown = 1;

/// The height of the first floor under `from` that coins land on, if any.
std::optional<float> FloorUnder(Vec2 from);

/// A sideways push `push`, of at most `strongest`, that carries a coin at most `widest` units from `from`: kept when
/// the coin lands on the floor under `from`, else turned the other way, else none.
float AwayFromDrop(float push, float strongest, float widest, Vec2 from);

}  // namespace CoinDrift
