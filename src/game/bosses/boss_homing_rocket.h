#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "game/bosses/object_boss.h"

/// A rocket that flies nose first (its up axis) and turns toward a point fixed at launch; it keeps going past that
/// point and turns back. It bursts on the hero or on solid ground, and when the boss that fired it falls; a player
/// bullet shoots it down. Its collider is a trigger on the "enemy-shot" layer, its body kinematic.
class BossHomingRocket : public Component {
 public:
  static constexpr float kExplosionSeconds = 0.6666667f;
  /// Degrees a second of turn per unit of the cross product between the nose and the way to the target.
  static constexpr float kTurnRate = 200;

  void Describe(Fields& f) override;
  /// Fires a copy of `rocket` for `boss` from `muzzle` toward `target`, at `speed` and with the boss's damage.
  static void Launch(Object& rocket, ObjectBoss& boss, Vec2 muzzle, Vec2 target, float speed);
  void Init(int damage, float bulletSpeed, Vec2 shootPoint, Vec2 pointTarget, bool soundDefault);
  /// The boss that fired it. A rocket still in the air when that boss falls bursts where it is: it would otherwise
  /// circle its point for good and take the hero's health on his way to the exit.
  void SetShooter(ObjectBoss& boss);
  void StartDestroy();
  bool IsDead() const { return m_dead; }

 private:
  static constexpr float kTiny = 0.00001f;
  static constexpr float kFireHearing = 100;
  static constexpr float kImpactHearing = 200;

  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  Routine IStartExplosion();

  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_effectExplosion;
  Ref<Rigidbody> m_rigidbody2D;
  Ref<Object> m_effectTrailBullet;
  bool m_dead = false;
  int m_damage = 0;
  float m_bulletSpeed = 0;
  Vec2 m_pointTarget;
  Ref<ObjectBoss> m_shooter;
  bool m_hasShooter = false;
};

/// The first boss's homing rocket.
class ObjectBoss1BulletRocket : public BossHomingRocket {};
/// The second boss's: the same rocket.
class ObjectBoss2BulletRocket : public BossHomingRocket {};
