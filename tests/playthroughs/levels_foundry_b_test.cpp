// The foundry's lock-up and key-hunt levels played from a fresh profile through the player's own controls.

#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "support/harness.h"

namespace {

// The lock-up ends at the prisoner's cell, which opens only with its key and the vault's star: the home screen
// then shows the level won.
TEST(FoundryLevels, TheLockUpIsWonAtTheCellThroughItsRoute) {
  const Outcome played = Play(RouteScript("foundry-12"), "foundry-12");
  ASSERT_EQ(played.status, 0) << played.log;
  const nlohmann::json last = played.Last();
  ASSERT_TRUE(last.is_object());
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("foundry-12"));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 200) << "the route passes most of the level's coins";
}

// The key hunt ends at the house once the three furnace doors are opened with the keys found on the stacks and
// gantries: the home screen then shows the level won.
TEST(FoundryLevels, TheKeyHuntIsWonAtTheHouseThroughItsRoute) {
  const Outcome played = Play(RouteScript("foundry-13"), "foundry-13");
  ASSERT_EQ(played.status, 0) << played.log;
  const nlohmann::json last = played.Last();
  ASSERT_TRUE(last.is_object());
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("foundry-13"));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 250) << "the route passes most of the level's coins";
}

}  // namespace
