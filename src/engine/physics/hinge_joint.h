#pragma once

#include "engine/scene/component.h"

class b2RevoluteJoint;
class b2Joint;

/// Pins the object's body to another body, or to the world, at a point that both turn about.
class HingeJoint : public Component {
 public:
  void Describe(Fields& f) override {
    f("connectedBody", m_connected)("anchor", m_anchor)("useLimits", m_useLimits)("lowerAngle", m_lowerAngle)(
        "upperAngle", m_upperAngle)("useMotor", m_useMotor)("motorSpeed", m_motorSpeed)("maxMotorTorque", m_maxTorque);
  }

  /// Degrees, from the angle at which the hinge was made.
  float Angle() const;
  void SetLimits(bool use, float lower, float upper);

  // For the physics layer.

  /// Makes the hinges whose bodies are both there.
  static void ConnectAll();
  /// Box2D has destroyed the joint with one of its bodies.
  void Lost();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Apply();

  Ref<Object> m_connected;  // the object of the other body; none for the world
  Vec2 m_anchor;            // in the object's own space
  bool m_useLimits = false;
  float m_lowerAngle = 0;  // degrees
  float m_upperAngle = 0;
  bool m_useMotor = false;
  float m_motorSpeed = 0;  // degrees a second
  float m_maxTorque = 1000;

  b2RevoluteJoint* m_joint = nullptr;
};
