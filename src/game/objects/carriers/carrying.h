#pragma once

#include "engine/physics/collider.h"
#include "game/player/player.h"

/// How the floors, boxes and trolleys that carry the hero recognise it, take it on and let it go.
namespace Carrying {

/// The hero whose own body collider `other` is; none for its other colliders and for anything else.
Player* Rider(const Collider& other);
/// Puts the hero under `carrier`, where it stays in the world, and stops smoothing its body. False when it already
/// rides `carrier`.
bool Board(Player& player, Object& carrier);
/// Back under the object the hero was made under, upright and free to walk.
void Alight(Player& player);
/// True for an object that came from a template named on a component of that type.
bool HasComponentNamed(const Object& object, std::string_view type);

}  // namespace Carrying
