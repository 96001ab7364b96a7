#pragma once

#include <vector>

#include "game/combat/object_base.h"
#include "game/monsters/flyers/flyer_path.h"
#include "game/monsters/flyers/flyer_shoot_loop.h"

/// A bomb-bellied flyer of the motorbike mode: it patrols its path, shooting in rounds, and hurts whoever touches
/// it, even while it dies. Only the motorbike hub reaches it.
class ObjectMonsterFlyHugBomb : public ObjectBase {
 public:
  static constexpr std::string_view ANIM_ATTACK = "attack";
  static constexpr std::string_view ANIM_FLY = "fly";
  static constexpr std::string_view ANIM_DEAD = "dead";

  void Describe(Fields& f) override;

  void Dead() override;
  void DOSlowSpeed() override;
  void DoResumeSpeed() override;
  void Shoot();
  void OnKillMonster();
  void OnStopMonster();
  bool IsDead() const { return m_dead; }
  bool IsStopped() const { return m_stop; }
  int HealthReduce() const { return m_healthReduce; }
  float m_distance() const { return FlyerPath::Length(m_path); }
  float m_moveTime() const { return m_distance() / m_moveSpeed; }
  const std::vector<Vec2>& GetPath() const { return m_path; }
  void UpdatePath(Vec2 value, int index) { m_path.at(static_cast<std::size_t>(index)) = value; }
  const FlyerPath& path() const { return m_flight; }

  std::vector<Vec2> m_path;
  float m_moveSpeed = 4;  // units a second along the path
  int m_healthReduce = 20;
  float m_bulletSpeed = 5;
  float m_timeShoot = 2;
  int m_damage = 20;
  bool m_ignoreFlip = false;
  int m_direction = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  static constexpr float kHitSlowdown = 0.5f;
  static constexpr int kStartFrames = 2;

  void OnStart() override { m_stop = false; }
  void OnEnable() override { Run(IDelayStart()); }
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  Routine IDelayStart();

  float m_scaleEffectDead = 1;
  Ref<Object> m_body;
  Ref<Object> m_effectDead;
  Ref<Object> m_bullet;
  bool m_stop = false;
  bool m_dead = false;
  FlyerPath m_flight;
  FlyerShootLoop m_shootLoop{*this, [this] { return m_dead; }, [this] { Shoot(); }};
};

/// On the bomb flyer's body: touching it hurts, alive or not.
class ObjectMonsterFlyHugBombBody : public Component {
 public:
  void Describe(Fields& f) override { f("m_monster", m_monster); }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<ObjectMonsterFlyHugBomb> m_monster;
};
