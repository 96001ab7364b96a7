// The foundry's lock-up and key-hunt levels played from a fresh profile through the player's own controls.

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

/// Plays the level's route from a profile that has won the level before it; returns the last `state` line.
nlohmann::json PlayRoute(const std::string& level, int* status, std::string* log) {
  std::string error;
  const std::string text = "next " + level + "\n" + ReadRoute(level) + "wait 4\nstate\n";
  const std::optional<Script> script = ParseScript(text, level, &error);
  if (!script) ADD_FAILURE() << error;
  std::ostringstream out;
  std::ostringstream logged;
  *status = script ? Playtest::Run(*script, {}, out, logged) : -1;
  *log = logged.str();
  nlohmann::json last;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("{")) last = nlohmann::json::parse(line);
  }
  return last;
}

// The lock-up ends at the prisoner's cell, which opens only with its key and the vault's star: the home screen
// then shows the level won.
TEST(FoundryLevels, TheLockUpIsWonAtTheCellThroughItsRoute) {
  int status = 0;
  std::string log;
  const nlohmann::json last = PlayRoute("foundry-12", &status, &log);
  ASSERT_EQ(status, 0) << log;
  ASSERT_TRUE(last.is_object());
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("foundry-12"));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 200) << "the route passes most of the level's coins";
}

// The key hunt ends at the house once the three furnace doors are opened with the keys found on the stacks and
// gantries: the home screen then shows the level won.
TEST(FoundryLevels, TheKeyHuntIsWonAtTheHouseThroughItsRoute) {
  int status = 0;
  std::string log;
  const nlohmann::json last = PlayRoute("foundry-13", &status, &log);
  ASSERT_EQ(status, 0) << log;
  ASSERT_TRUE(last.is_object());
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("foundry-13"));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 250) << "the route passes most of the level's coins";
}

}  // namespace
