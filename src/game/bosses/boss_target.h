#pragma once

#include "engine/scene/object.h"
#include "game/player/character_controller_2d.h"

/// The hero as a boss sees it: where it stands, whether it is down and whether it stands on ground. Found once, in
/// the boss's start hook; the character is the level's `Player`, or any object tagged "Player" that carries a
/// player state.
class BossTarget {
 public:
  /// Looks the hero up in the scene; false when there is none.
  bool Find();
  explicit operator bool() const { return static_cast<bool>(m_object); }

  Object* object() const { return m_object.Get(); }
  Vec2 Position() const { return m_object ? m_object->Position() : Vec2{}; }
  /// The hero's health is gone (its death sequence runs, or the revive offer is open).
  bool IsDead() const;
  /// Its movement controller stands on ground; a hero without one counts as standing.
  bool IsGround() const;
  CharacterController2D* Controller() const { return m_controller.Get(); }

 private:
  Ref<Object> m_object;
  Ref<CharacterController2D> m_controller;
};
