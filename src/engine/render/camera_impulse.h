#pragma once

#include <vector>

#include "engine/scene/component.h"

/// A source of camera shakes. Each `Emit` starts an impulse that moves the live view for `duration` game seconds
/// and then leaves it where it was. Impulses from every source add up.
class CameraImpulse : public Component {
 public:
  enum class Shape {
    /// A quick shudder that dies away.
    Explosion,
    /// An even tremble that fades in and out.
    Rumble,
    /// One push and back, without shaking.
    Bump,
    /// `curve` gives the displacement along `direction` over the duration.
    Curve,
  };

  void Describe(Fields& f) override {
    f("duration", m_duration)("shape", m_shape)("curve", m_curve)("force", m_force)("direction", m_direction);
  }

  void Emit() { Emit(m_force); }
  void Emit(float force);

  void SetDuration(float seconds) { m_duration = seconds; }
  void SetShape(Shape shape) { m_shape = shape; }
  /// Points (time from 0 to 1, displacement at force 1), joined by straight lines.
  void SetCurve(std::vector<Vec2> curve) { m_curve = std::move(curve); }

  /// Ends every running impulse, from every source.
  static void ResetAll();
  static int Running();
  /// Where the running impulses push the view now, in world units.
  static Vec2 Displacement();

 private:
  float m_duration = 0.2f;  // game seconds
  Shape m_shape = Shape::Explosion;
  std::vector<Vec2> m_curve;
  float m_force = 1;
  Vec2 m_direction{0, 0.25f};  // world units at force 1
};
