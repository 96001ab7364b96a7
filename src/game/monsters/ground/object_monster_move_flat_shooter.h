#pragma once

#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "game/combat/object_base.h"
#include "game/monsters/ground/shooter_sight.h"
#include "game/monsters/move_direction.h"

/// A two-gun walker: it patrols its ledge (and the stretch between its first two path points), runs at the hero it
/// first sees, and in its shoot range stops, aims both guns and fires a round from each at the "attack" event of its
/// attack, again `m_timeShoot` seconds after each attack ends, for as long as the hero stays in range.
///
/// Its ranges are child triggers whose contact relays call the four range handlers by name.
class ObjectMonsterMoveFlatShooter : public ObjectBase {
 public:
  static constexpr std::string_view ANIM_DEAD = "dead";
  static constexpr std::string_view ANIM_HIT = "hit";
  static constexpr std::string_view ANIM_IDLE = "idle";
  static constexpr std::string_view ANIM_RUN = "run";
  static constexpr std::string_view ANIM_WALK = "walk";

  enum class BodyState { Idle = 0, Walk = 1, Run = 2, Dead = 3, Fire = 4, Hit = 5 };

  void Describe(Fields& f) override;

  void Dead() override;
  void DOSlowSpeed() override;
  void DoResumeSpeed() override;
  Routine IHurt() override;

  void OnFollowTriggerStay2D(Collider* other);
  void OnFollowTriggerExit2D(Collider* other);
  void OnShootTriggerEnter2D(Collider* other);
  void OnShootTriggerExit2D(Collider* other);

  /// Walks on at `speed` in its direction, turning at path limits, walls and ledges first.
  void Move(float speed);
  /// C's x lies strictly between those of A and B, in either order.
  static bool IsCBetweenAB(Vec2 a, Vec2 b, Vec2 c);

  BodyState bodyState() const { return m_bodyState; }
  EyeState eyeState() const { return m_eyeState; }

  std::vector<Vec2> m_path;
  int m_coin = 0;
  int m_healthReduce = 20;
  int m_damageBullet = 20;
  float m_speedRun = 5;
  float m_speedWalk = 3;
  float m_bulletSpeed = 8;
  float m_timeShoot = 1;
  MoveDirection m_direction = MoveDirection::Right;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float kSwapDelay = 0.5f;  // seconds between two turns at a path limit
  static constexpr float kAimLift = 0.8f;    // units above the hero's feet that the rounds aim at
  static constexpr float kHitMix = 0.1f;     // seconds
  static constexpr float kHitSlowdown = 0.5f;
  static constexpr int kStartFrames = 3;

  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnAnimComplete(TrackEntry& entry);
  void OnAnimEvent(TrackEntry& entry, const RigEvent& event);
  void Fight();
  void Shoot();
  void CheckTargetDirection(const Object& target);
  void FreezeX();
  void UnFreeze();
  /// Patrols again: "walk", or stands on "idle" without a walking speed.
  void BackToWalk();
  bool Alive() const { return !isDead() && m_bodyState != BodyState::Dead; }
  bool IsDelaySwapDirection() const;
  Routine IDelayStart();
  Routine IWaitShoot(float duration);

  LayerMask m_wallLayer;
  float m_scaleEffectDead = 1;
  Ref<Rigidbody> m_rigidbody;
  Ref<BoxCollider> m_collider;
  Ref<Object> m_body;
  Ref<Object> m_effectDead;
  Ref<Object> m_bullet;
  Ref<Object> m_rangeFollow;
  Ref<Object> m_rangeShoot;
  Ref<Object> m_dropCoinMonster;

  BodyState m_bodyState = BodyState::Idle;
  EyeState m_eyeState = EyeState::Known;
  ShooterSight m_sight;
  Vec2 m_baseScale;
  float m_baseSpeed = 0;
  Ref<Object> m_targetObject;
  bool m_isMoveWithRange = false;
  float m_timeSwapDirection = -1e9f;
  RoutineHandle m_corShoot;
  bool m_subscribed = false;
};
