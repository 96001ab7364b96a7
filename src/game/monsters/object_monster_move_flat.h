#pragma once

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "game/combat/object_base.h"
#include "game/monsters/move_direction.h"

/// A walker that patrols its platform, turning at walls and at ledges, and hurts the player it bumps into. It also
/// answers the clone messages, so it can split when it dies or be summoned in copies. The summoning walker builds on
/// it.
class ObjectMonsterMoveFlat : public ObjectBase {
 public:
  void Describe(Fields& f) override;

  void Dead() override;
  void DOSlowSpeed() override;
  void DoResumeSpeed() override;
  /// Walks on at the present speed, keeping the vertical velocity.
  void Move();

  // Clone messages: the add-ons configure copies only through these.
  void InitPower(float ratio);
  void InitScale(Vec2 scale) { m_baseScale = scale; }
  void InitSpineScale(Vec2 scale) { baseSpineScale(scale); }
  void InitDirection(int direction);
  void InitAnimation(std::string name) { Run(IDelayStart(std::move(name))); }

  int m_healthReduce = 20;
  float m_speed = 5;  // units a second
  MoveDirection m_direction = MoveDirection::Right;

 protected:
  static constexpr float kStill = 1e-4f;  // units a second (or of scale) that count as none

  void OnCreate() override;
  /// Whether it stands where it is this step: no facing, no probes, no velocity.
  virtual bool HoldsStill() const { return false; }

  /// The scale it keeps, with the facing sign applied to x.
  Vec2 m_baseScale;

 private:
  static constexpr float kHitSlowdown = 0.5f;

  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  /// The entrance of a copy: it stands still and takes no hit reaction while `name` plays.
  Routine IDelayStart(std::string name);

  LayerMask m_wallLayer;
  float m_scaleEffectDead = 1;
  Ref<Rigidbody> m_rigidbody;
  Ref<BoxCollider> m_collider;
  Ref<Object> m_body;
  Ref<Object> m_effectDead;
  Ref<Object> m_dropCoinMonster;
  float m_baseSpeed = 0;
};
