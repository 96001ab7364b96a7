/*
 * Places traps from JSON on a bare level, carries the test hero into their reach and checks
 * health, positions and sizes after set spells of simulated time. The hero starts at x = -15,
 * clear of traps near the origin, and his health is kept in MainModel, which the fixture fills
 * before a test begins. Traps that need ground are placed after Floor(), and frames are run before
 * measures taken from it are checked. The mace tests share a fixture that also counts camera
 * shakes.
 */
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/objects/traps/flax_push_effector.h"
#include "game/objects/traps/object_flax_fall.h"
#include "trap_fixture.h"

// Lets the hero's JSON in the fixture name TrapTestPlayer as a component.
REGISTER_COMPONENT(TrapTestPlayer);

namespace {

using testing::ElementsAre;

TEST_F(TrapTest, EachHazardTakesItsDamageOnceAtTheTouch) {
  // The mace case below refers to this rig by name, so it is added before any trap is placed.
  Content::Add("rig/test-mace", "bone root\nclip idle length=1\n");
  struct Case {
    const char* name;
    const char* definition;
    Vec2 hurtAt;  // where the damaging part waits for the hero
  };
  // The strip is 2 wide, so its right half covers x = 0 to 1. The hero's 0.8 wide box at 0.5
  // covers 0.1 to 0.9 and touches that half alone; at 0 he would touch both.
  const Case cases[] = {
      {"post",
       R"({"layer": "hazard", "BoxCollider": {"size": [1, 2], "offset": [0, 1], "trigger": true},
         "ObjecPillar": {"m_healthReduce": 15}})",
       {0, 0}},
      {"saw blade",
       R"({"ObjectSaw": {"m_saw": "blade", "m_healthReduce": 15}, "children": {"blade": {"position": [0, 1],
         "layer": "hazard", "CircleCollider": {"radius": 0.5, "trigger": true}, "ObjectSawChild": {"m_object": ".."}}}})",
       {0, 0}},
      {"strip half",
       R"({"ObjectFlax": {"m_healthReduce": 15, "m_width": 2, "m_left": "left", "m_right": "right", "m_item": "strip"},
         "children": {"strip": {"SpriteRenderer": {}}, "left": {"layer": "hazard", "BoxCollider": {"size": [1, 0.5], "trigger": true}, "ObjectFlaxChild": {}},
                      "right": {"layer": "hazard", "BoxCollider": {"size": [1, 0.5], "trigger": true}, "ObjectFlaxChild": {}}}})",
       {0.5f, 0}},
      {"mace head",
       R"({"ObjectMace": {"m_body": "head", "m_healthReduce": 15, "m_line": "chain", "m_spine": "look"}, "children": {
         "chain": {"SpriteRenderer": {}}, "look": {"SkeletonAnimation": {"rig": "test-mace"}}, "head": {"position": [0, 1],
         "layer": "hazard", "CircleCollider": {"radius": 0.5, "trigger": true}, "ObjectMaceChild": {"m_parent": ".."}}}})",
       {0, 0}},
  };
  for (const Case& c : cases) {
    // Health lives outside the scene, so it is refilled for each case: 100 - 15 = 85 must hold
    // every time.
    MainModel::health = MainModel::S_MAX_HEALTH;
    Object& trap = Place(c.definition);
    MoveHero(c.hurtAt);
    // Half a second of contact separates a single hit from damage that repeats while the hero
    // stays.
    RunSeconds(0.5f);
    EXPECT_EQ(MainModel::health, 85) << c.name << ": once at the touch, not while the hero stays";
    // The hero leaves before the trap goes, so the next one, placed at the same spot, gets a fresh
    // touch instead of starting with him inside.
    MoveHero({-15, 0});
    trap.DestroyNow();
  }
}

TEST_F(TrapTest, ABodyAboutTheHeroDoesNotSetOffTheStrip) {
  Place(R"({"ObjectFlax": {"m_left": "left", "m_right": "right", "m_item": "strip"}, "children": {
      "strip": {"SpriteRenderer": {}},
      "left": {"layer": "hazard", "BoxCollider": {"size": [1, 0.5], "trigger": true}, "ObjectFlaxChild": {}},
      "right": {"layer": "hazard", "BoxCollider": {"size": [1, 0.5], "trigger": true}, "ObjectFlaxChild": {}}}})");
  // The body is on the hero's layer, which does meet hazards, but it carries no "Player" tag. Only
  // the tag can keep the strip from hurting.
  Place(R"({"layer": "player", "position": [0.5, 0], "Rigidbody": {"type": "Kinematic"},
      "BoxCollider": {"size": [0.5, 0.5]}})");
  Hero();
  RunFrames(3);
  EXPECT_EQ(MainModel::health, 100) << "only what is tagged as the hero is hurt";
}

