/*
 * Answers ray, cast and overlap queries against the Box2D world and forwards stepping to World.
 * Each query syncs the world first, gathers fixtures through a Box2D callback, filters them by
 * layer and maps them back to colliders. Tile grids get an extra point test, because their
 * outlines alone do not register a shape lying wholly inside. Overlap results are ordered by
 * collider id and free of duplicates, while ray hits are ordered by distance.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <optional>

#include "engine/physics/manifold.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/tile_collider.h"
#include "engine/physics/world.h"
#include "engine/scene/scene.h"

namespace {

/// How far an unlimited ray or cast reaches, in world units.
constexpr float kFarthest = 1e5f;
// A cast must be longer than this to sweep at all; the checks are written as !(length > kShortest)
// so that a NaN length is turned away too.
constexpr float kShortest = 1e-6f;
/// The thinnest box or circle a cast or overlap uses.
constexpr float kThinnest = 1e-3f;
/// How far back from a hit on a chain to look for the solid side.
constexpr float kInsideProbe = 1e-3f;

bool g_perFrame = false;

bool Wanted(const Collider& collider, LayerMask mask) { return mask.Has(collider.object().Layer()); }

// Sorting must come first, as std::unique drops only neighbouring duplicates, such as a collider
// found through two fixtures. The id order also makes front() repeatable.
std::vector<Collider*> Sorted(std::vector<Collider*> colliders) {
  std::ranges::sort(colliders, {}, &Collider::Id);
  colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
  return colliders;
}

class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(Vec2 origin, float length, LayerMask mask) : m_origin(origin), m_length(length), m_mask(mask) {}
  std::vector<RaycastHit> hits;

 private:
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider* collider = ColliderOf(fixture);
    // Returning 1 leaves the ray at full length, so every hit is gathered; returning `fraction`
    // would clip the ray there and lose farther ones.
    if (!Wanted(*collider, m_mask)) return 1;
    // Box2D's chains are two-sided to rays; a hit on one from the inside of the ground does not count.
    const Vec2 at = FromB2(point);
    const Vec2 way = (at - m_origin).Normalized();
    // Steps back towards the origin: a ray going right that hits at x = 5 probes x = 4.999. If
    // that point is inside the collider, the ray is on its way out.
    if (fixture->GetType() == b2Shape::e_chain && collider->OverlapPoint(at - way * kInsideProbe)) return 1;
    hits.push_back({collider, at, FromB2(normal), fraction * m_length});
    return 1;
  }

  Vec2 m_origin;
  float m_length;
  LayerMask m_mask;
};

/// The colliders whose fixtures overlap a shape placed in the world.
class OverlapCollector final : public b2QueryCallback {
 public:
  OverlapCollector(const b2Shape& shape, LayerMask mask) : m_shape(shape), m_mask(mask) {}

  std::vector<std::pair<Collider*, b2Fixture*>> Run() {
    b2AABB box;
    // The shape's own coordinates are already world coordinates, hence the identity transform here
    // and in the overlap test.
    m_shape.ComputeAABB(&box, b2Transform{b2Vec2_zero, b2Rot(0)}, 0);
    World::Get().QueryAABB(this, box);
    return std::move(m_found);
  }

 private:
  bool ReportFixture(b2Fixture* fixture) override {
    Collider* collider = ColliderOf(fixture);
    if (!Wanted(*collider, m_mask)) return true;
    const b2Transform identity{b2Vec2_zero, b2Rot(0)};
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      if (b2TestOverlap(&m_shape, 0, fixture->GetShape(), child, identity, fixture->GetBody()->GetTransform())) {
        m_found.emplace_back(collider, fixture);
        // One entry per fixture is enough, however many of its children overlap; a collider with
        // several fixtures can still appear more than once.
        break;
      }
    }
    return true;
  }

  const b2Shape& m_shape;
  LayerMask m_mask;
  std::vector<std::pair<Collider*, b2Fixture*>> m_found;
};

/// Ground is hollow: a shape whose centre lies inside a tile grid overlaps it too.
void AddTilesAt(Vec2 point, LayerMask mask, std::vector<Collider*>& found) {
  for (TileCollider* tiles : TileCollider::All()) {
    if (Wanted(*tiles, mask) && tiles->OverlapPoint(point)) found.push_back(tiles);
  }
}

std::vector<Collider*> Overlapping(const b2Shape& shape, Vec2 center, LayerMask mask) {
  World::Sync();
  std::vector<Collider*> found;
  for (const auto& [collider, fixture] : OverlapCollector(shape, mask).Run()) found.push_back(collider);
  AddTilesAt(center, mask, found);
  return Sorted(std::move(found));
}

b2PolygonShape Box(Vec2 center, Vec2 size, float degrees) {
  b2PolygonShape box;
  // SetAsBox takes half extents: a size of 2 by 0 becomes 1 by 0.001, which keeps the polygon from
  // being degenerate.
  box.SetAsBox(std::max(size.x / 2, kThinnest), std::max(size.y / 2, kThinnest), ToB2(center), Radians(degrees));
  // Drops the skin Box2D gives polygons, which would make the box reach slightly beyond its size.
  box.m_radius = 0;
  return box;
}

b2CircleShape Circle(Vec2 center, float radius) {
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = std::max(radius, kThinnest);
  return circle;
}

/// A cast that starts overlapping reports the first collider it overlaps, at a point of the overlap.
RaycastHit Cast(const b2Shape& shape, Vec2 center, Vec2 direction, float distance, LayerMask mask) {
  World::Sync();
  const Vec2 way = direction.Normalized();
  const b2Transform identity{b2Vec2_zero, b2Rot(0)};
  auto overlaps = OverlapCollector(shape, mask).Run();
  std::ranges::sort(overlaps, {}, [](const auto& found) { return found.first->Id(); });
  // Overlaps are settled before the length check below, so even a cast of zero length or direction
  // reports what it starts in. The lowest id wins.
  if (!overlaps.empty()) {
    const auto& [collider, fixture] = overlaps.front();
    // The centre stands as the hit point when Collide yields no contact points.
    RaycastHit hit{collider, center, -way, 0};
    b2WorldManifold manifold;
    int32 points = 0;
    if (Collide(shape, 0, identity, *fixture->GetShape(), 0, fixture->GetBody()->GetTransform(), manifold, points)) {
      hit.point = FromB2(manifold.points[0]);
    }
    return hit;
  }
  std::vector<Collider*> inside;
  AddTilesAt(center, mask, inside);
  if (!inside.empty()) return {Sorted(inside).front(), center, -way, 0};

  const float length = std::min(distance, kFarthest);
  if (way == Vec2{} || !(length > kShortest)) return {};
  const b2Vec2 translation = ToB2(way * length);
  b2AABB start;
  shape.ComputeAABB(&start, identity, 0);
  b2AABB end;
  shape.ComputeAABB(&end, b2Transform{translation, b2Rot(0)}, 0);
  // The box now spans the shape at both ends of the sweep, so the query reaches every fixture that
  // could lie on the way.
  start.Combine(end);

  struct Sweeper final : b2QueryCallback {
    const b2Shape* shape;
    b2Vec2 translation;
    LayerMask mask;
    float length;
    RaycastHit best;
    // Above any lambda a cast can return (at most 1), so the first hit is always taken.
    float bestLambda = 2;

    bool ReportFixture(b2Fixture* fixture) override {
      Collider* collider = ColliderOf(fixture);
      if (!Wanted(*collider, mask)) return true;
      for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        b2ShapeCastInput input;
        input.proxyA.Set(fixture->GetShape(), child);
        input.proxyB.Set(shape, 0);
        input.transformA = fixture->GetBody()->GetTransform();
        input.transformB = {b2Vec2_zero, b2Rot(0)};
        // The fixture is proxy A and stays put; the cast shape is proxy B and makes the whole
        // move, so lambda is the share of the way covered before contact.
        input.translationB = translation;
        b2ShapeCastOutput output;
        // On equal lambdas the hit found first stays.
        if (!b2ShapeCast(&output, &input) || output.lambda >= bestLambda) continue;
        bestLambda = output.lambda;
        const Vec2 normal = FromB2(output.normal);
        // The normal is flipped when it points along the motion: for a translation of (4, 0), (1,
        // 0) becomes (-1, 0). A lambda of 0.5 over a length of 4 gives a distance of 2.
        best = {collider, FromB2(output.point), Dot(normal, FromB2(translation)) > 0 ? -normal : normal,
                output.lambda * length};
      }
      return true;
    }
  } sweeper;
  sweeper.shape = &shape;
  sweeper.translation = translation;
  sweeper.mask = mask;
  sweeper.length = length;
  World::Get().QueryAABB(&sweeper, start);
  return sweeper.best;
}

/// Back to fixed steps whenever the scene changes.
void WatchScenes() {
  // The static initialiser runs once, so repeated calls add no further subscriptions; `owner` is
  // static too, so it outlives the call.
  static const bool watching = [] {
    static Tracked owner;
    Scene::changedEvent.Subscribe(&owner, [] { g_perFrame = false; });
    return true;
  }();
  (void)watching;
}

}  // namespace

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  std::vector<RaycastHit> hits = RaycastAll(origin, direction, distance, mask);
  return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  const Vec2 way = direction.Normalized();
  const float length = std::min(distance, kFarthest);
  // Normalizing a zero direction is expected to give a zero vector, which ends the query here
  // before Box2D sees a ray without length.
  if (way == Vec2{} || !(length > kShortest)) return {};
  World::Sync();
  RayCollector collector(origin, length, mask);
  World::Get().RayCast(&collector, ToB2(origin), ToB2(origin + way * length));
  // Box2D reports fixtures in no particular order, so the hits are sorted here; Raycast relies on
  // this when it takes the first.
  std::ranges::stable_sort(collector.hits, {}, &RaycastHit::distance);
  return std::move(collector.hits);
}

RaycastHit Physics::BoxCast(Vec2 center, Vec2 size, float degrees, Vec2 direction, float distance, LayerMask mask) {
  return Cast(Box(center, size, degrees), center, direction, distance, mask);
}

RaycastHit Physics::CircleCast(Vec2 center, float radius, Vec2 direction, float distance, LayerMask mask) {
  return Cast(Circle(center, radius), center, direction, distance, mask);
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask mask) {
  const std::vector<Collider*> all = OverlapPointAll(point, mask);
  // The first is the collider with the lowest id, not the nearest or topmost.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, LayerMask mask) {
  World::Sync();
  struct Finder final : b2QueryCallback {
    b2Vec2 point;
    LayerMask mask;
    std::vector<Collider*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      // TestPoint is false for edges and chains, which have no inside; AddTilesAt below covers the
      // tile grids.
      if (Wanted(*ColliderOf(fixture), mask) && fixture->TestPoint(point)) found.push_back(ColliderOf(fixture));
      return true;
    }
  } finder;
  finder.point = ToB2(point);
  finder.mask = mask;
  World::Get().QueryAABB(&finder, b2AABB{finder.point, finder.point});
  AddTilesAt(point, mask, finder.found);
  return Sorted(std::move(finder.found));
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  const std::vector<Collider*> all = OverlapCircleAll(center, radius, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
  return Overlapping(Circle(center, radius), center, mask);
}

std::vector<Collider*> Physics::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
  return Overlapping(Box(center, size, degrees), center, mask);
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) { World::SetIgnored(a, b, ignore); }

void Physics::SetSteppedPerFrame(bool perFrame) {
  // Subscribes before the mode is first set, so that the next scene change clears it.
  WatchScenes();
  g_perFrame = perFrame;
}

bool Physics::IsSteppedPerFrame() { return g_perFrame; }

void Physics::Step(float seconds) { World::Step(seconds); }

void Physics::Interpolate(float alpha) {
  // A transform written during the step (a portal's trigger moving the hero) teleports the body before drawing
  // blends between steps, which would otherwise overwrite it with the old place.
  World::Sync();
  for (Rigidbody* body : World::Bodies()) body->Interpolate(alpha);
}
