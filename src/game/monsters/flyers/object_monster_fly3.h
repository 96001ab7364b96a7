#pragma once

#include <vector>

#include "game/combat/object_base.h"
#include "game/monsters/flyers/flyer_path.h"
#include "game/monsters/flyers/flyer_shoot_loop.h"

/// What the twin shooting flyers share: they patrol their path and fire one shot along their facing at the "attack"
/// event of each attack, `m_timeShoot` seconds of flying apart; touching them hurts.
class ShootingPathFlyer : public ObjectBase {
 public:
  void Describe(Fields& f) override;

  void Dead() override;
  void DOSlowSpeed() override;
  void DoResumeSpeed() override;
  void Shoot();
  bool IsDead() const { return m_dead; }
  const std::vector<Vec2>& GetPath() const { return m_path; }
  void UpdatePath(Vec2 value, int index) { m_path.at(static_cast<std::size_t>(index)) = value; }
  const FlyerPath& path() const { return m_flight; }

  std::vector<Vec2> m_path;
  float m_moveTime = 4;
  int m_healthReduce = 20;
  float m_bulletSpeed = 5;
  float m_timeShoot = 2;  // seconds of flying between attacks; none at 0
  int m_damage = 20;
  bool m_ignoreFlip = false;
  int m_direction = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  /// A death's extra, before the body goes.
  virtual void DropExtra() {}

 private:
  static constexpr float kHitSlowdown = 0.5f;
  static constexpr int kStartFrames = 2;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  Routine IDelayStart();

  float m_scaleEffectDead = 1;
  Ref<Object> m_body;
  Ref<Object> m_effectDead;
  Ref<Object> m_bullet;
  Ref<Object> m_dropCoinMonster;
  bool m_dead = false;
  FlyerPath m_flight;
  FlyerShootLoop m_shootLoop{*this, [this] { return m_dead; }, [this] { Shoot(); }};
};

/// The shooting flyer that may carry an item: its dummy lets the item go when it dies.
class ObjectMonsterFly3 : public ShootingPathFlyer {
 public:
  void Describe(Fields& f) override;

 protected:
  void DropExtra() override;

 private:
  Ref<Object> m_objectDummy;
};

/// The shooting flyer's twin, with nothing to carry.
class ObjectMonsterFly4 : public ShootingPathFlyer {};

/// On a child of the item-carrying flyer: it only knows its owner.
class ObjectMonsterFly3Child : public Component {
 public:
  Ref<ObjectMonsterFly3> m_monster;

 private:
  void OnCreate() override;
};
