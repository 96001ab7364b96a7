// Every level on foot won through its route under tests/routes, from a profile whose next level it is, with the
// player's own controls: the exit leads home or straight on into the next level, the level counts as the last one
// won, and the coins a player picks up on the way are banked.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "playthrough.h"

namespace {

/// Loadouts that a route is also played with, set before its boot.
constexpr const char* kPistol = "";
constexpr const char* kRifle = "set current-weapon 10\nset unlock-weapons \"1,10\"\n";
constexpr const char* kScattergun = "set current-weapon 11\nset unlock-weapons \"1,11\"\n";

constexpr double kSettle = 4;    // seconds given to the exit at the route's end to lead on
constexpr double kLongExit = 8;  // the same for the yards' parachute drop and helicopter
constexpr const char* kHome = "Home";
constexpr const char* kOnward = "Game";  // the exit leads straight into the next level

struct LevelRoute {
  const char* level;
  const char* scene;  // where the player is once the exit has done its part
  int coins;          // at least: most of the level's coins and what its monsters drop; 0 for no figure
  const char* loadout = kPistol;
  const char* loadoutName = "";
  double settle = kSettle;
  std::optional<int> skinPieces;  // the pieces of the skin that the level's shards build, when it has any
};

class LevelRoutes : public testing::TestWithParam<LevelRoute> {};

TEST_P(LevelRoutes, TheRouteWinsTheLevel) {
  const LevelRoute& route = GetParam();
  const Outcome played = Play(route.loadout + RouteScript(route.level, route.settle), route.level);
  ASSERT_EQ(played.status, 0) << played.log;
  const nlohmann::json last = played.Last();
  ASSERT_TRUE(last.is_object()) << "the route printed no state";
  EXPECT_EQ(last["scene"], route.scene);
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf(route.level));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), route.coins);
  if (route.skinPieces) {
    const std::string pieces = last["store"].value("collection-piece-skin", "");
    ASSERT_NE(pieces.find(':'), std::string::npos) << pieces;
    EXPECT_EQ(std::stoi(pieces.substr(pieces.rfind(':') + 1)), *route.skinPieces) << pieces;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelRoutes,
    testing::Values(
        // The roofs: the first two, the spring tower, the trap roofs and the fan roofs, each to the house.
        LevelRoute{"roof-1", kHome, 100}, LevelRoute{"roof-2", kHome, 150}, LevelRoute{"roof-skin", kHome, 250},
        LevelRoute{"roof-5", kHome, 700}, LevelRoute{"roof-6", kHome, 250},
        // The cages and the hoist called from their plates, and the crate that holds the slag bridge up.
        LevelRoute{"foundry-10", kHome, 140},
        // The magnet from the booth draws the seams out of the iron; with the chests the vault pays far more than a
        // level. Its shards, the three the shard chest throws and the four laid about, go to the skin they build.
        LevelRoute{.level = "foundry-bonus", .scene = kHome, .coins = 700, .skinPieces = 7},
        // The lock-up ends at the prisoner's cell, which opens only with its key and the vault's star.
        LevelRoute{"foundry-12", kHome, 200},
        // The key hunt ends at the house once the three furnace doors are opened with the keys found about.
        LevelRoute{"foundry-13", kHome, 250},
        // The turning works and the callers' foundry lead home; the lit hatch of the steam crossing straight on.
        LevelRoute{"foundry-15", kHome, 400}, LevelRoute{"foundry-17", kOnward, 200},
        LevelRoute{"foundry-18", kHome, 200},
        // Up the gantry, across the airship past its acid tanks and down the bow's tower, with the hold's and the
        // lookout's chests; the bonus pays far more with its four chests and the coins between the lifts.
        LevelRoute{"yard-20", kHome, 600}, LevelRoute{"yard-bonus", kHome, 1500},
        // The parachute start lands in the yard and follows the coin trail down and along to the house.
        LevelRoute{.level = "yard-23", .scene = kHome, .coins = 250, .settle = kLongExit},
        // The helicopter on the flagship flies the hero on, with the starting pistol or the scattergun, whose reach
        // is the shortest of the guns carried by then; the chest behind the freighter's panel comes home too.
        LevelRoute{.level = "yard-25", .scene = kOnward, .coins = 600, .settle = kLongExit},
        LevelRoute{.level = "yard-25",
                   .scene = kOnward,
                   .coins = 600,
                   .loadout = kScattergun,
                   .loadoutName = "scattergun",
                   .settle = kLongExit},
        // The hull's lifts, shuttles, island and laser gate; the mooring mast's fans, loose planks and beams. The
        // routes fight from safe places for as long as the weakest gun needs and never count shots, so a rifle
        // bought later in the campaign wins them too.
        LevelRoute{"yard-27", kHome, 250}, LevelRoute{"yard-27", kHome, 0, kRifle, "rifle"},
        LevelRoute{"yard-28", kHome, 300}, LevelRoute{"yard-28", kHome, 0, kRifle, "rifle"},
        // The bosses fall to the loadout that the campaign's economy brings a player with, which their routes set.
        LevelRoute{"roof-boss_1", kHome, 0}, LevelRoute{"roof-boss_2", kHome, 0},
        LevelRoute{"foundry-boss_3", kHome, 0}, LevelRoute{"foundry-boss_4", kHome, 0},
        LevelRoute{"yard-boss_5", kHome, 0}, LevelRoute{"yard-boss_6", kHome, 0}),
    [](const testing::TestParamInfo<LevelRoute>& info) {
      std::string name = std::string(info.param.level) + info.param.loadoutName;
      std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return name;
    });

}  // namespace
