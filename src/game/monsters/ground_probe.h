#pragma once

#include "engine/physics/box_collider.h"
#include "engine/scene/layers.h"
#include "game/monsters/move_direction.h"

/// The two rays a ground walker casts ahead of itself every step: one at knee height for a wall, one down from its
/// front edge for the ground. Either tells it to turn.
namespace GroundProbe {

inline constexpr float kWallProbeDrop = 0.3f;  // units below the collider's centre
inline constexpr float kProbeReach = 0.1f;     // units beyond the collider's side or bottom

/// Whether a walker with `collider`, going `direction`, faces a wall or a drop among the layers of `ground`.
bool MustTurn(const BoxCollider& collider, MoveDirection direction, LayerMask ground);

}  // namespace GroundProbe
