#pragma once

#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "game/combat/object_base.h"

/// A rolling brute that is pushed toward the player whenever the player is level with it, and hurts the player again
/// and again while they touch.
class ObjectMonsterFollow : public ObjectBase {
 public:
  void Describe(Fields& f) override;

  void Dead() override;
  void DOSlowSpeed() override;
  void DoResumeSpeed() override;
  /// Back under its own parent after a ride on a lift, at its own scale.
  void Reset();

  /// Where it returns after riding a lift.
  Ref<Object> parent;
  int m_force = 80;
  int m_healthReduce = 20;
  float m_timeWaitToHit = 1;  // seconds between hits while touching
  int m_coin = 10;

 private:
  static constexpr float kHitSlowdown = 0.5f;
  static constexpr std::string_view kDeadClip = "dead";

  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  static bool IsPlayer(const Collider& other);
  Routine ReduceHealth();
  void OnDeadEnd();

  LayerMask m_playerLayer;
  Ref<CircleCollider> m_collider;
  Ref<Rigidbody> m_rigidbody;
  Ref<Object> m_body;
  Ref<Object> m_effectDead;
  RoutineHandle m_timer;
  bool m_timerPending = false;
  Vec2 m_scale{1, 1};
  int m_baseForce = 0;
};
