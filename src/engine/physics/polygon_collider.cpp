/*
 * Turns a list of corner points into Box2D polygons. MakeShapes works on a copy, makes it run
 * counter-clockwise by its signed area, and then either passes it on whole or cuts triangles off
 * it until three corners remain. The convexity and inside tests rely on that winding, so the
 * reversal has to come first.
 */
#include "engine/physics/polygon_collider.h"

#include <algorithm>

REGISTER_COMPONENT(PolygonCollider);

namespace {

/// Box2D's largest polygon.
constexpr std::size_t kMostCorners = 8;

// Shoelace sum, positive for counter-clockwise: the corners (0,0), (1,0), (1,1), (0,1) give 2,
// twice the unit square's area.
float TwiceArea(const std::vector<Vec2>& points) {
  float twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) twice += Cross(points[i], points[(i + 1) % points.size()]);
  return twice;
}

bool IsConvex(const std::vector<Vec2>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % points.size()];
    const Vec2 c = points[(i + 2) % points.size()];
    if (Cross(b - a, c - b) < 0) return false;
  }
  return true;
}

bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

}  // namespace

void PolygonCollider::Verify(FieldReader& report) {
  if (m_points.size() < 3) report.Fail("a polygon needs at least 3 points");
}

// Counter-clockwise, a convex outline goes to Box2D whole; any other is cut into triangles by clipping ears.
void PolygonCollider::MakeShapes(Shapes& shapes) const {
  std::vector<Vec2> points = m_points;
  if (points.size() < 3) return;
  if (TwiceArea(points) < 0) std::ranges::reverse(points);
  if (points.size() <= kMostCorners && IsConvex(points)) return shapes.Polygon(points);

  while (points.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < points.size() && !clipped; ++i) {
      const Vec2 a = points[(i + points.size() - 1) % points.size()];
      const Vec2 b = points[i];
      const Vec2 c = points[(i + 1) % points.size()];
      if (Cross(b - a, c - b) <= 0) continue;
      // An ear must hold no other corner, or the triangle would cover ground outside the outline.
      // Points equal to a corner are left out, since Inside counts the border as inside.
      const bool empty = std::ranges::none_of(
          points, [&](Vec2 p) { return !(p == a) && !(p == b) && !(p == c) && Inside(p, a, b, c); });
      if (!empty) continue;
      shapes.Polygon({a, b, c});
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;  // not a simple outline
  }
  if (points.size() == 3) shapes.Polygon(points);
}
