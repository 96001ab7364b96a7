// The spring tower, the trap roofs and the fan roofs played from a fresh profile through the player's own controls,
// with the routes under tests/routes.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "playthrough.h"

namespace {

struct Rooftop {
  const char* name;
  int mapLevel;  // its place in the level list
  int coins;     // the least the route brings home
};

class RooftopLevels : public testing::TestWithParam<Rooftop> {};

// Both end at the house: the home screen follows, with the level won and most of its coins.
TEST_P(RooftopLevels, TheRouteWinsFromAFreshProfile) {
  const Rooftop& level = GetParam();
  const std::string text =
      "set map-level " + std::to_string(level.mapLevel - 1) + "\n" + ReadRoute(level.name) + "wait 4\nstate\n";
  const Outcome played = Play(text, level.name);
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.states.empty());
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], level.mapLevel);
  EXPECT_GE(last["store"]["user-coin"].get<int>(), level.coins);
}

INSTANTIATE_TEST_SUITE_P(Levels, RooftopLevels,
                         testing::Values(Rooftop{"roof-skin", 5, 250}, Rooftop{"roof-5", 6, 700},
                                         Rooftop{"roof-6", 8, 250}),
                         [](const testing::TestParamInfo<Rooftop>& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
