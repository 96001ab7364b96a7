/*
 * Records the trigger and collision callbacks that objects receive as lines of text in one shared
 * list, and compares the exact sequence after each run. A component named in the JSON does the
 * recording on whichever side carries it, so a pair gives two lines per event when both have it
 * and one when only one does. Taking the list also empties it, so each check covers what was heard
 * since the last one. Handlers can be given extra work, which tests how the engine copes with
 * changes made in the middle of a delivery.
 */
#include "engine/core/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_heard;

// The exchange leaves an empty list behind, so a check that follows cannot see the same lines
// twice.
std::vector<std::string> TakeHeard() { return std::exchange(g_heard, {}); }

/// Writes down what its object hears, and lets a test act from inside a handler.
class Ear : public Component {
 public:
  // Optional hooks, skipped when empty. They run after the line is written, so whatever a hook
  // sets off is heard after its cause.
  std::function<void(Collider&)> onEnter;
  std::function<void(const Collision&)> onHit;

 private:
  // The order is event, listener, other: "enter zone visitor" means that zone was told about
  // visitor.
  void Note(std::string_view what, const Collider& other) {
    g_heard.push_back(fmt::format("{} {} {}", what, object().Name(), other.object().Name()));
  }
  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Note("hit", *collision.other);
    normals.push_back(collision.normal);
    if (onHit) onHit(collision);
  }
  void OnCollisionExit(const Collision& collision) override { Note("part", *collision.other); }

 public:
  // One normal per hit, in order of arrival, as seen by this object.
  std::vector<Vec2> normals;
};
// Lets the scenes below add the component by its name in JSON.
REGISTER_COMPONENT(Ear);

/// Keeps the stays out of the way where only enters and exits matter.
std::vector<std::string> WithoutStays(std::vector<std::string> heard) {
  std::erase_if(heard, [](const std::string& line) { return line.starts_with("stay"); });
  return heard;
}

TEST(Triggers, FireBetweenAnyTwoCollidersWithOrWithoutBodies) {
  struct Case {
    const char* name;
    const char* zone;
    const char* visitor;
  };
  // Both sides listen in each case, so the expected order also fixes which of the two hears first.
  const Case cases[] = {
      {"static with static", R"({"BoxCollider": {"trigger": true}, "Ear": {}})",
       R"({"CircleCollider": {}, "Ear": {}})"},
      {"trigger with trigger", R"({"BoxCollider": {"trigger": true}, "Ear": {}})",
       R"({"CircleCollider": {"trigger": true}, "Ear": {}})"},
      {"kinematic", R"({"BoxCollider": {"trigger": true}, "Ear": {}})",
       R"({"Rigidbody": {"type": "Kinematic"}, "CircleCollider": {}, "Ear": {}})"},
      {"dynamic at rest", R"({"BoxCollider": {"trigger": true}, "Ear": {}})",
       R"({"Rigidbody": {"gravityScale": 0}, "CircleCollider": {}, "Ear": {}})"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Object& zone = Make(test.zone);
    zone.SetName("zone");
    Object& visitor = Make(test.visitor);
    visitor.SetName("visitor");
    visitor.SetPosition({5, 0});
    RunFrames();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    visitor.SetPosition({0.5f, 0});  // moved by its transform
    // The first frame brings the enter and the second the stay: a contact is not reported as
    // staying in the step that begins it.
    RunFrames(2);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("enter zone visitor", "enter visitor zone", "stay zone visitor", "stay visitor zone"));
    visitor.SetPosition({5, 0});
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("exit zone visitor", "exit visitor zone"));
    zone.DestroyNow();
    visitor.DestroyNow();
  }
}

TEST(Triggers, StayEveryStepAndEnterOnEnableSpawnAndRelayer) {
  // Colliders in "world" meet each other, while "ghost" meets nothing, so changing layer alone can
  // end and restart an overlap.
  const ScopedEntry layers("config/layers", R"({"world": ["world"], "ghost": []})");
  Object& zone = Make(R"({"BoxCollider": {"size": [2, 2], "trigger": true}, "Ear": {}})");
  zone.SetName("zone");
  Object& visitor = Make(R"({"BoxCollider": {}})");
  visitor.SetName("visitor");
  RunFrames(3);
  // The other frames bring stays only; a second enter would mean the contact had been lost and
  // found again.
  EXPECT_EQ(WithoutStays(TakeHeard()), std::vector<std::string>{"enter zone visitor"});

  visitor.SetLayer(Layers::Index("ghost"));
  RunFrames();
  EXPECT_THAT(TakeHeard(), ElementsAre("exit zone visitor"));
  visitor.SetLayer(Layers::Index("world"));
  RunFrames();
  EXPECT_THAT(TakeHeard(), ElementsAre("enter zone visitor"));

  visitor.Get<Collider>()->SetEnabled(false);  // exit at once, not at the next step
  EXPECT_THAT(TakeHeard(), ElementsAre("exit zone visitor"));
  RunFrames();
  EXPECT_THAT(TakeHeard(), IsEmpty());
  visitor.Get<Collider>()->SetEnabled(true);
  RunFrames();
  EXPECT_THAT(TakeHeard(), ElementsAre("enter zone visitor"));

  // Placed at the origin, already inside the zone, so it enters without ever moving. The visitor's
  // older contact reports its stay first.
  Make(R"({"CircleCollider": {}})").SetName("spawned");
  RunFrames();
  EXPECT_THAT(TakeHeard(), ElementsAre("stay zone visitor", "enter zone spawned"));
}

