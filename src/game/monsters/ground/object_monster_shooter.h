#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/object_base.h"
#include "game/monsters/ground/shooter_sight.h"
#include "game/monsters/move_direction.h"

/// A gun that stands its ground: when the hero enters its round range it turns to them, eases its aim onto them and
/// fires from its muzzles at each "attack" event, pausing `m_timeShoot` seconds after each attack, until anything
/// leaves the range. It also obeys the vehicle hubs: stopped, it stays alive on "idle" and does nothing; killed, it
/// dies quietly with a second blast and drops nothing.
///
/// The three turrets differ in their muzzles and in when the hubs' kill reaches them.
class ObjectMonsterShooter : public ObjectBase {
 public:
  static constexpr std::string_view ANIM_DEAD = "dead";
  static constexpr std::string_view ANIM_HIT = "hit";
  static constexpr std::string_view ANIM_IDLE = "idle";
  /// Hearing range of the death of a turret the hubs did not stop.
  static constexpr int MAX_VOLUME = 100;

  enum class BodyState { Idle = 0, Dead = 1, Fire = 2, Hit = 3 };

  void Describe(Fields& f) override;

  void Dead() override;
  Routine IHurt() override;

  void OnShootTriggerEnter2D(Collider* other);
  void OnShootTriggerExit2D(Collider* other);
  void OnKillMonster();
  void OnStopMonster();
  /// Places the death blast.
  void InitEffectDead();

  int HealthReduce() const { return m_healthReduce; }
  BodyState bodyState() const { return m_bodyState; }
  EyeState eyeState() const { return m_eyeState; }
  bool IsStopped() const { return m_stop; }

  int m_healthReduce = 0;
  int m_bulletDamage = 5;
  float m_bulletSpeed = 8;
  float m_timeShoot = 1;
  bool m_ignoreFlip = false;
  MoveDirection m_direction = MoveDirection::Right;

 protected:
  void OnCreate() override;
  void OnEnable() override;

  /// The muzzle bones, fired in this order at each attack event.
  virtual std::vector<std::string_view> MuzzleBones() const = 0;
  /// Whether the hubs' kill event reaches it now.
  virtual bool Killable() const { return CurrentHp() > 0; }

  bool m_stop = false;

 private:
  static constexpr float kStoppedCry = 0;     // units: the hubs' kill is all but silent
  static constexpr float kStoppedBlast = 50;  // units
  static constexpr float kHitMix = 0.1f;      // seconds
  static constexpr int kStartFrames = 2;
  static constexpr Vec2 kHelicopterLead{5, 0.8f};  // units ahead of and above a flying hero

  void OnPhysicsStep() override;
  void OnAnimComplete(TrackEntry& entry);
  void OnAnimEvent(TrackEntry& entry, const RigEvent& event);
  void Fight();
  void Shoot();
  void UpdateTargetDirection(const Object& target);
  bool Alive() const { return CurrentHp() > 0 && !m_stop; }
  Routine IDelayStart();
  Routine IWaitShoot(float duration);
  Routine OnDead(float time);

  float m_range = 5;
  float m_scaleEffectDead = 1;
  Ref<Rigidbody> m_rigidbody;
  Ref<Collider> m_collider;
  Ref<Collider> m_colliderRange;
  Ref<Object> m_body;
  Ref<Object> m_effectDead;
  Ref<Object> m_bullet;

  bool m_isInit = false;
  BodyState m_bodyState = BodyState::Idle;
  EyeState m_eyeState = EyeState::Known;
  ShooterSight m_sight;
  Vec2 m_baseScale;
  Ref<Object> m_targetObject;
  RoutineHandle m_corShoot;
  bool m_subscribed = false;
};

/// The acid tank: two nozzles, left then right.
class ObjectMonsterShooterAcid : public ObjectMonsterShooter {
 protected:
  std::vector<std::string_view> MuzzleBones() const override { return {"tt_3_1", "tp_3_1"}; }
};

/// The twin-barrelled gun: two barrels, left then right.
class ObjectMonsterShooterDoubleGun : public ObjectMonsterShooter {
 protected:
  std::vector<std::string_view> MuzzleBones() const override { return {"bone_fire_L", "bone_fire_R"}; }
};

/// The one-gun robot; a stopped robot ignores the hubs' kill.
class ObjectMonsterShooterRobot : public ObjectMonsterShooter {
 protected:
  std::vector<std::string_view> MuzzleBones() const override { return {"bone_fire"}; }
  bool Killable() const override { return CurrentHp() > 0 && !m_stop; }
};

/// A turret's body: the hero touching it loses the turret's contact damage.
class ObjectMonsterShooterBody : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_monster", m_monster); }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<ObjectMonsterShooter> m_monster;
};

class ObjectMonsterShooterAcidBody : public ObjectMonsterShooterBody {};
class ObjectMonsterShooterDoubleGunBody : public ObjectMonsterShooterBody {};
class ObjectMonsterShooterRobotBody : public ObjectMonsterShooterBody {};
