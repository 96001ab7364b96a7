/*
 * Computes the world contact points and normal of two shape children directly, without a
 * b2Contact. Collide puts the pair in the order Box2D's functions expect, CollideOrdered picks the
 * function for the two kinds, and Collide then turns the local manifold into a world one in the
 * caller's order.
 */
#include "engine/physics/manifold.h"

#include <utility>

namespace {

/// Box2D's collide functions take the lower kind first.
int Rank(const b2Shape& shape) {
  switch (shape.GetType()) {
    case b2Shape::e_edge:
    case b2Shape::e_chain:
      return 0;
    case b2Shape::e_polygon:
      return 1;
    default:
      return 2;
  }
}

bool CollideOrdered(const b2Shape& a, int32 childA, const b2Transform& placeA, const b2Shape& b,
                    const b2Transform& placeB, b2Manifold& manifold) {
  // Holds the chain's child as a plain edge, since Box2D has no collide function for chains;
  // `first` may point here, so it must live as long.
  b2EdgeShape edge;
  const b2Shape* first = &a;
  if (a.GetType() == b2Shape::e_chain) {
    static_cast<const b2ChainShape&>(a).GetChildEdge(&edge, childA);
    first = &edge;
  }
  if (first->GetType() == b2Shape::e_edge) {
    const auto& line = static_cast<const b2EdgeShape&>(*first);
    if (b.GetType() == b2Shape::e_polygon) {
      b2CollideEdgeAndPolygon(&manifold, &line, placeA, &static_cast<const b2PolygonShape&>(b), placeB);
    } else if (b.GetType() == b2Shape::e_circle) {
      b2CollideEdgeAndCircle(&manifold, &line, placeA, &static_cast<const b2CircleShape&>(b), placeB);
    }
  } else if (first->GetType() == b2Shape::e_polygon) {
    const auto& polygon = static_cast<const b2PolygonShape&>(*first);
    if (b.GetType() == b2Shape::e_polygon) {
      b2CollidePolygons(&manifold, &polygon, placeA, &static_cast<const b2PolygonShape&>(b), placeB);
    } else {
      b2CollidePolygonAndCircle(&manifold, &polygon, placeA, &static_cast<const b2CircleShape&>(b), placeB);
    }
  } else {
    b2CollideCircles(&manifold, &static_cast<const b2CircleShape&>(*first), placeA,
                     &static_cast<const b2CircleShape&>(b), placeB);
  }
  return manifold.pointCount > 0;
}

}  // namespace

bool Collide(const b2Shape& a, int32 childA, const b2Transform& placeA, const b2Shape& b, int32 childB,
             const b2Transform& placeB, b2WorldManifold& manifold, int32& points) {
  if (Rank(a) == 0 && Rank(b) == 0) return false;
  // A circle (2) given before a polygon (1) is swapped; equal ranks keep their order.
  const bool swapped = Rank(a) > Rank(b);
  b2Manifold local;
  local.pointCount = 0;
  b2EdgeShape edge;
  const b2Shape* second = swapped ? &a : &b;
  const int32 secondChild = swapped ? childA : childB;
  if (second->GetType() == b2Shape::e_chain) {
    static_cast<const b2ChainShape*>(second)->GetChildEdge(&edge, secondChild);
    second = &edge;
  }
  const bool touching = swapped ? CollideOrdered(b, childB, placeB, *second, placeA, local)
                                : CollideOrdered(a, childA, placeA, *second, placeB, local);
  if (!touching) return false;
  const b2Shape& first = swapped ? b : a;
  // The local manifold is expressed in the frames of the ordered shapes, so transforms and radii
  // must follow the same order as the collide call.
  manifold.Initialize(&local, swapped ? placeB : placeA, first.m_radius, swapped ? placeA : placeB, second->m_radius);
  // After a swap the normal runs from b to a; negating it restores the promised direction from a
  // to b.
  if (swapped) manifold.normal = -manifold.normal;
  points = local.pointCount;
  return true;
}
