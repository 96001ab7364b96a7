#pragma once

#include "engine/scene/component.h"

/// The floating damage number made where an enemy is hit. The level's effect implements it; the damageable base only
/// makes the copy and hands it the number.
class DamageNumber : public Component {
 public:
  /// `damage` is what is shown (ten times the hit points); `parent` is the object that was hurt.
  virtual void Init(int damage, Object& parent) = 0;
};

/// The floating "+N" coin text that credits coins to the level; some enemies use it at death in place of a drop.
class CoinPopup : public Component {
 public:
  /// Credits `coin` coin units to the level and shows five times that, floating over `parent`.
  virtual void Init(int coin, Object& parent) = 0;
};
