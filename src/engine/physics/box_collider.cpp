/*
 * Makes a rectangle centred on the origin, its corners starting at the lower left.
 */
#include "engine/physics/box_collider.h"

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::MakeShapes(Shapes& shapes) const {
  const Vec2 half = Size() / 2;
  shapes.Polygon({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}
