#pragma once

#include "game/combat/object_base.h"

/// A monster that stays put and hurts whoever touches it; it may give out after a number of touches.
class ObjectMonsterStatic : public ObjectBase {
 public:
  void Describe(Fields& f) override;
  void Dead() override;

  int m_healthReduce = 20;
  /// Touches after which it dies; negative: never.
  int m_ballHitTimes = -1;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<Object> m_effectDead;
  bool m_dead = false;
  int m_count = 0;
};
