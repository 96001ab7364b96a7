/*
 * Runs the one shared Box2D world in step with the scene. Changes are only marked when they
 * happen; Sync works the marks off, rebuilding colliders and moving bodies, and Step calls it
 * first so that the simulation starts from current transforms. Step then prepares the bodies,
 * advances Box2D, writes the results back to the objects and updates the contacts. Meanwhile Box2D
 * calls back into the filter and the listener, which decide what may touch and which one-way
 * contacts are let through.
 */
#include "engine/physics/world.h"

#include <algorithm>
#include <memory>
#include <set>
#include <unordered_set>

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/tile_collider.h"
#include "engine/scene/layers.h"

namespace {

constexpr float kAngleTolerance = 1e-4f;  // degrees
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// A contact with a one-way platform holds when the other collider is on its top side within about 45 degrees.
constexpr float kOneWayCosine = 0.7f;

/// Sensors are left to our own pass, which sees every pair.
class Filter : public b2ContactFilter {
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !a->IsSensor() && !b->IsSensor() && World::MayTouch(*ColliderOf(a), *ColliderOf(b));
  }
};

class Listener : public b2ContactListener {
 public:
  // Contacts switched off until they end. EndContact must remove them, because Box2D may reuse the
  // address for another contact.
  std::unordered_set<b2Contact*> passing;

 private:
  // A contact that begins from below or the side of a one-way platform stays off until it ends.
  void BeginContact(b2Contact* contact) override {
    const Collider* a = ColliderOf(contact->GetFixtureA());
    const Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a->IsOneWay() && !b->IsOneWay()) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 fromA = FromB2(manifold.normal);
    const Collider& platform = a->IsOneWay() ? *a : *b;
    // Box2D's normal points from A to B, so it is flipped when B is the platform. Measured against
    // the platform's up axis, a landing from above gives 1, a side hit 0 and a hit from below -1.
    const Vec2 outwards = a->IsOneWay() ? fromA : -fromA;
    if (Dot(outwards, platform.object().World().yAxis.Normalized()) < kOneWayCosine) passing.insert(contact);
  }
  void EndContact(b2Contact* contact) override { passing.erase(contact); }
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    // Box2D enables a contact again at each update, so this has to be repeated in every step.
    if (passing.contains(contact)) contact->SetEnabled(false);
  }
};

class Goodbye : public b2DestructionListener {
  void SayGoodbye(b2Joint* joint) override {
    // Reached when a joint goes down with one of its bodies, so that the hinge hears of it.
    if (auto* hinge = reinterpret_cast<HingeJoint*>(joint->GetUserData().pointer)) hinge->Lost();  // NOLINT
  }
  void SayGoodbye(b2Fixture*) override {}
};

struct State {
  b2World world{{0, -Rigidbody::kGravity}};
  Filter filter;
  Listener listener;
  Goodbye goodbye;
  b2Body* ground = nullptr;
  std::vector<Rigidbody*> bodies;
  std::vector<Ref<Component>> moved;
  std::vector<Ref<Collider>> changed;
  std::set<std::pair<std::uint64_t, std::uint64_t>> ignored;

  State() {
    world.SetContactFilter(&filter);
    world.SetContactListener(&listener);
    world.SetDestructionListener(&goodbye);
    b2BodyDef def;
    ground = world.CreateBody(&def);
  }
};

// Never destroyed: objects still in the scene at exit hold fixtures.
State& TheState() {
  static State& state = *new State;
  return state;
}

std::pair<std::uint64_t, std::uint64_t> KeyOf(const Collider& a, const Collider& b) {
  // Ordered by id, so ids 7 and 3 give (3, 7) whichever comes first.
  return std::minmax(a.Id(), b.Id());
}

int Depth(const Object& object) { return object.Parent() ? 1 + Depth(*object.Parent()) : 0; }

}  // namespace

bool BodyPose::IsNear(const BodyPose& other) const {
  return std::abs(position.x - other.position.x) <= kEpsilon && std::abs(position.y - other.position.y) <= kEpsilon &&
         std::abs(DeltaAngle(degrees, other.degrees)) <= kAngleTolerance;
}

b2World& World::Get() { return TheState().world; }

b2Body& World::Ground() { return *TheState().ground; }

void World::Sync() {
  State& state = TheState();
  // Working off one mark may set others, so this goes on until both lists are empty. Each list is
  // taken out before it is walked, so new marks don't disturb the loop.
  while (!state.changed.empty() || !state.moved.empty()) {
    for (Collider* collider : std::exchange(state.changed, {})) {
      if (collider && collider->IsAwake()) collider->Rebuild(true);
    }
    for (Component* component : std::exchange(state.moved, {})) {
      if (auto* body = dynamic_cast<Rigidbody*>(component)) {
        if (body->Handle()) body->Follow();
      } else if (auto* collider = dynamic_cast<Collider*>(component)) {
        if (collider->IsAwake()) collider->Rebuild(false);
      }
    }
  }
  // Comes last, when bodies stand where their objects are.
  HingeJoint::ConnectAll();
}

void World::Step(float seconds) {
  State& state = TheState();
  Sync();
  for (Rigidbody* body : state.bodies) {
    TileCollider::Lift(*body);
    body->BeforeStep(seconds);
  }
  state.world.Step(seconds, kVelocityIterations, kPositionIterations);
  // Velocities and frozen axes are settled for the whole list before WriteBack touches an object.
  for (Rigidbody* body : state.bodies) body->AfterStep();

  // Parents first, so that a carried body is written relative to where its parent has got to.
  std::vector<std::pair<int, Rigidbody*>> ordered;
  for (Rigidbody* body : state.bodies) ordered.emplace_back(Depth(body->object()), body);
  // A stable sort leaves bodies of equal depth in the order they were enlisted.
  std::ranges::stable_sort(ordered, {}, &std::pair<int, Rigidbody*>::first);
  for (const auto& [depth, body] : ordered) body->WriteBack();
  Contacts::Update();
}

const std::vector<Rigidbody*>& World::Bodies() { return TheState().bodies; }

void World::Enlist(Rigidbody& body) { TheState().bodies.push_back(&body); }

void World::Delist(Rigidbody& body) { std::erase(TheState().bodies, &body); }

void World::MarkMoved(Component& component) { TheState().moved.emplace_back(component); }

void World::MarkChanged(Collider& collider) { TheState().changed.emplace_back(collider); }

void World::MarkBodiesChanged(Object& object) {
  for (Collider* collider : object.GetAllInChildren<Collider>()) {
    if (collider->IsAwake()) MarkChanged(*collider);
  }
}

bool World::IsIgnored(const Collider& a, const Collider& b) {
  const State& state = TheState();
  return !state.ignored.empty() && state.ignored.contains(KeyOf(a, b));
}

void World::SetIgnored(const Collider& a, const Collider& b, bool ignored) {
  if (ignored) {
    TheState().ignored.insert(KeyOf(a, b));
  } else {
    TheState().ignored.erase(KeyOf(a, b));
  }
  // Box2D drops a filtered contact at its next update.
  for (b2Fixture* fixture : a.Fixtures()) fixture->Refilter();
}

bool World::MayTouch(const Collider& a, const Collider& b) {
  // Sharing a holder rules a pair out only when there is a Rigidbody; colliders without one go on
  // to the layer test.
  if (&a == &b || (a.Holder() == b.Holder() && a.Body())) return false;
  return Layers::Touch(a.object().Layer(), b.object().Layer()) && !IsIgnored(a, b);
}

BodyPose World::PoseOf(const Object& object) { return {object.Position(), object.Rotation()}; }