// A width of 4 gives two halves of 4 / 2 = 2, centred a quarter of the width, 1, to each side.
// Only widths change: the boxes stay 0.5 high and the picture 0.8. The test runs no frame of its
// own before checking, so the fitting must not wait for an update.
TEST_F(TrapTest, TheStripFitsItsHalvesAndPictureToItsWidthAsTheLevelLoads) {
  Object& strip = Place(R"({"ObjectFlax": {"m_width": 4, "m_forceMagnitude": 300, "m_left": "left", "m_right": "right",
      "m_item": "spikes"}, "children": {
      "spikes": {"SpriteRenderer": {"drawMode": "Tiled", "size": [1, 0.8]}},
      "left": {"position": [0, 0.2], "BoxCollider": {"size": [1, 0.5], "trigger": true}, "FlaxPushEffector": {}},
      "right": {"BoxCollider": {"size": [1, 0.5], "trigger": true}, "FlaxPushEffector": {}}}})");
  auto* left = strip.Find("left")->Get<BoxCollider>();
  auto* right = strip.Find("right")->Get<BoxCollider>();
  EXPECT_THAT(left->Size(), IsNear({2, 0.5f}));
  EXPECT_THAT(right->Size(), IsNear({2, 0.5f}));
  EXPECT_THAT(left->object().LocalPosition(), IsNear({-1, 0.2f}));
  EXPECT_THAT(right->object().LocalPosition(), IsNear({1, 0.2f})) << "both at the left half's height";
  EXPECT_THAT(strip.Find("spikes")->Get<SpriteRenderer>()->size, IsNear({4, 0.8f}));
  // The force is set on the strip alone and reaches the half's effector from there.
  EXPECT_FLOAT_EQ(right->Get<FlaxPushEffector>()->forceMagnitude, 300);
}

// An angle of 90 degrees points straight up, so x must stay at 0 while y grows. The crate has no
// gravity and starts inside the zone, which leaves the push as the only thing that moves it.
TEST_F(TrapTest, AStripPushesABodyOffAlongItsHalf) {
  Place(R"({"layer": "hazard", "BoxCollider": {"size": [2, 1], "trigger": true},
      "FlaxPushEffector": {"forceAngle": 90, "forceMagnitude": 60}})");
  Object& crate =
      Place(R"({"layer": "player", "Rigidbody": {"gravityScale": 0}, "BoxCollider": {"size": [0.5, 0.5]}})");
  RunFrames(5);
  EXPECT_GT(crate.Position().y, 0.05f) << "thrown up";
  EXPECT_NEAR(crate.Position().x, 0, 1e-3f);
}

// The root's box is the area watched for the hero, and the "body" child is the part that drops.
// The body hangs at y = 6 - 0.3 = 5.7 and is Kinematic, so its gravity scale of 3 does not pull it
// while it waits.
constexpr std::string_view kFallingSpike = R"({"position": [0, 6], "layer": "zone",
    "BoxCollider": {"size": [1, 1], "offset": [0, -0.5], "trigger": true},
    "ObjectFlaxFall": {"m_timeDelay": 0.5, "m_bodyRigid": "body", "m_bodyBox": ".", "m_layerGround": ["ground"]},
    "children": {"body": {"layer": "zone", "position": [0, -0.3], "Rigidbody": {"type": "Kinematic", "gravityScale": 3},
      "BoxCollider": {"size": [0.4, 0.8], "offset": [0, -0.4], "trigger": true},
      "ObjectFlaxFallChild": {"m_flax": "..", "m_effectDead": "burst"},
      "children": {"burst": {"active": false}}}}})";

TEST_F(TrapTest, AFallingSpikeWatchesDownToTheGroundAndDropsOnWhoeverStaysUnderIt) {
  Floor();
  // A Ref turns false once its object is destroyed, which lets the test wait for a trap that
  // removes itself.
  Ref<Object> trap = &Place(kFallingSpike);
  RunFrames(1);
  auto* box = trap->Get<BoxCollider>();
  // The box starts 1 high and is stretched in the first frame: from the trap at y = 6 to the
  // floor's top at 0 makes a height of 6, centred 3 below the trap.
  EXPECT_THAT(box->Size(), IsNear({1, 6})) << "from the spike down to the ground";
  EXPECT_THAT(box->Offset(), IsNear({0, -3}));
  MoveHero({0, 0});
  EXPECT_TRUE(trap->Get<ObjectFlaxFall>()->IsFall());
  // Still short of the 0.5 s in m_timeDelay, so the fall has been set off but the body has not
  // moved.
  RunSeconds(0.45f);
  EXPECT_NEAR(trap->Find("body")->Position().y, 5.7f, 1e-3f) << "held for the delay";
  EXPECT_TRUE(RunUntil([&] { return !trap; }, 3)) << "gone at its first contact";
  // The JSON names no damage, so the 20 lost here is the components' own default.
  EXPECT_EQ(MainModel::health, 80);
}

// One entry is enough to set off the fall. The hero is gone before the delay ends, and the spike
// still drops and is removed on meeting the floor.
TEST_F(TrapTest, AFallingSpikeThatMissesTheHeroBreaksOnTheGround) {
  Floor();
  Ref<Object> trap = &Place(kFallingSpike);
  MoveHero({0, 0});
  MoveHero({-15, 0});
  EXPECT_TRUE(RunUntil([&] { return !trap; }, 3));
  EXPECT_EQ(MainModel::health, 100);
}

