// The spring tower, the trap roofs and the fan roofs played from a fresh profile through the player's own controls,
// with the routes under tests/routes.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver.h"
#include "script.h"

namespace {

struct Rooftop {
  const char* name;
  int mapLevel;  // its place in the level list
  int coins;     // the least the route brings home
};

std::string ReadRoute(const std::string& name) {
  std::ifstream file(std::string(ROUTES) + "/" + name + ".txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class RooftopLevels : public testing::TestWithParam<Rooftop> {};

// Both end at the house: the home screen follows, with the level won and most of its coins.
TEST_P(RooftopLevels, TheRouteWinsFromAFreshProfile) {
  const Rooftop& level = GetParam();
  const std::string text =
      "set map-level " + std::to_string(level.mapLevel - 1) + "\n" + ReadRoute(level.name) + "wait 4\nstate\n";
  std::string error;
  const std::optional<Script> script = ParseScript(text, level.name, &error);
  ASSERT_TRUE(script) << error;
  std::ostringstream out;
  std::ostringstream log;
  ASSERT_EQ(Playtest::Run(*script, {}, out, log), 0) << log.str();

  std::vector<nlohmann::json> states;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("{")) states.push_back(nlohmann::json::parse(line));
  }
  ASSERT_FALSE(states.empty());
  const nlohmann::json& last = states.back();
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