TEST(Triggers, ExitOnDestroyAndTeleport) {
  Object& zone = Make(R"({"BoxCollider": {"trigger": true}, "Ear": {}})");
  zone.SetName("zone");
  Object& a = Make(R"({"Rigidbody": {"gravityScale": 0}, "BoxCollider": {"size": 0.5}})");
  a.SetName("a");
  Object& b = Make(R"({"BoxCollider": {"size": 0.5}})");
  b.SetName("b");
  RunFrames();
  EXPECT_THAT(WithoutStays(TakeHeard()), ElementsAre("enter zone a", "enter zone b"));

  // Both ways out are tried in one frame, and a's exit is heard during the step.
  a.SetPosition({100, 0});  // a teleport: no sweep between
  b.Destroy();
  RunFrames();
  // The destruction comes at the end of the frame, after the step.
  EXPECT_THAT(TakeHeard(), ElementsAre("exit zone a", "stay zone b", "exit zone b"));
}

TEST(Triggers, HandlersMayDisableOrDestroyWhatLaterContactsName) {
  Object& zone = Make(R"({"BoxCollider": {"size": 4, "trigger": true}, "Ear": {}})");
  zone.SetName("zone");
  Object& a = Make(R"({"position": [10, 0], "BoxCollider": {}})");
  a.SetName("a");
  Object& b = Make(R"({"BoxCollider": {}, "Ear": {}})");
  b.SetName("b");
  Object& c = Make(R"({"BoxCollider": {}})");
  c.SetName("c");
  // Lets b and c enter and throws those lines away, while a waits outside at x 10 until the
  // handler is set.
  RunFrames();
  TakeHeard();
  zone.Get<Ear>()->onEnter = [&](Collider& other) {
    if (&other.object() != &a) return;
    // Two ways to end a contact from inside a handler: b is destroyed at once, while c lives on
    // with its collider off. b listens too, so its end gives two lines and c's gives one.
    b.DestroyNow();
    c.Get<Collider>()->SetEnabled(false);
  };
  a.SetPosition({});
  RunFrames();
  // The contacts of b and c come after a's: they end when their colliders go, and their stays are skipped.
  EXPECT_THAT(TakeHeard(), ElementsAre("enter zone a", "exit zone b", "exit b zone", "exit zone c"));
  // Only a's contact is left, and it goes on normally after the interrupted step.
  RunFrames();
  EXPECT_THAT(TakeHeard(), ElementsAre("stay zone a"));
}

TEST(Triggers, FastOnesAreSwept) {
  Object& wall = Make(R"({"BoxCollider": {"size": [0.1, 4]}, "Ear": {}})");
  wall.SetName("wall");
  Object& shot = Make(R"({"Rigidbody": {"gravityScale": 0}, "CircleCollider": {"radius": 0.1, "trigger": true}})");
  shot.SetName("shot");
  // The step goes from x -1 to 1, so neither end of it touches the wall, and only a sweep of the
  // path can find the contact.
  shot.SetPosition({-1, 0});
  shot.Get<Rigidbody>()->SetVelocity({120, 0});  // 2 units a step, through a wall 0.1 thick
  RunFrames(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("enter wall shot", "exit wall shot"));
}

TEST(Collisions, ReportBothSidesWithNormalsTowardsEach) {
  Make(R"({"BoxCollider": {"size": [10, 1]}, "Ear": {}})").SetName("ground");
  Object& crate = Make(R"({"position": [0, 1.5], "Rigidbody": {}, "BoxCollider": {}, "Ear": {}})");
  crate.SetName("crate");
  // The crate starts half a unit above the ground and has to fall before anything is heard.
  ASSERT_TRUE(RunUntil([] { return !g_heard.empty(); }, 2));
  EXPECT_THAT(TakeHeard(), ElementsAre("hit ground crate", "hit crate ground"));
  // The crate's normal points up, from the ground towards the listener.
  EXPECT_THAT(crate.Get<Ear>()->normals, ElementsAre(IsNear(kUp)));
  const std::vector<ContactPoint> contacts = crate.Get<Collider>()->GetContacts();
  ASSERT_FALSE(contacts.empty());
  EXPECT_THAT(contacts[0].normal, IsNear(kUp));

  // Lifting the crate by its transform ends the contact at the next step, and both sides are told.
  crate.SetPosition({0, 5});
  RunFrames();
  EXPECT_THAT(TakeHeard(), ElementsAre("part ground crate", "part crate ground"));
}

