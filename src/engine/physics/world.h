#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

class Collider;
class Component;
class Object;
class Rigidbody;

// The physics layer's own plumbing between the components and Box2D. The game goes through `Physics`, `Rigidbody`
// and the colliders.

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

/// What a fixture's `userData.pointer` holds.
inline Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// The position and angle of an object, as a body carries it.
struct BodyPose {
  Vec2 position;
  float degrees = 0;

  bool IsNear(const BodyPose& other) const;
};

class World {
 public:
  static b2World& Get();
  /// A static body at the origin, for joints that hold on to the world.
  static b2Body& Ground();

  /// Brings Box2D up to this frame's transforms and settings; cheap when nothing has changed.
  static void Sync();
  static void Step(float seconds);

  static void Enlist(Rigidbody& body);
  static void Delist(Rigidbody& body);
  static const std::vector<Rigidbody*>& Bodies();
  /// The component's placement has changed and must reach Box2D before the next query or step.
  static void MarkMoved(Component& component);
  /// The collider's fixtures must be made again.
  static void MarkChanged(Collider& collider);
  /// Every collider at or below `object` may now belong to another body.
  static void MarkBodiesChanged(Object& object);

  /// Each pair of colliders that should not touch, by their ids.
  static bool IsIgnored(const Collider& a, const Collider& b);
  static void SetIgnored(const Collider& a, const Collider& b, bool ignored);
  /// Whether two colliders may touch at all: layers, the ignored pairs, one body.
  static bool MayTouch(const Collider& a, const Collider& b);

  static BodyPose PoseOf(const Object& object);
};
