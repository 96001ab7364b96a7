#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

/// What a ray or a cast met.
struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;
  /// The surface's normal, towards the caster.
  Vec2 normal;
  /// World units along the way; 0 for a cast that starts overlapping.
  float distance = 0;

  explicit operator bool() const { return collider != nullptr; }
};

/// Queries of the world, and how it steps. Every query sees this frame's transform changes without a step, and
/// triggers as well as solid colliders.
class Physics {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  /// A ray that starts inside a collider misses it; a zero-length ray or direction meets nothing.
  static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                            LayerMask mask = LayerMask::All());
  /// Nearest first.
  static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                            LayerMask mask = LayerMask::All());
  /// Sweeps a box turned by `degrees`. One that starts overlapping reports that collider at distance 0, with a point
  /// inside the overlap and the normal against the direction.
  static RaycastHit BoxCast(Vec2 center, Vec2 size, float degrees, Vec2 direction, float distance,
                            LayerMask mask = LayerMask::All());
  static RaycastHit CircleCast(Vec2 center, float radius, Vec2 direction, float distance,
                               LayerMask mask = LayerMask::All());

  static Collider* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::All());
  static std::vector<Collider*> OverlapPointAll(Vec2 point, LayerMask mask = LayerMask::All());
  static Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::All());
  static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::All());
  static std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask = LayerMask::All());

  /// The two colliders pass through each other and stop reporting contacts until this is undone.
  static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);

  /// Steps once a frame, by the frame's time, instead of in fixed steps; back to fixed steps at a scene change.
  static void SetSteppedPerFrame(bool perFrame);
  static bool IsSteppedPerFrame();

  // For the main loop.

  /// Simulates `seconds`, then reports the contacts.
  static void Step(float seconds);
  /// Places interpolating bodies for drawing, `alpha` of the way from their previous step to their latest.
  static void Interpolate(float alpha);
};
