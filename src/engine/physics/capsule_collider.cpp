/*
 * Builds a capsule from a rectangle and two end circles, or from one circle if nothing is
 * straight.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::MakeShapes(Shapes& shapes) const {
  const bool upright = m_direction == CapsuleDirection::Vertical;
  const float radius = (upright ? Size().x : Size().y) / 2;
  // Half the straight part: an upright 0.5 by 1 gives radius 0.25 and 0.5 - 0.25 = 0.25.
  const float straight = std::max((upright ? Size().y : Size().x) / 2 - radius, 0.0f);
  const Vec2 along = upright ? kUp : kRight;
  const Vec2 across = upright ? kRight : kUp;
  if (straight > 0) {
    const Vec2 a = along * straight;
    const Vec2 b = across * radius;
    shapes.Polygon({-a - b, -a + b, a + b, a - b});
  }
  shapes.Circle(along * straight, radius);
  if (straight > 0) shapes.Circle(-along * straight, radius);
}
