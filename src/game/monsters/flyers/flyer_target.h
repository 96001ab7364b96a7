#pragma once

#include "engine/physics/collider.h"
#include "game/core/main_model.h"
#include "game/monsters/player_contact.h"

/// The player as a chasing flyer sees it.
namespace FlyerTarget {

/// The player's character has health left.
inline bool IsAlive() { return MainModel::health > 0; }

/// A collider of a live player's character: what a flyer's sight answers.
inline bool IsLivePlayer(const Collider& other) { return PlayerContact::IsPlayerCharacter(other) && IsAlive(); }

/// The object that carries the player's character, from one of its colliders.
inline Object* Character(const Collider& other) {
  for (Object* at = &other.object(); at; at = at->Parent()) {
    for (Component* component : at->Components()) {
      if (dynamic_cast<PlayerState*>(component)) return at;
    }
  }
  return nullptr;
}

}  // namespace FlyerTarget
