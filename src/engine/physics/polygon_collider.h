/*
 * Keeps the corner points that MakeShapes reads, and calls Reshape when SetPoints replaces them.
 */
#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// Any simple outline, convex or not, in either winding.
class PolygonCollider : public Collider {
 public:
  void Describe(Fields& f) override {
    Collider::Describe(f);
    f("points", m_points);
  }
  void Verify(FieldReader& report) override;
  const std::vector<Vec2>& Points() const { return m_points; }
  void SetPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    Reshape();
  }
  void MakeShapes(Shapes& shapes) const override;

 private:
  // A counter-clockwise triangle one unit wide and high, so a fresh collider already passes
  // Verify.
  std::vector<Vec2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
};
