#pragma once

#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/player_state.h"

namespace PlayerContact {

/// A collider of the player: tagged "Player".
inline bool IsPlayer(const Collider& other) { return other.object().HasTag(GameConstant::TAG_PLAYER); }

/// A collider of the player's own character: tagged "Player", with the character on it or above it.
inline bool IsPlayerCharacter(const Collider& other) {
  return IsPlayer(other) && other.object().GetInParents<PlayerState>() != nullptr;
}

}  // namespace PlayerContact
