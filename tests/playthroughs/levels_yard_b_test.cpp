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

/// Plays the level's route from a profile for which it is the next level, after `setup` (lines that set the
/// profile), and returns the last `state` line.
nlohmann::json PlayRoute(const std::string& level, int* status, std::string* log, const std::string& setup = "") {
  std::string error;
  const std::optional<Script> script =
      ParseScript(setup + "next " + level + "\n" + ReadRoute(level) + "wait 8\nstate\n", level, &error);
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

// The helicopter on the flagship flies the hero straight on into the next level, with this one passed, whether the
// route fights with the starting pistol or with the scattergun, whose reach is the shortest of the guns carried by
// then; on the way it breaks the panel in the freighter's hold and opens the chest stowed behind it.
TEST(YardLevels, TheAirshipRunIsWonAtTheHelicopter) {
  for (const std::string& gun : {std::string(), std::string("set current-weapon 11\nset unlock-weapons \"1,11\"\n")}) {
    SCOPED_TRACE(gun.empty() ? "the pistol" : "the scattergun");
    int status = -1;
    std::string log;
    const nlohmann::json last = PlayRoute("yard-25", &status, &log, gun);
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(last["scene"], "Game");
    EXPECT_EQ(last["store"]["map-level"], MapLevelOf("yard-25"));
    EXPECT_GE(last["store"]["user-coin"].get<int>(), 600) << "the chest's coins come home with the trail's";
  }
}

}  // namespace
