#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/physics/manifold.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"

namespace {

/// A trigger that moves further than this share of its size in a step is swept, so that it cannot skip a thin thing.
constexpr float kSweepShare = 0.5f;
/// Metres: how far apart two shapes' boxes may lie and the shapes still count as touching, well beyond what Box2D's
/// overlap and sweep tests allow.
constexpr float kTouch = b2_linearSlop;

std::vector<Collider*> g_colliders;
std::vector<Contacts::Pair> g_pairs;  // sorted by key

Contacts::Pair MakePair(Collider& a, Collider& b, bool trigger) {
  Contacts::Pair pair;
  Collider& low = a.Id() < b.Id() ? a : b;
  Collider& high = a.Id() < b.Id() ? b : a;
  pair.first = low.Id();
  pair.second = high.Id();
  pair.a = low;
  pair.b = high;
  pair.trigger = trigger;
  return pair;
}

Vec2 VelocityOf(const Collider& collider) {
  return collider.Holder() ? FromB2(collider.Holder()->GetLinearVelocity()) : Vec2{};
}

/// `normal` runs from `from` to the other collider.
void Fill(Contacts::Pair& pair, const Collider& from, const b2WorldManifold& manifold, int32 points) {
  for (int32 i = 0; i < points; ++i) pair.points.push_back(FromB2(manifold.points[i]));
  const Vec2 normal = FromB2(manifold.normal);
  pair.normal = pair.a.Get() == &from ? -normal : normal;
  pair.relativeVelocity = VelocityOf(*pair.b) - VelocityOf(*pair.a);
}

bool IsSource(const Collider& collider) {
  if (collider.Fixtures().empty() || !collider.Holder()->IsEnabled()) return false;
  return collider.IsTrigger() || (collider.Body() && collider.Body()->Type() == BodyType::Kinematic);
}

/// Our own pass over the broad phase for one collider that Box2D does not report.
class Finder final : public b2QueryCallback {
 public:
  Finder(Collider& source, std::vector<Contacts::Pair>& found) : m_source(source), m_found(found) {}

  void Search() {
    const b2Transform& now = m_source.Holder()->GetTransform();
    b2Transform before = now;
    if (const Rigidbody* body = m_source.Body(); body && m_source.IsTrigger()) {
      before.Set(ToB2(body->PoseBeforeStep().position), Radians(body->PoseBeforeStep().degrees));
    }
    for (b2Fixture* fixture : m_source.Fixtures()) {
      m_fixture = fixture;
      for (m_child = 0; m_child < fixture->GetShape()->GetChildCount(); ++m_child) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, now, m_child);
        b2AABB start;
        fixture->GetShape()->ComputeAABB(&start, before, m_child);
        const b2Vec2 size = box.upperBound - box.lowerBound;
        const float moved = (now.p - before.p).Length();
        m_swept = moved > kSweepShare * std::min(size.x, size.y);
        m_before = before;
        if (m_swept) box.Combine(start);
        // Whatever lies within a touch of this box: a shape that overlaps ours, or that ours sweeps through, has its
        // own box there.
        m_box = box;
        m_box.lowerBound -= b2Vec2(kTouch, kTouch);
        m_box.upperBound += b2Vec2(kTouch, kTouch);
        m_reported.clear();
        World::Get().QueryAABB(this, box);
      }
    }
  }

 private:
  bool ReportFixture(b2Fixture* fixture) override {
    // The broad phase reports a fixture once for each of its children whose box meets ours, and each report tests
    // every child: a fixture already tested is done with.
    if (std::ranges::find(m_reported, fixture) != m_reported.end()) return true;
    m_reported.push_back(fixture);
    Collider& other = *ColliderOf(fixture);
    if (!World::MayTouch(m_source, other)) return true;
    const bool trigger = m_source.IsTrigger() || other.IsTrigger();
    if (!trigger && other.Body() && other.Body()->Type() == BodyType::Dynamic) return true;  // Box2D's own

    const b2Shape& mine = *m_fixture->GetShape();
    const b2Shape& theirs = *fixture->GetShape();
    const b2Transform& place = m_source.Holder()->GetTransform();
    const b2Transform& otherPlace = fixture->GetBody()->GetTransform();
    for (int32 child = 0; child < theirs.GetChildCount(); ++child) {
      // The broad phase's box of a child holds all of it: one that misses ours cannot touch.
      if (!b2TestOverlap(fixture->GetAABB(child), m_box)) continue;
      if (!b2TestOverlap(&mine, m_child, &theirs, child, place, otherPlace) &&
          !(m_swept && Crossed(theirs, child, otherPlace))) {
        continue;
      }
      Contacts::Pair pair = MakePair(m_source, other, trigger);
      if (!trigger) {
        b2WorldManifold manifold;
        int32 points = 0;
        if (Collide(mine, m_child, place, theirs, child, otherPlace, manifold, points)) {
          Fill(pair, m_source, manifold, points);
        }
      }
      m_found.push_back(std::move(pair));
      return true;
    }
    return true;
  }

  bool Crossed(const b2Shape& theirs, int32 child, const b2Transform& otherPlace) const {
    b2ShapeCastInput input;
    input.proxyA.Set(&theirs, child);
    input.proxyB.Set(m_fixture->GetShape(), m_child);
    input.transformA = otherPlace;
    input.transformB = m_before;
    input.translationB = m_source.Holder()->GetTransform().p - m_before.p;
    b2ShapeCastOutput output;
    return b2ShapeCast(&output, &input);
  }

  Collider& m_source;
  std::vector<Contacts::Pair>& m_found;
  b2Fixture* m_fixture = nullptr;
  int32 m_child = 0;
  bool m_swept = false;
  b2Transform m_before;
  /// The query's box, grown by a touch.
  b2AABB m_box;
  /// The fixtures the query has reported so far.
  std::vector<b2Fixture*> m_reported;
};

