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

// The helicopter on the flagship flies the hero straight on into the next level, with this one passed, whether the
// route fights with the starting pistol or with the scattergun, whose reach is the shortest of the guns carried by
// then; on the way it breaks the panel in the freighter's hold and opens the chest stowed behind it.
TEST(YardLevels, TheAirshipRunIsWonAtTheHelicopter) {
  for (const std::string& gun : {std::string(), std::string("set current-weapon 11\nset unlock-weapons \"1,11\"\n")}) {
    SCOPED_TRACE(gun.empty() ? "the pistol" : "the scattergun");
    const Outcome played = Play(gun + RouteScript("yard-25", kExitSeconds), "yard-25");
    ASSERT_EQ(played.status, 0) << played.log;
    const nlohmann::json last = played.Last();
    EXPECT_EQ(last["scene"], "Game");
    EXPECT_EQ(last["store"]["map-level"], MapLevelOf("yard-25"));
    EXPECT_GE(last["store"]["user-coin"].get<int>(), 600) << "the chest's coins come home with the trail's";
  }
}

}  // namespace
