#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/object_base.h"

/// The patrol and chase that both stick fighters share: they walk to and fro across `m_rangeMoveAuto` units centred
/// on their post at half their speed, run at the hero their follow box sees, and in their attack box stand and
/// attack in their own way. Touching one hurts.
class ObjectStick : public ObjectBase {
 public:
  enum class State { Idle = 0, Run = 1, Attack = 2, Hit = 3 };

  static constexpr std::string_view ANIM_IDLE = "idle";
  static constexpr std::string_view ANIM_RUN = "run";
  static constexpr std::string_view ANIM_HIT = "hit";

  void Describe(Fields& f) override;

  void Dead() override;
  void DOSlowSpeed() override;
  void DoResumeSpeed() override;

  /// Patrols again (or stands at its post).
  void Idle();
  /// Chases towards `direction` (1: right, -1: left), or only turns that way while attacking.
  void Move(int direction);
  /// The hero came into the attack box, on the `direction` side.
  virtual void EnterAttack(int direction) = 0;
  /// The hero left the attack box.
  virtual void LeaveAttack() = 0;

  State state() const { return m_state; }
  bool Alive() const { return m_currentHp > 0; }
  int HealthReduce() const { return m_healthReduce; }

  int m_healthReduce = 20;
  float m_moveSpeed = 5;
  float m_rangeMoveAuto = 10;

 protected:
  void OnCreate() override;
  void OnStart() override;

  virtual std::string_view WalkClip() const = 0;
  virtual std::string_view DeadClip() const = 0;
  virtual void OnAnimComplete(TrackEntry& entry) = 0;
  /// Its end after "dead" has begun: `length` is that clip's.
  virtual void AfterDeath(float length) = 0;

  void Face(int direction);
  /// Stands in place to attack: no sliding along x, no turning over.
  void Plant();
  Routine IFade(float time);

  Ref<Rigidbody> m_rigidbody;
  Ref<Collider> m_body;
  State m_state = State::Idle;
  int m_direction = 1;

 private:
  static constexpr float kPatrolShare = 0.5f;  // of the chase speed
  static constexpr float kSlowest = 0.01f;     // units a second below which it does not patrol
  static constexpr float kHitSlowdown = 0.5f;

  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;

  float m_rangeFollow = 5;
  float m_rangeAttack = 2;  // kept in the template format; the game does not use it
  Ref<Object> m_effectDead;
  Ref<Collider> m_boxFollow;  // kept in the template format; the game does not use it
  Ref<Collider> m_boxAttack;  // kept in the template format; the game does not use it
  Vec2 m_baseScale;
  Vec2 m_basePos;
  bool m_movingRight = true;
  float m_baseSpeed = 0;
};

/// The staff fighter: in its attack box it swings every `m_timeAttack` seconds; the staff hurts only from the
/// swing's "attack" event to the swing's end.
class ObjectStick1 : public ObjectStick {
 public:
  static constexpr std::string_view ANIM_ATTACK = "attack";
  static constexpr std::string_view ANIM_DEAD = "dead";
  static constexpr std::string_view EVENT_ATTACK = "attack";

  void Describe(Fields& f) override;
  void Attack(int direction);
  void EnterAttack(int direction) override { Attack(direction); }
  /// The swing cycle ends; a hit reaction under way goes on to its end.
  void LeaveAttack() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  std::string_view WalkClip() const override { return ANIM_RUN; }
  std::string_view DeadClip() const override { return ANIM_DEAD; }
  void OnAnimComplete(TrackEntry& entry) override;
  void AfterDeath(float length) override;

 private:
  void OnEvent(TrackEntry& entry, const RigEvent& event);
  Routine ScheduleAttack();

  float m_timeAttack = 2;
  Ref<Collider> m_boundingBoxFollower;
  RoutineHandle m_swing;
};

/// The gunner: in its attack box it fires bursts of `m_multipleBullet` fireballs, one a "fight_1_mix", then rests
/// `m_timeShoot` seconds.
class ObjectStick2 : public ObjectStick {
 public:
  static constexpr std::string_view ANIM_ATTACK = "fight_1_mix";
  static constexpr std::string_view ANIM_DEAD = "die";
  static constexpr std::string_view ANIM_WALK = "walk";

  void Describe(Fields& f) override;
  void Attack(int direction, bool automatic);
  void EnterAttack(int direction) override { Attack(direction, false); }
  /// A rest under way still ends as it would.
  void LeaveAttack() override;
  void Shoot();

  void DOSlowSpeed() override;

 protected:
  void OnStart() override;
  std::string_view WalkClip() const override { return ANIM_WALK; }
  std::string_view DeadClip() const override { return ANIM_DEAD; }
  void OnAnimComplete(TrackEntry& entry) override;
  void AfterDeath(float length) override;

 private:
  static constexpr float kFadeTime = 0.5f;  // seconds

  Routine ScheduleShoot();

  float m_bulletSpeed = 5;
  float m_timeShoot = 2;
  int m_multipleBullet = 1;
  std::string m_bulletName;
  Ref<Object> m_shootPoint;
  Ref<Object> m_bullet;
  int m_bulletCount = 0;
  bool m_canAttack = true;
  bool m_inRange = false;
};

/// The box in which a stick fighter sees the hero and runs at them.
class ObjectStickRange : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_monster", m_monster); }

 private:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<ObjectStick> m_monster;
};

/// The box in which a stick fighter attacks.
class ObjectStickAttackRange : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_monster", m_monster); }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<ObjectStick> m_monster;
};

/// The staff: the hero it meets while the fighter lives loses the fighter's contact damage.
class ObjectStick1Weapon : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_monster", m_monster); }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<ObjectStick1> m_monster;
};

class ObjectStick1Range : public ObjectStickRange {};
class ObjectStick2Range : public ObjectStickRange {};
class ObjectStick1AttackRange : public ObjectStickAttackRange {};
class ObjectStick2AttackRange : public ObjectStickAttackRange {};
