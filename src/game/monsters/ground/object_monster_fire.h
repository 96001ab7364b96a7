#pragma once

#include "engine/physics/rigidbody.h"
#include "game/combat/object_base.h"

/// A stove that spits fireballs: it idles `m_timeShoot` seconds, then plays its attack and lets a fireball go at the
/// attack's "attack" event; while it attacks a hit takes health but does not interrupt it. Touching it hurts.
class ObjectMonsterFire : public ObjectBase {
 public:
  static constexpr std::string_view ANIM_IDLE = "idle";
  static constexpr std::string_view ANIM_ATTACK = "attack";
  static constexpr std::string_view ANIM_DEAD = "dead";
  static constexpr std::string_view EVENT_ATTACK = "attack";

  void Describe(Fields& f) override;
  void Dead() override;
  void Shoot();

  bool IsDead() const { return m_dead; }
  /// The contact damage; the relay on its flame reads it too.
  int healthReducee = 20;
  int m_damageBullet = 20;
  float m_bulletSpeed = 5;
  float m_timeShoot = 2;

 protected:
  void OnEnable() override;

 private:
  static constexpr int kStartFrames = 2;

  void OnTriggerEnter(Collider& other) override;
  void OnAnimEvent(TrackEntry& entry, const RigEvent& event);
  void OnAnimComplete(TrackEntry& entry);
  Routine IDelayStart();
  Routine ScheduleShoot();

  float m_scaleEffectDead = 1;
  Ref<Object> m_bullet;
  Ref<Object> m_effectDead;
  Ref<Object> m_body;
  Ref<Rigidbody> m_rigidbody;
  Ref<Object> m_dropCoinMonster;
  bool m_dead = false;
  bool m_subscribed = false;
};

/// A part of the fire monster on its own trigger (its flame): the hero touching it is hurt while the monster lives.
class ObjectMonsterFireChild : public Component {
 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<ObjectMonsterFire> m_monster;
};
