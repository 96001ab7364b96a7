#pragma once

#include "engine/physics/collider.h"

/// Under an uneven scale, the circle takes the larger one.
class CircleCollider : public Collider {
 public:
  void Describe(Fields& f) override {
    Collider::Describe(f);
    f("radius", m_radius);
  }
  float Radius() const { return m_radius; }
  void SetRadius(float radius) {
    m_radius = radius;
    Reshape();
  }
  void MakeShapes(Shapes& shapes) const override { shapes.Circle({}, m_radius); }

 private:
  float m_radius = 0.5f;
};