// A mace hung at y = 8 over the floor, with its head at rest at 7. The head has no collider here,
// so these tests follow its movement and the camera shakes, not damage.
class MaceTest : public TrapTest {
 protected:
  MaceTest() {
    Content::Add("rig/test-mace", "bone root\nclip idle length=1\nclip rung length=0.2\n");
    // The floor comes before the mace, whose drop ends on the "ground" layer.
    Floor();
    GameController::shakeCameraEvent.Subscribe(&m_listener, [this] { ++shakes; });
    mace = &Place(R"({"position": [0, 8], "layer": "zone", "BoxCollider": {"size": [2, 8], "offset": [0, -4],
        "trigger": true},
        "ObjectMace": {"m_body": "head", "m_line": "chain", "m_layer": ["ground"], "m_spine": "look"},
        "children": {"chain": {"SpriteRenderer": {"drawMode": "Tiled", "size": [0.3, 1]}},
          "look": {"SkeletonAnimation": {"rig": "test-mace", "clip": "idle"}},
          "head": {"position": [0, -1]}}})");
    RunFrames(2);
  }
  float HeadY() const { return mace->Find("head")->Position().y; }

  Ref<Object> mace;
  int shakes = 0;
};

// The cycle is 2 s of shaking, 2 s down, 2 s of waiting and 2 s up. The checks fall at about 1.9,
// 4.1, 8.1 and 11.1 s, the last to show that no second cycle starts.
TEST_F(MaceTest, AHeroWhoStepsInAndOutSetsOffOneFullCycleWithoutAShake) {
  MoveHero({0, 0});
  MoveHero({-15, 0});
  RunSeconds(1.9f);
  EXPECT_NEAR(HeadY(), 7, 1e-3f) << "shaking at the top for 2 s";
  RunSeconds(2.2f);
  EXPECT_NEAR(HeadY(), 0, 1e-3f) << "down on the ground after 2 s more";
  // The chain hangs from the mace's own height, 8, to the head at 0.
  EXPECT_NEAR(mace->Find("chain")->Get<SpriteRenderer>()->size.y, 8, 1e-3f) << "the chain reaches it";
  RunSeconds(4);
  EXPECT_NEAR(HeadY(), 7, 1e-3f) << "back up after 2 s waiting and 2 s rising";
  RunSeconds(3);
  EXPECT_NEAR(HeadY(), 7, 1e-3f) << "and resting there";
  EXPECT_EQ(shakes, 0) << "the hero had left";
}

// With the hero inside, the first hit comes at about 4 s and the head is back up at 8. The next
// shaking starts there, so the second hit comes at about 12 s, just before the last check at 12.2;
// a rest at the top would push it past that.
TEST_F(MaceTest, AHeroWhoStaysKeepsItSmashingWithoutAPauseAtTheTop) {
  MoveHero({0, 0});
  RunSeconds(4.1f);
  EXPECT_EQ(shakes, 1);
  RunSeconds(4);
  EXPECT_NEAR(HeadY(), 7, 0.05f) << "up again";
  RunSeconds(4.1f);
  EXPECT_EQ(shakes, 2) << "the next drop follows its shake at once";
}

TEST_F(TrapTest, AClosedSawPathIsRunLapAfterLapAndAnOpenOneBackAndForth) {
  // The closed path is 4 sides of 2, 8 units in 4 s, or 2 units a second: corner (2, 0) at 1 s,
  // (0, 2) at 3 s and the start again at 4 s.
  Object& loop = Place(R"({"ObjectSaw": {"m_saw": "blade", "m_isLoop": true, "m_moveTime": 4,
      "m_path": [[0, 0], [2, 0], [2, 2], [0, 2]]}, "children": {"blade": {}}})");
  // On an open path m_moveTime covers one way only: 4 units in 4 s puts the blade at 11 after 1 s,
  // at the end, 14, after 4 s and back at 12 after 6 s.
  Object& line = Place(R"({"ObjectSaw": {"m_saw": "blade", "m_moveTime": 4, "m_path": [[10, 0], [14, 0]]},
      "children": {"blade": {}}})");
  RunFrames(1);
  const Object& round = *loop.Find("blade");
  const Object& along = *line.Find("blade");
  RunSeconds(1);
  EXPECT_THAT(round.Position(), IsNear({2, 0}, 0.1f));
  EXPECT_THAT(along.Position(), IsNear({11, 0}, 0.1f));
  RunSeconds(2);
  EXPECT_THAT(round.Position(), IsNear({0, 2}, 0.1f));
  RunSeconds(1);
  EXPECT_THAT(round.Position(), IsNear({0, 0}, 0.1f)) << "the last point joins the first";
  EXPECT_THAT(along.Position(), IsNear({14, 0}, 0.1f));
  RunSeconds(2);
  EXPECT_THAT(along.Position(), IsNear({12, 0}, 0.1f)) << "coming back";
}

}  // namespace
