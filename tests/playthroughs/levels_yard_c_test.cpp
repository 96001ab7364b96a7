// The hull and mooring mast levels of the airship yards played from a fresh profile through the player's own controls.

#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "support/harness.h"

namespace {

struct LevelCase {
  std::string level;
  int coins;  // the least the route brings home from a fresh profile
};

class YardLevelsC : public testing::TestWithParam<LevelCase> {};

// The route wins the level with the starting pistol and with a rifle bought later in the campaign, since the routes
// fight from safe places for as long as the weakest gun needs and never count shots; the home screen counts the level
// as won with most of its coins.
TEST_P(YardLevelsC, IsWonThroughItsRouteWithEitherGun) {
  const LevelCase& played = GetParam();
  for (const std::string& gun : {std::string(), std::string("set current-weapon 10\nset unlock-weapons \"1,10\"\n")}) {
    SCOPED_TRACE(gun.empty() ? "the pistol" : "the rifle");
    const Outcome outcome = Play(gun + RouteScript(played.level), played.level);
    ASSERT_EQ(outcome.status, 0) << outcome.log;
    ASSERT_FALSE(outcome.states.empty());
    const nlohmann::json& last = outcome.states.back();
    EXPECT_EQ(last["scene"], "Home");
    EXPECT_EQ(last["store"]["map-level"], MapLevelOf(played.level));
    if (gun.empty()) EXPECT_GE(last["store"]["user-coin"].get<int>(), played.coins) << "the route passes most coins";
  }
}

// The hull: both lifts answer their plates, the shuttles and the island carry the hero over the ribs and the lever
// opens the laser gate. The mooring mast: the fans lift the hero from tier to tier past the loose planks and the
// blinking beams, and the last three fighters are met one at a time, the last checkpoint just before the mooring arm.
INSTANTIATE_TEST_SUITE_P(Levels, YardLevelsC, testing::Values(LevelCase{"yard-27", 250}, LevelCase{"yard-28", 300}),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                           std::string name = info.param.level;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