std::vector<Contacts::Pair> FindPairs() {
  std::vector<Contacts::Pair> found;
  for (b2Contact* contact = World::Get().GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    Collider& a = *ColliderOf(contact->GetFixtureA());
    Collider& b = *ColliderOf(contact->GetFixtureB());
    Contacts::Pair pair = MakePair(a, b, false);
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Fill(pair, a, manifold, contact->GetManifold()->pointCount);
    found.push_back(std::move(pair));
  }
  for (Collider* collider : g_colliders) {
    if (IsSource(*collider)) Finder(*collider, found).Search();
  }
  // A pair can be found from both sides and through several fixtures; the first find stands.
  std::ranges::stable_sort(found, {}, &Contacts::Pair::Key);
  const auto [first, last] = std::ranges::unique(found, {}, &Contacts::Pair::Key);
  found.erase(first, last);
  return found;
}

std::vector<Contacts::Pair>::iterator Find(const Collider& a, const Collider& b, bool trigger) {
  const auto key = std::tuple(std::min(a.Id(), b.Id()), std::max(a.Id(), b.Id()), trigger);
  const auto at = std::ranges::lower_bound(g_pairs, key, {}, &Contacts::Pair::Key);
  return at != g_pairs.end() && at->Key() == key ? at : g_pairs.end();
}

}  // namespace

void Contacts::Enlist(Collider& collider) { g_colliders.push_back(&collider); }

void Contacts::Update() {
  std::vector<Pair> now = FindPairs();
  std::vector<std::pair<Pair, Phase>> news;
  auto old = g_pairs.begin();
  for (Pair& pair : now) {
    for (; old != g_pairs.end() && old->Key() < pair.Key(); ++old) news.emplace_back(*old, Phase::Exit);
    const bool known = old != g_pairs.end() && old->Key() == pair.Key();
    pair.told = known && old->told;
    news.emplace_back(pair, known ? Phase::Stay : Phase::Enter);
    if (known) ++old;
  }
  for (; old != g_pairs.end(); ++old) news.emplace_back(*old, Phase::Exit);
  g_pairs = std::move(now);
  for (const auto& [pair, phase] : news) Raise(pair, phase);
}

void Contacts::Forget(Collider& collider) {
  std::erase(g_colliders, &collider);
  std::vector<Pair> ended;
  std::erase_if(g_pairs, [&](const Pair& pair) {
    const bool mine = pair.first == collider.Id() || pair.second == collider.Id();
    if (mine) ended.push_back(pair);
    return mine;
  });
  for (Pair& pair : ended) {
    pair.points.clear();
    if (pair.told && pair.a && pair.b) {
      Tell(*pair.a, *pair.b, pair, Phase::Exit);
      Tell(*pair.b, *pair.a, pair, Phase::Exit);
    }
  }
}

std::vector<ContactPoint> Contacts::Of(const Collider& collider) {
  std::vector<ContactPoint> contacts;
  for (const Pair& pair : g_pairs) {
    const bool isA = pair.first == collider.Id();
    if (!isA && pair.second != collider.Id()) continue;
    Collider* other = isA ? pair.b.Get() : pair.a.Get();
    if (!other) continue;
    const Vec2 normal = isA ? pair.normal : -pair.normal;
    if (pair.points.empty()) contacts.push_back({const_cast<Collider*>(&collider), other, other->Position(), normal});
    for (const Vec2 point : pair.points) contacts.push_back({const_cast<Collider*>(&collider), other, point, normal});
  }
  return contacts;
}

bool Contacts::Touching(const Collider& a, const Collider& b) {
  return Find(a, b, false) != g_pairs.end() || Find(a, b, true) != g_pairs.end();
}

// A handler may have switched either collider off since the pairs were found; its exit has then been told.
void Contacts::Raise(const Pair& pair, Phase phase) {
  Collider* a = pair.a;
  Collider* b = pair.b;
  if (!a || !b || !a->IsAwake() || !b->IsAwake()) return;
  if (phase == Phase::Enter) {
    if (const auto known = Find(*a, *b, pair.trigger); known != g_pairs.end()) known->told = true;
  }
  Tell(*a, *b, pair, phase);
  if (a->IsAwake() && b->IsAwake()) Tell(*b, *a, pair, phase);
}

void Contacts::Tell(Collider& own, Collider& other, const Pair& pair, Phase phase) {
  Collision collision;
  if (!pair.trigger) {
    const bool isA = pair.a.Get() == &own;
    collision = {&own, &other, pair.points, isA ? pair.normal : -pair.normal,
                 isA ? pair.relativeVelocity : -pair.relativeVelocity};
  }
  const std::vector<Ref<Component>> listeners(own.object().Components().begin(), own.object().Components().end());
  const Ref<Collider> ownRef = own;
  const Ref<Collider> otherRef = other;
  for (Component* listener : listeners) {
    if (!listener || !ownRef || !otherRef) return;
    if (phase != Phase::Exit && (!own.IsAwake() || !other.IsAwake())) return;
    Guarded(listener, [&] {
      switch (phase) {
        case Phase::Enter:
          return pair.trigger ? listener->OnTriggerEnter(other) : listener->OnCollisionEnter(collision);
        case Phase::Stay:
          return pair.trigger ? listener->OnTriggerStay(other) : listener->OnCollisionStay(collision);
        case Phase::Exit:
          return pair.trigger ? listener->OnTriggerExit(other) : listener->OnCollisionExit(collision);
      }
    });
  }
}
