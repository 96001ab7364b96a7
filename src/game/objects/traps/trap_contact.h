#pragma once

#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"

/// Whether a collider that touched a trap belongs to the player: its own tag, or its parent's for the parts of the
/// player that sit on child objects.
inline bool IsPlayerPart(const Collider& other, bool parentCounts) {
  const Object& touched = other.object();
  if (touched.HasTag(GameConstant::TAG_PLAYER)) return true;
  const Object* parent = touched.Parent();
  return parentCounts && parent && parent->HasTag(GameConstant::TAG_PLAYER);
}

/// Takes a trap's damage off the player's health; the hub drops it while the player is dead or protected.
inline void HurtPlayer(int damage) { GameController::UpdateHealth(-damage); }
