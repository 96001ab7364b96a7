/*
 * Turns a collider's shape into Box2D fixtures and keeps them in step with its object. Changes of
 * shape, parent or placement only mark the collider in World; Rebuild then finds the body above,
 * works out the placement relative to it and, if needed, replaces the fixtures by running
 * MakeShapes through a Placer. Without a live body above, the collider owns a static one.
 * GetBounds and OverlapPoint sync World before they read the fixtures.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"

namespace {

constexpr float kDensity = 1;  // the body's mass is set explicitly; this only shares it out
/// Smaller shapes are dropped: Box2D cannot make them.
constexpr float kSmallestArea = 1e-4f;
constexpr float kSmallestRadius = 1e-4f;

// The tolerance absorbs the rounding of the matrix products in Rebuild, which would otherwise
// remake fixtures that have not really moved.
bool IsNear(const Affine& a, const Affine& b) {
  const auto near = [](Vec2 u, Vec2 v) { return std::abs(u.x - v.x) <= kEpsilon && std::abs(u.y - v.y) <= kEpsilon; };
  return near(a.xAxis, b.xAxis) && near(a.yAxis, b.yAxis) && near(a.origin, b.origin);
}

/// Drops points of a closed outline that Box2D would weld, the last one against the first too.
std::vector<b2Vec2> Welded(const std::vector<b2Vec2>& points) {
  std::vector<b2Vec2> kept;
  for (const b2Vec2& point : points) {
    // Measured from the last point kept, not the last one seen, so a run of tiny steps counts once
    // it adds up.
    if (kept.empty() || b2DistanceSquared(kept.back(), point) > b2_linearSlop * b2_linearSlop) kept.push_back(point);
  }
  while (kept.size() > 1 && b2DistanceSquared(kept.back(), kept.front()) <= b2_linearSlop * b2_linearSlop) {
    kept.pop_back();
  }
  return kept;
}

// The signed area, positive when counter-clockwise. The modulo joins the last point to the first:
// the unit square from (0, 0) sums to 0 + 1 + 1 + 0 = 2, so its area is 1.
float Area(const std::vector<b2Vec2>& points) {
  float twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) twice += b2Cross(points[i], points[(i + 1) % points.size()]);
  return twice / 2;
}

/// Puts shapes on the holder, through the collider's placement relative to it.
class Placer final : public Collider::Shapes {
 public:
  Placer(Collider& collider, b2Body& holder, const Affine& toHolder, std::vector<b2Fixture*>& fixtures)
      : m_collider(collider), m_holder(holder), m_place(toHolder), m_fixtures(fixtures) {}

  void Polygon(const std::vector<Vec2>& points) override {
    std::vector<b2Vec2> placed = Welded(Place(points));
    // Counted after welding, which can leave fewer than three points of a longer outline.
    if (placed.size() < 3 || placed.size() > b2_maxPolygonVertices || std::abs(Area(placed)) < kSmallestArea) return;
    b2PolygonShape shape;
    shape.Set(placed.data(), static_cast<int32>(placed.size()));
    Add(shape);
  }

  void Circle(Vec2 center, float radius) override {
    b2CircleShape shape;
    shape.m_p = ToB2(m_place.Point(center));
    // A circle stays a circle under an uneven scale: radius 0.5 scaled by 2 and 3 becomes 1.5.
    shape.m_radius = radius * std::max(m_place.xAxis.Length(), m_place.yAxis.Length());
    if (shape.m_radius >= kSmallestRadius) Add(shape);
  }

  void Loop(const std::vector<Vec2>& points) override {
    const std::vector<b2Vec2> placed = Welded(Place(points));
    if (placed.size() < 3 || std::abs(Area(placed)) < kSmallestArea) return;
    b2ChainShape shape;
    shape.CreateLoop(placed.data(), static_cast<int32>(placed.size()));
    Add(shape);
  }

 private:
  // A mirror turns the winding round, and Box2D wants it counter-clockwise.
  std::vector<b2Vec2> Place(const std::vector<Vec2>& points) const {
    std::vector<b2Vec2> placed;
    for (const Vec2 point : points) placed.push_back(ToB2(m_place.Point(point)));
    if (m_place.IsMirrored()) std::ranges::reverse(placed);
    return placed;
  }

  void Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = kDensity;
    def.friction = m_collider.Friction();
    def.restitution = m_collider.Bounciness();
    def.isSensor = m_collider.IsTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&m_collider);
    // Box2D copies the shape, so the caller's local one may go out of scope afterwards.
    m_fixtures.push_back(m_holder.CreateFixture(&def));
  }

  Collider& m_collider;
  b2Body& m_holder;
  Affine m_place;
  std::vector<b2Fixture*>& m_fixtures;
};

// A Rigidbody without a Box2D body is passed over and the search goes on upwards; null makes the
// collider static.
Rigidbody* BodyAbove(Object& object) {
  for (Object* at = &object; at; at = at->Parent()) {
    if (auto* body = at->Get<Rigidbody>(); body && body->Handle()) return body;
  }
  return nullptr;
}

}  // namespace

void Collider::Describe(Fields& f) {
  f("trigger", m_trigger)("offset", m_offset)("friction", m_friction)("bounciness", m_bounciness);
}

void Collider::SetTrigger(bool trigger) {
  m_trigger = trigger;
  for (b2Fixture* fixture : m_fixtures) {
    fixture->SetSensor(trigger);
    // Makes Box2D filter the existing contacts again and look for new pairs.
    fixture->Refilter();
  }
}

void Collider::SetOffset(Vec2 offset) {
  if (offset == m_offset) return;
  m_offset = offset;
  Reshape();
}

void Collider::SetFriction(float friction) {
  m_friction = friction;
  for (b2Fixture* fixture : m_fixtures) fixture->SetFriction(friction);
  if (!m_holder) return;
  // A contact keeps the friction mixed when it was made, so existing ones must be reset. The list
  // covers the whole holder, which other colliders may share, hence the test below.
  for (b2ContactEdge* edge = m_holder->GetContactList(); edge; edge = edge->next) {
    if (ColliderOf(edge->contact->GetFixtureA()) == this || ColliderOf(edge->contact->GetFixtureB()) == this) {
      edge->contact->ResetFriction();
    }
  }
}

Rigidbody* Collider::Body() const { return m_body; }

Bounds Collider::GetBounds() const {
  World::Sync();
  if (m_fixtures.empty()) return {Position(), Position()};
  std::optional<Bounds> bounds;
  for (b2Fixture* fixture : m_fixtures) {
    const b2Shape& shape = *fixture->GetShape();
    // Box2D pads polygons and edges with a skin; the bounds are of the shape itself.
    const float skin = shape.GetType() == b2Shape::e_circle ? 0 : shape.m_radius;
    // A chain has one child for each edge; polygons and circles have a single child.
    for (int32 child = 0; child < shape.GetChildCount(); ++child) {
      b2AABB box;
      shape.ComputeAABB(&box, m_holder->GetTransform(), child);
      const Bounds part{FromB2(box.lowerBound) + Vec2{skin, skin}, FromB2(box.upperBound) - Vec2{skin, skin}};
      if (!bounds) {
        bounds = part;
      } else {
        bounds->Include(part.min);
        bounds->Include(part.max);
      }
    }
  }
  return *bounds;
}

bool Collider::OverlapPoint(Vec2 point) const {
  World::Sync();
  // Box2D's point test is false for any chain, so a collider made of a loop needs its own
  // override.
  return std::ranges::any_of(m_fixtures, [point](b2Fixture* fixture) { return fixture->TestPoint(ToB2(point)); });
}

std::vector<ContactPoint> Collider::GetContacts() const { return Contacts::Of(*this); }

bool Collider::IsTouching(const Collider& other) const { return Contacts::Touching(*this, other); }

void Collider::Reshape() {
  if (IsAwake()) World::MarkChanged(*this);
}

void Collider::Rebuild(bool force) {
  Rigidbody* body = BodyAbove(object());
  // The frame has a position and an angle but no scale, as a Box2D body has none; scale ends up in
  // the fixtures' points.
  const BodyPose frame = World::PoseOf(body ? body->object() : object());
  // Applied from right to left: offset, object to world, world to holder. For an unrotated static
  // collider at (5, 0) with scale 2 and offset (1, 0), the shape's centre goes to (7, 0) in the
  // world and (2, 0) on the holder.
  const Affine toHolder =
      Affine::From(frame.position, frame.degrees).Inverse() * object().World() * Affine::From(m_offset);
  if (!force && body == m_body && m_holder && IsNear(toHolder, m_toHolder)) {
    const BodyPose held{FromB2(m_holder->GetPosition()), Degrees(m_holder->GetAngle())};
    // When a static collider moves, its frame moves along and the relative placement stays the
    // same, so moving its own body is enough.
    if (m_ownBody && !held.IsNear(frame)) m_ownBody->SetTransform(ToB2(frame.position), Radians(frame.degrees));
    return;
  }

  // Must come before the fields are overwritten: it uses the old holder and body to remove the
  // fixtures and update the old body's mass.
  Detach();
  m_body = body;
  m_toHolder = toHolder;
  if (body) {
    m_holder = body->Handle();
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(frame.position);
    def.angle = Radians(frame.degrees);
    m_holder = m_ownBody = World::Get().CreateBody(&def);
  }
  Placer placer(*this, *m_holder, toHolder, m_fixtures);
  MakeShapes(placer);
  // Comes last, once the new fixtures that share out the mass are in place.
  if (body) body->UpdateMass();
}

void Collider::Detach() {
  // Destroying a body destroys its fixtures too; on a shared body, only this collider's fixtures
  // may go.
  if (m_ownBody) {
    World::Get().DestroyBody(m_ownBody);
  } else if (m_holder) {
    for (b2Fixture* fixture : m_fixtures) m_holder->DestroyFixture(fixture);
  }
  Rigidbody* body = std::exchange(m_body, nullptr);
  m_fixtures.clear();
  m_holder = m_ownBody = nullptr;
  // Runs after the fields are cleared, so this collider no longer lists destroyed fixtures while
  // the mass is worked out.
  if (body && body->Handle()) body->UpdateMass();
}

void Collider::OnEnable() {
  World::MarkChanged(*this);
  Contacts::Enlist(*this);
}

void Collider::OnDisable() {
  Detach();
  Contacts::Forget(*this);
}

void Collider::OnMoved() { World::MarkMoved(*this); }

void Collider::OnReparented() { Reshape(); }

void Collider::OnLayerChanged() {
  for (b2Fixture* fixture : m_fixtures) fixture->Refilter();
}
