// The boss levels played through their routes, each from the loadout that the campaign's economy brings a player to
// it with (the weapon and coins its route sets before the boot).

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

/// The last `state` line the text printed, with the run's status and log.
struct Outcome {
  int status = -1;
  nlohmann::json last;
  std::string log;
};

Outcome Play(const std::string& text, const std::string& name) {
  std::string error;
  const std::optional<Script> script = ParseScript(text, name, &error);
  if (!script) ADD_FAILURE() << error;
  std::ostringstream out;
  std::ostringstream log;
  Outcome outcome;
  outcome.status = script ? Playtest::Run(*script, {}, out, log) : -1;
  outcome.log = log.str();
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("{")) outcome.last = nlohmann::json::parse(line);
  }
  return outcome;
}

class BossRoutes : public testing::TestWithParam<const char*> {};

// The boss falls, its door opens and the hero walks out through the house: the home screen shows the level as won.
TEST_P(BossRoutes, TheBossIsBeatenWithTheLoadoutItsRouteSets) {
  const std::string level = GetParam();
  const Outcome played = Play("next " + level + "\n" + ReadRoute(level) + "wait 4\nstate\n", level);
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_TRUE(played.last.is_object()) << played.log;
  EXPECT_EQ(played.last["scene"], "Home");
  EXPECT_EQ(played.last["store"]["map-level"], MapLevelOf(level));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossRoutes,
                         testing::Values("roof-boss_1", "roof-boss_2", "foundry-boss_3", "foundry-boss_4",
                                         "yard-boss_5", "yard-boss_6"));

}  // namespace
