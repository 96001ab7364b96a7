#pragma once

#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

/// The simplest flyer: it patrols its path and hurts the player it touches. Shots pass through it; only a melee
/// weapon (a collider tagged "weapon") knocks it out of the air, and it explodes where it lands.
class ObjectMonsterFly1 : public Component {
 public:
  void Describe(Fields& f) override;

  /// Struck: it goes quiet and is thrown away from the weapon, `direction` -1 or 1.
  void Dead(int direction);
  bool IsDead() const { return m_dead; }
  void InitEffectBlood();
  const std::vector<Vec2>& GetPath() const { return m_path; }
  void UpdatePath(Vec2 value, int index) { m_path.at(static_cast<std::size_t>(index)) = value; }

  std::vector<Vec2> m_path;
  float m_moveTime = 4;  // seconds a pass
  int m_healthReduce = 20;

 private:
  static constexpr float kImpactHearing = 5;
  static constexpr float kBloodLife = 1;  // seconds
  static constexpr float kFallGravity = 5;
  static constexpr float kFallMass = 2;
  static constexpr Vec2 kKnock{1000, 1500};  // force; x away from the weapon

  void OnStart() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDead(TrackEntry& entry);

  Ref<Object> m_body;
  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_effectDead;
  Ref<Rigidbody> m_rigidbody;
  Ref<Object> m_effectBlood;
  bool m_dead = false;
  bool m_landed = false;
};

/// On a child of the simple flyer: it only knows its owner.
class ObjectMonsterFly1Child : public Component {
 public:
  Ref<ObjectMonsterFly1> m_monster;

 private:
  void OnCreate() override;
};
