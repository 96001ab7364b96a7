/*
 * Riding is a parent link: Rider narrows a trigger contact to the hero's own body, Board
 * re-parents it, and Alight undoes that through the player's resets.
 */
#include "game/objects/carriers/carrying.h"

#include "game/player/player_target.h"

namespace Carrying {

Player* Rider(const Collider& other) {
  const PlayerChild* child = other.Get<PlayerChild>();
  if (!child || !child->player) return nullptr;
  Player* player = child->player.Get();
  return player->GetCollider() == &other ? player : nullptr;
}

bool Board(Player& player, Object& carrier) {
  // ObjectElevatorFloor calls this for as long as the hero stays in its trigger, so repeats must
  // change nothing.
  if (player.object().Parent() == &carrier) return false;
  player.object().SetParent(&carrier);
  player.controller()->ClearInterpolation();
  return true;
}

void Alight(Player& player) {
  player.ResetPlayer();
  player.ResetState();
}

bool HasComponentNamed(const Object& object, std::string_view type) {
  for (const Component* component : object.Components()) {
    if (component->TypeName() == type) return true;
  }
  return false;
}

}  // namespace Carrying
