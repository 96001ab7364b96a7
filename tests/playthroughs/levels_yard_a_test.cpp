// The first airship-yard level and the yards' bonus level, played from a fresh profile through the player's own
// controls, as their routes under tests/routes do.

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "driver.h"
#include "script.h"
#include "support/harness.h"

namespace {

struct Outcome {
  int status;
  std::vector<nlohmann::json> states;
  std::string log;
};

std::string ReadRoute(const std::string& name) {
  std::ifstream file(std::string(ROUTES) + "/" + name + ".txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Plays the level's route from a profile whose next level it is, and keeps every `state` line printed.
Outcome PlayRoute(const std::string& level) {
  const std::string text = "next " + level + "\n" + ReadRoute(level) + "wait 4\nstate\n";
  std::string error;
  const std::optional<Script> script = ParseScript(text, level, &error);
  if (!script) ADD_FAILURE() << error;
  std::ostringstream out;
  std::ostringstream log;
  const int status = script ? Playtest::Run(*script, {}, out, log) : -1;
  Outcome outcome{status, {}, log.str()};
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("{")) outcome.states.push_back(nlohmann::json::parse(line));
  }
  return outcome;
}

// Up the gantry, across the airship past its acid tanks and down the bow's tower into the house: the home screen
// then counts the level as won, with the coins of its chests and tanks.
TEST(YardOpeningLevels, TheFirstYardIsWonThroughItsRoute) {
  const Outcome played = PlayRoute("yard-20");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.states.empty());
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("yard-20"));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 600) << "the route takes the hold's and the lookout's chests";
}

// The bonus hands out far more than an ordinary level: four chests and the coins between the lifts.
TEST(YardOpeningLevels, TheYardBonusIsWonThroughItsRouteAndPaysWell) {
  const Outcome played = PlayRoute("yard-bonus");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.states.empty());
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("yard-bonus"));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 1500);
}

}  // namespace
