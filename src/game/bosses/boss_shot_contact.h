#pragma once

#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"

/// What a boss's projectile has met.
namespace BossShotContact {

enum class Kind { Other, Player, Solid, PlayerBullet };

inline Kind Of(const Collider& other) {
  const Object& hit = other.object();
  if (hit.HasTag(GameConstant::TAG_PLAYER)) return Kind::Player;
  if (hit.HasTag(GameConstant::TAG_GROUND) || hit.HasTag(GameConstant::TAG_WALL) ||
      hit.HasTag(GameConstant::TAG_OBJECT_BOX)) {
    return Kind::Solid;
  }
  if (hit.HasTag(GameConstant::TAG_PLAYER_BULLET)) return Kind::PlayerBullet;
  return Kind::Other;
}

/// A shot meets `other`: on the hero, on solid ground and, where it can be `shotDown`, on the hero's bullets, `end`
/// runs (the shot goes off), and the hero then takes `damage`.
template <class End>
void Meet(const Collider& other, int damage, bool shotDown, End&& end) {
  const Kind kind = Of(other);
  if (kind == Kind::Other || (kind == Kind::PlayerBullet && !shotDown)) return;
  end();
  if (kind == Kind::Player) GameController::UpdateHealth(-damage);
}

}  // namespace BossShotContact
