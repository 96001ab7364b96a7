#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

/// A shell lobbed at the hero on a 45-degree arc worked out at launch; its nose follows its flight. It bursts on
/// the hero or on solid ground, and a player bullet shoots it down. Its collider is a trigger on the "enemy-shot"
/// layer; its body carries the launch velocity and falls at gravity scale 1.
class ObjectBulletParabol : public Component {
 public:
  /// Degrees a second the nose may turn.
  static constexpr float M_MAX_DEGREES_DELTA = 800;
  static constexpr float kExplosionSeconds = 0.6666667f;

  void Describe(Fields& f) override;
  /// Arms a shell the boss has just placed and switched on, and launches it. `direction` is 1 when fired to the
  /// right, -1 to the left.
  void Init(Vec2 targetPos, int damage, int direction);
  /// The launch velocity toward `target` from where the shell stands: 45 degrees up toward it, at the speed whose
  /// square is g times (horizontal distance + rise). A target lower than that (no real speed) gets a launch at
  /// speed 0, and one straight above or below gets none either.
  Vec2 ParabolVelocity(Vec2 target) const;
  void StartDestroy();
  bool IsDead() const { return m_dead; }
  Vec2 m_velocity() const { return m_rigidbody ? m_rigidbody->Velocity() : Vec2{}; }

 private:
  static constexpr float kTiny = 0.00001f;
  static constexpr float kHearing = 100;
  static constexpr float kImpactHearing = 200;
  static constexpr float kFlipped = 180;  // degrees: a shell fired to the left

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  Routine IStartExplosion();

  Ref<Rigidbody> m_rigidbody;
  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_effectExplosion;
  Ref<Object> m_effectTrailBullet;
  Ref<Collider> m_collider;
  Vec2 m_target;
  int m_damage = 0;
  bool m_dead = false;
  float m_direction = 1;
};
