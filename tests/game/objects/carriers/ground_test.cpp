#include "carrier_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/tile_layer.h"
#include "game/combat/object_base.h"

namespace {

using GroundTest = CarrierTest;

bool Solid(Object& cloud) { return cloud.Get<Collider>()->IsEnabled(); }

TEST_F(GroundTest, ACloudWakesOnlyWhenLandedOnThenBurstsAndFormsAgain) {
  Object& cloud = Place(R"({"template": "cloud", "position": [5, 2.5], "ObjectCloud": {"m_timeShow": 2,
    "m_timeHide": 1}})");
  Player& hero = Hero({5, 0.05f});
  RunSeconds(0.5f);
  Press("Space");
  RunSeconds(0.25f);
  EXPECT_GT(hero.Position().y, 2.5f) << "up through the cloud from below";
  RunSeconds(0.2f);
  ASSERT_TRUE(RunUntil([&] { return hero.isGround(); }, 2));
  EXPECT_NEAR(hero.Position().y, 2.5f, 0.05f) << "and down onto it";
  // Woken on the way up, it would be gone by now.
  RunSeconds(1.5f);
  EXPECT_TRUE(Solid(cloud)) << "it shakes for its time first";
  RunSeconds(0.7f);
  EXPECT_FALSE(Solid(cloud));
  EXPECT_LT(hero.Position().y, 2) << "the hero drops through";
  ASSERT_TRUE(RunUntil([&] { return Solid(cloud); }, 3)) << "it forms again";
}

TEST_F(GroundTest, WhileTheHeroIsInOneSpringTheOthersHoldBack) {
  Place(R"({"template": "spring", "position": [5, 0]})");
  Place(R"({"template": "spring", "position": [5.6, 0]})");
  Player& hero = Hero({3.5f, 0.05f});
  RunSeconds(0.3f);
  Input::KeyDown("Right");
  ASSERT_TRUE(RunUntil([&] { return hero.Position().y > 1; }, 1)) << "launched";
  Input::KeyUp("Right");
  float top = 0;
  RunUntil(
      [&] {
        top = std::max(top, hero.Position().y);
        return hero.isGround();
      },
      4);
  // One launch of 4500 lifts the hero of mass 3 about 5 units; a second one on the way through would add as much.
  EXPECT_GT(top, 3.5f);
  EXPECT_LT(top, 7);
}

TEST_F(GroundTest, HiddenBricksFadeWhileTheHeroIsInsideAndComeBackAfter) {
  Object& bricks = Place(R"({"template": "hidden-tiles", "position": [6, 0]})");
  Player& hero = Hero({3, 0.05f});
  RunSeconds(0.3f);
  const TileLayer& tiles = *bricks.Get<TileLayer>();
  Input::KeyDown("Right");
  RunUntil([&] { return hero.Position().x > 7.5f; }, 2);
  Input::KeyUp("Right");
  RunSeconds(1.1f);
  EXPECT_NEAR(tiles.color.a, 0, 0.01f);
  Input::KeyDown("Left");
  RunUntil([&] { return hero.Position().x < 4.5f; }, 2);
  Input::KeyUp("Left");
  RunSeconds(1.1f);
  EXPECT_NEAR(tiles.color.a, 1, 0.01f);
}

// The bricks of a hidden passage stand in the hero's way like a wall while he is outside: his shots strike them and
// he cannot aim through them. Only from inside does he see and shoot past them.
TEST_F(GroundTest, HiddenBricksStopTheHerosShotsUntilHeIsInside) {
  Place(R"({"template": "hidden-tiles", "position": [4, 0]})");
  ObjectBase& bell = *Place(R"({"template": "monster-bell", "position": [10, 0]})").Get<ObjectBase>();
  Player& hero = Hero({1.5f, 0.05f});
  RunSeconds(0.3f);
  const auto fire = [] {
    Input::KeyDown("S");
    RunSeconds(1);
    Input::KeyUp("S");
    RunSeconds(0.5f);
  };
  fire();
  EXPECT_EQ(bell.remainHp(), 1) << "shot through the bricks from outside";
  Input::KeyDown("Right");
  ASSERT_TRUE(RunUntil([&] { return hero.Position().x > 5.5f; }, 2));
  Input::KeyUp("Right");
  RunSeconds(0.2f);
  fire();
  EXPECT_LT(bell.remainHp(), 1) << "from inside the passage the shots go on";
}

TEST_F(GroundTest, AFanLiftsTheHeroOffTheGroundAndHoldsItNearItsTop) {
  Place(R"({"template": "fan", "position": [6, 0], "ObjectFan": {"m_height": 4}})");
  Player& hero = Hero({3, 0.05f});
  RunSeconds(0.3f);
  Input::KeyDown("Right");
  RunUntil([&] { return hero.Position().x > 6; }, 1);
  Input::KeyUp("Right");
  RunSeconds(3);
  EXPECT_GT(hero.Position().y, 2) << "it floats in the column";
  EXPECT_LT(hero.Position().y, 6);
}

}  // namespace
