// The two storm-yard levels after the helicopter flight and after the fifth boss, each played from a fresh profile
// through its route with the player's own keys.

#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "support/harness.h"

namespace {

constexpr double kExitSeconds = 8;  // given to the exit at the route's end to lead on

// The parachute start lands in the yard and the route ends in the house: home, with the level passed.
TEST(YardLevels, TheParachuteDropIsWonThroughItsRoute) {
  const Outcome played = Play(RouteScript("yard-23", kExitSeconds), "yard-23");
  ASSERT_EQ(played.status, 0) << played.log;
  const nlohmann::json last = played.Last();
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("yard-23"));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 250) << "the route follows the coin trail down and along";
}

// The helicopter on the last hull flies the hero straight on into the next level, with this one passed.
TEST(YardLevels, TheAirshipRunIsWonAtTheHelicopter) {
  const Outcome played = Play(RouteScript("yard-25", kExitSeconds), "yard-25");
  ASSERT_EQ(played.status, 0) << played.log;
  const nlohmann::json last = played.Last();
  EXPECT_EQ(last["scene"], "Game");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("yard-25"));
  EXPECT_GT(last["store"]["user-coin"].get<int>(), 0);
}

}  // namespace
