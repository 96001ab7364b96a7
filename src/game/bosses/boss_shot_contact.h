#pragma once

#include "engine/physics/collider.h"
#include "game/core/game_constant.h"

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

}  // namespace BossShotContact
