// The boss levels played through their routes, each from the loadout that the campaign's economy brings a player to
// it with (the weapon and coins its route sets before the boot).

#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "support/harness.h"

namespace {

class BossRoutes : public testing::TestWithParam<const char*> {};

// The boss falls, its door opens and the hero walks out through the house: the home screen shows the level as won.
TEST_P(BossRoutes, TheBossIsBeatenWithTheLoadoutItsRouteSets) {
  const std::string level = GetParam();
  const Outcome played = Play(RouteScript(level), level);
  ASSERT_EQ(played.status, 0) << played.log;
  const nlohmann::json last = played.Last();
  ASSERT_TRUE(last.is_object()) << played.log;
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf(level));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossRoutes,
                         testing::Values("roof-boss_1", "roof-boss_2", "foundry-boss_3", "foundry-boss_4",
                                         "yard-boss_5", "yard-boss_6"));

}  // namespace
