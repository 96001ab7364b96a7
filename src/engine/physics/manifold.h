#pragma once

#include <box2d/box2d.h>

/// The contact points of two shapes' children, and the normal from the first to the second; false if they do not
/// touch. Two edges never do.
bool Collide(const b2Shape& a, int32 childA, const b2Transform& placeA, const b2Shape& b, int32 childB,
             const b2Transform& placeB, b2WorldManifold& manifold, int32& points);
