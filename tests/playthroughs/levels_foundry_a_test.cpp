// The first foundry level and the foundry's bonus vault, played from a fresh profile through the player's own
// controls as their routes under tests/routes do.

#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "support/harness.h"

namespace {

/// From a profile whose next level is this one, the route wins it: the home screen follows, the level is the last
/// one won, and at least the coins a player picks up on the way are banked. Gives the store at the end.
nlohmann::json ExpectWonThroughItsRoute(const std::string& level, int coins) {
  const Outcome played = Play(RouteScript(level), level);
  EXPECT_EQ(played.status, 0) << played.log;
  if (played.states.empty()) {
    ADD_FAILURE() << "the route printed no state";
    return {};
  }
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf(level));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), coins);
  return last["store"];
}

// The cages and the hoist called from their plates, and the crate that holds the slag bridge up, to the house.
TEST(FoundryLevels, TheFirstFoundryLevelIsWonThroughItsRoute) { ExpectWonThroughItsRoute("foundry-10", 140); }

// The magnet from the booth draws the seams out of the iron; with the chests the vault pays far more than a level.
// Its shards, the three the shard chest throws and the four laid about, go to the skin the pieces build.
TEST(FoundryLevels, TheBonusVaultIsWonThroughItsRouteAndPaysOut) {
  const nlohmann::json store = ExpectWonThroughItsRoute("foundry-bonus", 700);
  const std::string pieces = store.value("collection-piece-skin", "");
  ASSERT_NE(pieces.find(':'), std::string::npos) << pieces;
  EXPECT_EQ(std::stoi(pieces.substr(pieces.rfind(':') + 1)), 7) << pieces;
}

}  // namespace
