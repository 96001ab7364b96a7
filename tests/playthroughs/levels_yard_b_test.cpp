// The two storm-yard levels after the helicopter flight and after the fifth boss, each played from a fresh profile
// through its route with the player's own keys.

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "driver.h"
#include "script.h"
#include "support/harness.h"

namespace {

std::string ReadRoute(const std::string& name) {
  std::ifstream file(std::string(ROUTES) + "/" + name + ".txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Plays the level's route from a profile for which it is the next level and returns the last `state` line.
nlohmann::json PlayRoute(const std::string& level, int* status, std::string* log) {
  std::string error;
  const std::optional<Script> script =
      ParseScript("next " + level + "\n" + ReadRoute(level) + "state\n", level, &error);
  if (!script) {
    ADD_FAILURE() << error;
    return {};
  }
  std::ostringstream out;
  std::ostringstream logged;
  *status = Playtest::Run(*script, {}, out, logged);
  *log = logged.str();
  nlohmann::json last;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("{")) last = nlohmann::json::parse(line);
  }
  return last;
}

// The parachute start lands in the yard and the route ends in the house: home, with the level passed.
TEST(YardLevels, TheParachuteDropIsWonThroughItsRoute) {
  int status = -1;
  std::string log;
  const nlohmann::json last = PlayRoute("yard-23", &status, &log);
  ASSERT_EQ(status, 0) << log;
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("yard-23"));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 250) << "the route follows the coin trail down and along";
}

// The helicopter on the last hull flies the hero straight on into the next level, with this one passed.
TEST(YardLevels, TheAirshipRunIsWonAtTheHelicopter) {
  int status = -1;
  std::string log;
  const nlohmann::json last = PlayRoute("yard-25", &status, &log);
  ASSERT_EQ(status, 0) << log;
  EXPECT_EQ(last["scene"], "Game");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("yard-25"));
  EXPECT_GT(last["store"]["user-coin"].get<int>(), 0);
}

}  // namespace
