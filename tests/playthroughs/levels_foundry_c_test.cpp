// The turning works, the callers' foundry and the steam crossing before the fourth boss, each played from a fresh
// profile through the player's own controls, as their routes under tests/routes do.

#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "support/harness.h"

namespace {

// Each route wins its level from a profile that has just passed the level before: the house exits lead home, the
// lit hatch of foundry-17 straight into the next level; either way the won level is the last one passed.
TEST(LateFoundryLevels, EachIsWonThroughItsRoute) {
  struct Case {
    std::string level;
    std::string scene;  // where the player is once the exit has done its part
    int coins;          // at least: most of the level's coins, and what its monsters drop
  };
  for (const Case& c :
       {Case{"foundry-15", "Home", 400}, Case{"foundry-17", "Game", 200}, Case{"foundry-18", "Home", 200}}) {
    SCOPED_TRACE(c.level);
    const int map = MapLevelOf(c.level);
    ASSERT_GT(map, 0) << "the level is in the list";
    const Outcome played =
        Play("set map-level " + std::to_string(map - 1) + "\n" + ReadRoute(c.level) + "wait 4\nstate\n", c.level);
    ASSERT_EQ(played.status, 0) << played.log;
    ASSERT_FALSE(played.states.empty());
    const nlohmann::json& last = played.states.back();
    EXPECT_EQ(last["scene"], c.scene);
    EXPECT_EQ(last["store"]["map-level"], map);
    EXPECT_GE(last["store"]["user-coin"].get<int>(), c.coins);
  }
}

}  // namespace
