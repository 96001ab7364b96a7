#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/collider.h"

/// Finds which colliders touch after each step and tells their objects. Triggers are found by a pass of our own over
/// the broad phase, since Box2D's sensors miss static and kinematic pairs; so are solid kinematic colliders meeting
/// static ones. Solid contacts of dynamic bodies come from Box2D.
class Contacts {
 public:
  /// After a step: finds the touching pairs, then raises enter, stay and exit.
  static void Update();
  /// The collider takes part from the next step on.
  static void Enlist(Collider& collider);
  /// The collider is going away: its pairs end now, and both sides hear an exit.
  static void Forget(Collider& collider);
  static std::vector<ContactPoint> Of(const Collider& collider);
  static bool Touching(const Collider& a, const Collider& b);

  /// Both colliders' last contact, seen from `collider`: the normal points towards it.
  struct Pair {
    std::uint64_t first = 0;  // the lower id
    std::uint64_t second = 0;
    Ref<Collider> a;  // the one with the lower id
    Ref<Collider> b;
    bool trigger = false;
    /// Its enter has been raised, so its end is news.
    bool told = false;
    std::vector<Vec2> points;
    Vec2 normal;            // towards `a`
    Vec2 relativeVelocity;  // b's less a's

    /// A pair that turns from solid to trigger ends as one and begins as the other.
    auto Key() const { return std::tuple(first, second, trigger); }
  };

 private:
  enum class Phase { Enter, Stay, Exit };
  static void Raise(const Pair& pair, Phase phase);
  static void Tell(Collider& own, Collider& other, const Pair& pair, Phase phase);
};
