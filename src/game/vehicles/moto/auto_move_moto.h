#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

/// The motorbike's own drive: every physics step it sets the body's horizontal velocity to the drive speed, leaving
/// the vertical velocity to gravity and jumps. It starts stopped.
class AutoMoveMoto : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_rigidBody", m_rigidBody)("m_velocityX", m_velocityX); }

  /// World units a second.
  void UpdateVelocity(float velocity) { m_velocityX = velocity; }
  void StopMove();
  void ResumeMove() { m_stop = false; }

  bool IsStopped() const { return m_stop; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  Ref<Rigidbody> m_rigidBody;
  float m_velocityX = 0;
  bool m_stop = true;
  Vec2 m_velocity;
};
