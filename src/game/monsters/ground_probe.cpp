/*
 * Casts a wall ray forward, then a ledge ray down, and reports a turn on the first reason found.
 */
#include "game/monsters/ground_probe.h"

#include "engine/physics/physics.h"

namespace GroundProbe {

bool MustTurn(const BoxCollider& collider, MoveDirection direction, LayerMask ground) {
  const Bounds bounds = collider.GetBounds();
  const Vec2 center = bounds.Center();
  const Vec2 extent = (bounds.max - bounds.min) / 2;
  const auto sign = static_cast<float>(direction);
  const Vec2 wallFrom{center.x, center.y - kWallProbeDrop};
  if (Physics::Raycast(wallFrom, {sign, 0}, extent.x + kProbeReach, ground).collider) return true;
  // Starts at centre height on the front edge: with a half height of 1 the ray is 1.1 long, so
  // ground more than 0.1 below the collider counts as a drop.
  const Vec2 ledgeFrom{center.x + extent.x * sign, center.y};
  return !Physics::Raycast(ledgeFrom, {0, -1}, extent.y + kProbeReach, ground).collider;
}

}  // namespace GroundProbe