TEST(Collisions, KinematicShotsMeetStaticGround) {
  Make(R"({"BoxCollider": {"size": [1, 1]}, "Ear": {}})").SetName("ground");
  Object& shot =
      Make(R"({"position": [-3, 0], "Rigidbody": {"type": "Kinematic"}, "CircleCollider": {"radius": 0.2}})");
  shot.SetName("shot");
  // Stops at the first hit. The limit also ends a run that misses: 40 steps of 0.1 would carry the
  // shot to x 1, beyond the ground.
  for (int step = 0; step < 40 && g_heard.empty(); ++step) {
    shot.Get<Rigidbody>()->MovePosition(shot.Position() + Vec2{0.1f, 0});
    RunFrames();
  }
  EXPECT_THAT(TakeHeard(), ElementsAre("hit ground shot"));
  // The edges meet at -0.5 - 0.2 = -0.7, and the shot moves 0.1 at a time, so it can stop up to
  // about one step away.
  EXPECT_NEAR(shot.Position().x, -0.7f, 0.11f);
}

TEST(Collisions, HandlersMayChangeBodiesAndShapesAtOnce) {
  Make(R"({"BoxCollider": {"size": [10, 1]}})").SetName("ground");
  Object& crate = Make(R"({"position": [0, 1.5], "Rigidbody": {}, "BoxCollider": {}, "Ear": {}})");
  crate.SetName("crate");
  // Changes the trigger flag, friction, body type and mass while the hit that names them is still
  // being delivered.
  crate.Get<Ear>()->onHit = [&](const Collision& hit) {
    hit.collider->SetTrigger(true);
    hit.collider->SetFriction(0);
    crate.Get<Rigidbody>()->SetType(BodyType::Kinematic);
    crate.Get<Rigidbody>()->SetMass(5);
  };
  ASSERT_TRUE(RunUntil([] { return !g_heard.empty(); }, 2));
  RunFrames();
  // Turning into a trigger ends the collision, and the same overlap then starts anew as a trigger
  // contact: a part followed by an enter.
  EXPECT_THAT(TakeHeard(), ElementsAre("hit crate ground", "part crate ground", "enter crate ground"));
}

TEST(Collisions, APlatformMovedByPositionCarriesWhatRestsOnItAndSeesItOnTop) {
  Object& lift = Make(R"({"Rigidbody": {"type": "Kinematic"}, "BoxCollider": {"size": [6, 1], "friction": 1}})");
  Object& crate = Make(R"({"position": [0, 1], "Rigidbody": {}, "BoxCollider": {"friction": 1}})");
  RunSeconds(0.5f);
  for (int step = 1; step <= 60; ++step) {
    // The target is worked out from the step number instead of added up, ending at 60 * 0.02 = 1.2
    // and 60 * 0.01 = 0.6.
    lift.Get<Rigidbody>()->MovePosition({step * 0.02f, step * 0.01f});
    RunFrames();
  }
  EXPECT_THAT(lift.Position(), IsNear({1.2f, 0.6f}));
  // Friction has to bring the crate along in x; in y it stays one unit above the lift.
  EXPECT_THAT(crate.Position(), IsNear({1.2f, 1.6f}, 0.03f));
  const std::vector<ContactPoint> contacts = lift.Get<Rigidbody>()->GetContacts();
  ASSERT_FALSE(contacts.empty());
  EXPECT_EQ(&contacts[0].other->object(), &crate);
  // Seen from the lift the normal points down, away from the crate resting on it.
  EXPECT_GT(Dot(contacts[0].normal, kDown), 0.98f);
}

TEST(Collisions, IgnoredPairsPassThrough) {
  Object& ground = Make(R"({"BoxCollider": {"size": [10, 1]}})");
  Object& crate = Make(R"({"position": [0, 1.5], "Rigidbody": {}, "BoxCollider": {}})");
  Physics::IgnoreCollision(*ground.Get<Collider>(), *crate.Get<Collider>());
  RunSeconds(1);
  // One second of free fall covers nearly 5 units, so a crate that passes through is far below the
  // ground by then.
  EXPECT_LT(crate.Position().y, -1);
  EXPECT_FALSE(crate.Get<Collider>()->IsTouching(*ground.Get<Collider>()));
}

}  // namespace
