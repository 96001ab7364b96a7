// The first airship-yard level and the yards' bonus level, played from a fresh profile through the player's own
// controls, as their routes under tests/routes do.

#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "support/harness.h"

namespace {

// Up the gantry, across the airship past its acid tanks and down the bow's tower into the house: the home screen
// then counts the level as won, with the coins of its chests and tanks.
TEST(YardOpeningLevels, TheFirstYardIsWonThroughItsRoute) {
  const Outcome played = Play(RouteScript("yard-20"), "yard-20");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.states.empty());
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("yard-20"));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 600) << "the route takes the hold's and the lookout's chests";
}

// The bonus hands out far more than an ordinary level: four chests and the coins between the lifts.
TEST(YardOpeningLevels, TheYardBonusIsWonThroughItsRouteAndPaysWell) {
  const Outcome played = Play(RouteScript("yard-bonus"), "yard-bonus");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.states.empty());
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("yard-bonus"));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 1500);
}

}  // namespace
