/*
 * Turns an area's box or points into a world-space outline that runs counter-clockwise even when
 * the object is mirrored, and checks the stored shape. WorldBounds is built on Outline, so both
 * follow the same corners.
 */
#include "engine/render/camera_area.h"

#include <algorithm>

REGISTER_COMPONENT(CameraArea);

namespace {

float TwiceArea(const std::vector<Vec2>& points) {
  float area = 0;
  // Positive for counter-clockwise points, negative for clockwise ones: a unit square gives 2 or
  // -2. The modulo joins the last point to the first.
  for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  return area;
}

}  // namespace

std::vector<Vec2> CameraArea::Outline() const {
  const Affine& world = object().World();
  std::vector<Vec2> outline;
  if (IsBox()) {
    for (const Vec2 corner : {m_box.min, Vec2{m_box.max.x, m_box.min.y}, m_box.max, Vec2{m_box.min.x, m_box.max.y}}) {
      outline.push_back(world.Point(corner));
    }
  } else {
    for (const Vec2 point : m_points) outline.push_back(world.Point(point));
  }
  // A mirrored object, or points given clockwise.
  if (TwiceArea(outline) < 0) std::ranges::reverse(outline);
  return outline;
}

Bounds CameraArea::WorldBounds() const {
  const std::vector<Vec2> outline = Outline();
  // A first corner exists: a box gives four, and points count only from three up.
  Bounds bounds{outline.front(), outline.front()};
  for (const Vec2 point : outline) bounds.Include(point);
  return bounds;
}

void CameraArea::Verify(FieldReader& report) {
  if (IsBox()) {
    if (m_box.min.x >= m_box.max.x || m_box.min.y >= m_box.max.y) report.Fail("the box has no area");
    return;
  }
  const float turn = Sign(TwiceArea(m_points));
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    const Vec2 a = m_points[i];
    const Vec2 b = m_points[(i + 1) % m_points.size()];
    const Vec2 c = m_points[(i + 2) % m_points.size()];
    // Multiplying by the overall turn accepts either direction; points in a straight run give 0
    // and pass.
    if (Cross(b - a, c - b) * turn < 0) {
      report.Fail("the points must make a convex polygon");
      return;
    }
  }
}
