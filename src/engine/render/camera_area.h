#pragma once

#include <vector>

#include "engine/scene/component.h"

/// A region that a confined view must stay inside: a box, or a convex polygon, in its object's space. A level's
/// camera borders are objects with one of these.
class CameraArea : public Component {
 public:
  void Describe(Fields& f) override { f("box", m_box)("points", m_points); }
  void Verify(FieldReader& report) override;

  /// Without points, the box is the area.
  bool IsBox() const { return m_points.size() < kTriangle; }
  /// The corners in world space, counter-clockwise.
  std::vector<Vec2> Outline() const;
  /// The box around the area in world space.
  Bounds WorldBounds() const;

  void SetBox(const Bounds& box) {
    m_box = box;
    m_points.clear();
  }
  void SetPoints(std::vector<Vec2> points) { m_points = std::move(points); }

 private:
  static constexpr std::size_t kTriangle = 3;

  Bounds m_box{{-1, -1}, {1, 1}};
  std::vector<Vec2> m_points;
};
