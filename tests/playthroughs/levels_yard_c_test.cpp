// The hull level of the airship yards played from a fresh profile through the player's own controls.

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

Outcome Play(const std::string& text, const std::string& name) {
  std::string error;
  const std::optional<Script> script = ParseScript(text, name, &error);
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

// Both lifts answer their plates, the shuttles and the island carry the hero over the ribs and the lever opens the
// laser gate: the route reaches the house, and the home screen counts the level as won with most of its coins.
TEST(YardHullLevel, IsWonThroughItsRoute) {
  const std::string level = "yard-27";
  const Outcome played = Play("next " + level + "\n" + ReadRoute(level) + "wait 4\nstate\n", level);
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.states.empty());
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf(level));
  EXPECT_GE(last["store"]["user-coin"].get<int>(), 250) << "the route passes most of the level's coins";
}

}  // namespace
