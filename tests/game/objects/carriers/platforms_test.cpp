/*
 * Places carriers from JSON and compares their position or angle with hand-computed values at
 * chosen moments. Simulated time moves only through RunSeconds and RunFrames, so the checks in a
 * test build on one another and their order matters. Keys reach the carriers through
 * GameController::DoTrigger, which takes a key name and an on or off state.
 */
#include <cmath>

#include "carrier_fixture.h"

namespace {

/// The angle in [0, 360).
float Turned(const Object& object) {
  // fmod keeps the sign of its first argument, so -60 stays -60 here and the next line lifts it to
  // 300.
  const float angle = std::fmod(object.Rotation(), 360.0f);
  return angle < 0 ? angle + 360 : angle;
}

using PlatformTest = CarrierTest;

TEST_F(PlatformTest, APingPongPlatformStartsAtItsFarNodeAndWaitsHalfTheEndPauseAtEachTurn) {
  // The nodes are offsets from the position, so x runs between 2 and 6. The legs change at 1.5,
  // 3.5, 5.5, 7.5 and 10.5 s; the samples keep 0.1 s clear of those moments or fall halfway along
  // a leg, where x is 4.
  Object& platform = Place(R"({"template": "platform-moving", "position": [2, 3], "MovingPlatform": {"speed": 2,
    "localNodes": [[0, 0], [4, 0]], "waitTimes": [1, 3], "autoPlay": true}})");
  // Seconds from the start and the x expected then: 1.5 s at the far end, 2 s back, 2 s at node 0, 2 s out, 3 s.
  const std::pair<float, float> course[] = {{0.1f, 6}, {1.4f, 6}, {2.5f, 4},  {3.6f, 2}, {5.4f, 2},
                                            {6.5f, 4}, {7.6f, 6}, {10.4f, 6}, {11.5f, 4}};
  float clock = 0;
  for (const auto& [at, x] : course) {
    // The course lists absolute times but RunSeconds takes a duration, so only the gap since the
    // last sample is run: 0.1 s, then 1.3 s.
    RunSeconds(at - clock);
    clock = at;
    EXPECT_NEAR(platform.Position().x, x, 0.1f) << "at " << at << " s";
  }
}

TEST_F(PlatformTest, AKeyedPlatformRunsThroughNodesWithoutKeysAndStopsBeforeTheNextKeyedOne) {
  Object& platform = Place(R"({"template": "platform-keyed", "position": [2, 3], "MovingPlatformByKey": {
    "speed": 10, "platformType": "Elevator", "localNodes": [[0, 0], [1, 0], [2, 0], [3, 0]],
    "waitTimes": [0, 0.5, 0, 0.2], "keys": ["", "A", "", "B"]}})");
  RunSeconds(1);
  EXPECT_NEAR(platform.Position().x, 2, 0.01f) << "it waits for a key";
  GameController::DoTrigger("A", false);
  RunSeconds(1);
  EXPECT_NEAR(platform.Position().x, 2, 0.01f) << "a key turned off is ignored";
  GameController::DoTrigger("A", true);
  RunSeconds(0.45f);
  EXPECT_NEAR(platform.Position().x, 2, 0.01f) << "the wait of node 1 first";
  // A tenth of its speed: one unit a second.
  RunSeconds(1);
  // 1.45 s have passed since the key: 0.5 s of waiting and 0.95 s of travel put it near 2.95.
  EXPECT_NEAR(platform.Position().x, 3, 0.1f);
  RunSeconds(2);
  EXPECT_NEAR(platform.Position().x, 4, 0.11f) << "it runs on to node 2 and stops there";
  RunSeconds(1);
  EXPECT_NEAR(platform.Position().x, 4, 0.11f);
  GameController::DoTrigger("B", true);
  RunSeconds(1.5f);
  EXPECT_NEAR(platform.Position().x, 5, 0.11f);
}

TEST_F(PlatformTest, ALiftFloorKeepsOneSpeedWhenReversedHalfWay) {
  Object& lift = Place(R"({"template": "elevator", "position": [4, 0], "ObjectElevator": {"m_key": "lift",
    "m_height": 4, "m_time": 4}})");
  Object& floor = *lift.Find("floor");
  RunFrames(2);
  GameController::DoTrigger("lift", true);
  RunSeconds(4.05f);
  // The floor rises from 0.5 to 3.4, which is 0.725 units a second. One second down therefore
  // gives 2.675 below, and the way back up takes one second again.
  EXPECT_NEAR(floor.LocalPosition().y, 3.4f, 0.01f) << "2.9 units in 4 s";
  GameController::DoTrigger("lift", true);
  RunSeconds(0.5f);
  EXPECT_NEAR(floor.LocalPosition().y, 3.4f, 0.01f) << "the same state twice does nothing";
  GameController::DoTrigger("lift", false);
  RunSeconds(1);
  EXPECT_NEAR(floor.LocalPosition().y, 2.675f, 0.03f);
  GameController::DoTrigger("lift", true);
  RunSeconds(1.02f);
  EXPECT_NEAR(floor.LocalPosition().y, 3.4f, 0.01f) << "back at the top in the one second it owes";
}

TEST_F(PlatformTest, ASweepWithLimitsCrossesZeroAndComesBackTheOtherWayOnTheNextKey) {
  // Points 30 and 300 degrees round from the rotator at (10, 5).
  const float r = 3;
  // The limits are given as world points, not angles, so each is worked out on a circle of radius
  // 3 round the rotor and spliced into the JSON.
  const std::string min =
      "[" + std::to_string(10 + r * std::cos(Radians(30))) + ", " + std::to_string(5 + r * std::sin(Radians(30))) + "]";
  const std::string max = "[" + std::to_string(10 + r * std::cos(Radians(300))) + ", " +
                          std::to_string(5 + r * std::sin(Radians(300))) + "]";
  Object& rotor = Place(R"({"template": "rotor", "position": [10, 5], "ObjectRotate": {"m_key": "turn",
    "m_timeRotate": 1, "m_useLimits": true, "m_clockwise": true, "m_loop": false, "m_canInvert": true,
    "m_minAngle": )" + min +
                        R"(, "m_maxAngle": )" + max + "}}");
  RunFrames(2);
  EXPECT_NEAR(Turned(rotor), 30, 0.1f) << "it rests at its start angle";
  GameController::DoTrigger("turn", true);
  RunSeconds(0.25f);
  // Clockwise lowers the angle: from 30 through 0 to 300 is 90 degrees in one second, so a quarter
  // second covers 22.5 and leaves 7.5.
  EXPECT_NEAR(Turned(rotor), 7.5f, 1.5f) << "clockwise, towards 0";
  RunSeconds(1);
  EXPECT_NEAR(Turned(rotor), 300, 0.1f);
  // The state is on both times; unlike the lift, the rotor takes a repeated one as the order to
  // turn back.
  GameController::DoTrigger("turn", true);
  RunSeconds(0.25f);
  EXPECT_NEAR(Turned(rotor), 322.5f, 1.5f) << "back counter-clockwise over the same arc";
  RunSeconds(1);
  EXPECT_NEAR(Turned(rotor), 30, 0.1f);
}

}  // namespace
