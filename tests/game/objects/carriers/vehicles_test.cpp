/*
 * Checks the vehicles the hero steers: how far they go, who gets the arrow keys, and what is left
 * when the ride ends. The hero boards by landing on the vehicle, which makes him its child; from
 * then on the keys can move the vehicle instead of him. Each test lets him settle first, because
 * steering begins only once he is aboard. Cart tests share a fixture that places the cart before
 * the hero.
 */
#include "carrier_fixture.h"
#include "engine/physics/rigidbody.h"

namespace {

using VehicleTest = CarrierTest;

// Reads the velocity held by the hero's own body, which can differ from how fast a vehicle carries
// him.
float SpeedX(const Player& hero) { return hero.controller()->Body()->Velocity().x; }

TEST_F(VehicleTest, TheTrolleyTravelsFromItsStartToShortOfTheRailsEnd) {
  Object& rail = Place(R"({"template": "rail", "position": [4, 1], "ObjectCar": {"m_endPoint": [8, 0]}})");
  Object& trolley = *rail.Find("trolley");
  Player& hero = Hero({5.15f, 1.9f});
  RunSeconds(0.5f);
  ASSERT_TRUE(hero.object().IsInside(trolley));
  const float start = trolley.LocalPosition().x;
  Input::KeyDown("Left");
  RunSeconds(1);
  Input::KeyUp("Left");
  EXPECT_NEAR(trolley.LocalPosition().x, start, 0.01f) << "never behind its start";
  Input::KeyDown("Right");
  RunFrames(10);
  Input::KeyUp("Right");
  RunSeconds(2);
  // One unit in ten frames is about 6 units a second; the two seconds before this let any run-on
  // finish.
  EXPECT_NEAR(trolley.LocalPosition().x, start + 1, 0.02f) << "ten frames held move it one unit";
  Input::KeyDown("Right");
  RunSeconds(4);
  Input::KeyUp("Right");
  RunSeconds(2);
  // From start + 1 there are 4.7 units left to start + 5.7, under a second at that pace, so the
  // four seconds press it against its limit.
  EXPECT_NEAR(trolley.LocalPosition().x, start + 8 - 2.3f, 0.05f) << "2.3 units short of the end";
  EXPECT_NEAR(hero.Position().x, trolley.Position().x, 0.05f) << "the hero rode along without walking";
}

// A box or trolley that goes while the hero is aboard (taking its rider with it) leaves no steering behind.
TEST_F(VehicleTest, TheSteeringOfABoxOrTrolleyEndsWithIt) {
  for (const char* definition :
       {R"({"template": "box", "position": [5, 0]})", R"({"template": "rail", "position": [4, 1]})"}) {
    Object& vehicle = Place(definition);
    Player& hero = Hero({5.15f, 2});
    RunSeconds(0.6f);
    ASSERT_NE(hero.object().Parent(), hero.parent.Get()) << definition;
    ASSERT_TRUE(InputController::leftAction.HasSubscribers());
    // The hero goes with the vehicle, so the reference to him must not be used from here on. The
    // checks below read only the shared input events.
    vehicle.DestroyNow();
    EXPECT_FALSE(InputController::leftAction.HasSubscribers()) << definition;
    EXPECT_FALSE(InputController::rightAction.HasSubscribers()) << definition;
    // With the vehicle gone, a key press would run any handler still subscribed.
    Input::KeyDown("Left");
    RunSeconds(0.3f);
    Input::KeyUp("Left");
  }
}

// The cart at x = 10 faces right; its seat is 1.2 ahead of its middle, its tail 1.4 behind.
class CartTest : public CarrierTest {
 protected:
  // Members are initialised in the order they are declared, so cart must stay above hero: he needs
  // something to land on.
  CartTest() : cart(&Place(R"({"template": "cart", "position": [10, 1.15]})")), hero(&Hero({10, 1.3f})) {
    RunSeconds(0.5f);
  }
  // Positive is ahead of the cart's middle, towards the seat; negative is towards the tail.
  float OnCart() const { return hero->Position().x - cart->Position().x; }

  Ref<Object> cart;
  Player* hero;
};

TEST_F(CartTest, WalkingBackStopsAtTheTailAndPressingForwardFromTheSeatDrives) {
  ASSERT_TRUE(hero->object().IsInside(*cart));
  Input::KeyDown("Left");
  RunSeconds(1);
  Input::KeyUp("Left");
  // The hero's side reaches the tail zone 0.7 behind the middle.
  EXPECT_NEAR(OnCart(), -0.75f, 0.15f) << "the hero walked back along the floor to the tail and stood";
  EXPECT_NEAR(cart->Position().x, 10, 0.05f) << "walking does not drive";

  Input::KeyDown("Right");
  // The same key first walks the hero from the tail to the seat and then drives. Measuring starts
  // once the cart has moved 0.2 units, so the walk is not counted.
  RunUntil([&] { return cart->Position().x > 10.2f; }, 2);
  const float from = cart->Position().x;
  const float seat = OnCart();
  RunSeconds(1);
  Input::KeyUp("Right");
  EXPECT_NEAR(cart->Position().x - from, 5, 0.4f) << "driven at 5 units a second";
  EXPECT_NEAR(OnCart(), seat, 0.1f) << "the driver stays in the seat";
}

TEST_F(CartTest, LeavingTheCartGivesBackControlWithoutAFling) {
  // Set down in the seat, the hero drives at once.
  hero->object().SetPosition({cart->Position().x + 1.2f, 1.3f});
  RunSeconds(0.3f);
  Input::KeyDown("Right");
  RunSeconds(1.5f);
  Input::KeyUp("Right");
  // At 5 units a second, 1.5 s would bring the cart from 10 to about 17.5; 16 leaves room for
  // getting under way.
  ASSERT_GT(cart->Position().x, 16) << "it drove";
  RunFrames(2);
  const float jumpedAt = hero->Position().x;
  Press("Space");
  RunFrames(12);
  ASSERT_EQ(hero->object().Parent(), hero->parent.Get());
  EXPECT_LT(std::abs(SpeedX(*hero)), 0.5f) << "nothing piled up while aboard";
  EXPECT_NEAR(hero->Position().x, jumpedAt, 1) << "the hero comes down where it jumped, not thrown ahead";
  Input::KeyDown("Left");
  RunFrames(3);
  EXPECT_NEAR(SpeedX(*hero), -8, 0.1f) << "the hero's own controls are back";
  RunSeconds(1);
  Input::KeyUp("Left");
  EXPECT_LT(hero->Position().y, 0.1f) << "down on the roof behind the cart";
}

TEST_F(CartTest, ACartAgainstAWallDoesNotDrive) {
  // The wall is 0.2 wide around x = 11.85, so its near face is at 11.75, 1.75 ahead of the cart's
  // middle.
  Place(R"({"layer": "ground", "tag": "ground", "position": [11.85, 0], "BoxCollider": {"size": [0.2, 6],
    "offset": [0, 3]}})");
  RunSeconds(0.2f);
  Input::KeyDown("Right");
  RunSeconds(1);
  Input::KeyUp("Right");
  EXPECT_NEAR(cart->Position().x, 10, 0.1f);
}

}  // namespace
