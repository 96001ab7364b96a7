#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

/// A rocket a boss calls down from the sky: it falls nose first under its body's gravity, bursts on the hero or on
/// solid ground, and shakes the camera as it bursts. It cannot be shot down. Its collider is a trigger on the
/// "enemy-shot" layer.
class ObjectBossBulletRocket : public Component {
 public:
  /// Seconds the burst shows before the rocket is gone.
  static constexpr float kExplosionSeconds = 0.6666667f;

  void Describe(Fields& f) override;
  /// Arms a rocket the boss has just placed and switched on.
  void Init(int damage);
  /// The burst, once.
  void StartDestroy();
  bool IsDead() const { return m_dead; }

 private:
  static constexpr float kDropHearing = 100;
  static constexpr float kImpactHearing = 200;

  void OnTriggerEnter(Collider& other) override;
  Routine IStartExplosion();

  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_effectTrail;
  Ref<Rigidbody> m_rigidbody;
  Ref<Collider> m_collider;
  Ref<Object> m_explosion;
  bool m_dead = false;
  int m_damage = 0;
  Ref<Object> m_soundDrop;
};
