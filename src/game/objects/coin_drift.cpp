/*
 * Rays cast straight down compare the floor under the start with the floor where the push would
 * end, for the push first, then its mirror image.
 */
#include "game/objects/coin_drift.h"

#include "engine/physics/physics.h"

namespace CoinDrift {

std::optional<float> FloorUnder(Vec2 from) {
  const LayerMask floors = LayerMask::Of("ground") | LayerMask::Of("platform") | LayerMask::Of("wall");
  const RaycastHit hit = Physics::Raycast(from, {0, -1}, Physics::kUnlimited, floors);
  return hit ? std::optional(hit.point.y) : std::nullopt;
}

float AwayFromDrop(float push, float strongest, float widest, Vec2 from) {
  const std::optional<float> floor = FloorUnder(from);
  if (!floor) return push;  // over nothing: wherever it goes is as good
  const auto lands = [&](float way) {
    // With strongest 200 and widest 3, a push of -100 probes 1.5 units to the left.
    const std::optional<float> under = FloorUnder({from.x + way / strongest * widest, from.y});
    return under && *under > *floor - kStepDown;
  };
  if (lands(push)) return push;
  if (lands(-push)) return -push;
  return 0;
}

}  // namespace CoinDrift
