/*
 * Checks how moving platforms catch what stands on them: the rider becomes a child of the
 * platform, and while the hero rides, physics steps once a frame. The tests wait for the change of
 * parent, then move or remove things and look at the parent and the stepping mode again.
 */
#include "carrier_fixture.h"
#include "engine/physics/rigidbody.h"

namespace {

using CatcherTest = CarrierTest;

// Two still platforms edge to edge, tops at y = 2: the hero walks from the first onto the second and off onto the
// roof beyond.
TEST_F(CatcherTest, SteppingFromOnePlatformToAnotherReturnsTheHeroToItsOwnPlaceAfterwards) {
  // With a single node and no autoplay the platform stays where it is.
  Object& first = Place(R"({"template": "platform-moving", "position": [4, 2], "MovingPlatform": {"autoPlay": false,
    "localNodes": [[0, 0]], "waitTimes": [0]}})");
  Object& second = Place(R"({"template": "platform-moving", "position": [6.9, 2], "MovingPlatform": {
    "autoPlay": false, "localNodes": [[0, 0]], "waitTimes": [0]}})");
  Player& hero = Hero({3.5f, 2.1f});
  ASSERT_TRUE(RunUntil([&] { return hero.object().Parent() == &first; }, 2));
  EXPECT_TRUE(Physics::IsSteppedPerFrame()) << "a caught hero steps the physics once a frame";

  Input::KeyDown("Right");
  ASSERT_TRUE(RunUntil([&] { return hero.object().Parent() == &second; }, 2));
  RunUntil([&] { return hero.Position().x > 7.5f; }, 2);
  Input::KeyUp("Right");
  // Leaves time for the first platform to notice that the hero has gone, so a wrong change of
  // parent would show.
  RunSeconds(0.2f);
  EXPECT_EQ(hero.object().Parent(), &second) << "the first platform does not take back what the second holds";
  EXPECT_TRUE(Physics::IsSteppedPerFrame());

  Input::KeyDown("Right");
  RunSeconds(1);
  Input::KeyUp("Right");
  RunSeconds(0.5f);
  EXPECT_LT(hero.Position().y, 0.1f) << "down on the roof";
  EXPECT_EQ(hero.object().Parent(), hero.parent.Get()) << "back where it was made, not under the first platform";
  EXPECT_FALSE(Physics::IsSteppedPerFrame());
}

TEST_F(CatcherTest, ABoxDroppedOnAPlatformRidesItAndABodyAtItsSideIsNotCaught) {
  Object& platform = Place(R"({"template": "platform-moving", "position": [4, 2], "MovingPlatform": {"speed": 2,
    "localNodes": [[0, 0], [4, 0]], "waitTimes": [0.5, 0.5]}})");
  RunFrames(2);
  Object& box = Place(R"({"template": "box", "position": [8, 2.3]})");
  Object& side = Place(R"({"layer": "default", "position": [9.8, 1.8], "Rigidbody": {"gravityScale": 0},
    "BoxCollider": {"size": [0.6, 0.6]}})");
  // The child "body" is what gets caught, not the root of the box.
  Object* body = box.Find("body");
  ASSERT_TRUE(RunUntil([&] { return body->Parent() == &platform; }, 1)) << "caught once it rests on top";
  const float start = body->Position().x;
  // At 2 units a second the platform covers at most 3 units in this time; the check asks for half
  // of that.
  RunSeconds(1.5f);
  EXPECT_LT(body->Position().x, start - 1.5f) << "it rides along";
  EXPECT_NEAR(body->Position().y, 2, 0.05f);
  EXPECT_NE(side.Parent(), &platform);
}

TEST_F(CatcherTest, LeavingTheLevelWhileRidingGoesBackToTheFixedStep) {
  Object& level = Place("{}");
  Make(R"({"template": "platform-moving", "position": [4, 2]})", &level);
  Player& hero = Hero({8, 2.1f});
  ASSERT_TRUE(RunUntil([&] { return hero.object().Parent() != hero.parent.Get(); }, 2));
  ASSERT_TRUE(Physics::IsSteppedPerFrame());
  // The riding hero hangs under the platform and is destroyed with it, so `hero` must not be used
  // from here on. The step mode has to be back at once, without another frame.
  level.DestroyNow();
  EXPECT_FALSE(Physics::IsSteppedPerFrame());
}

}  // namespace
