// The turning works, the callers' foundry and the steam crossing before the fourth boss, each played from a fresh
// profile through the player's own controls, as their routes under tests/routes do.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "driver.h"
#include "engine/assets/assets.h"
#include "engine/core/content.h"
#include "engine/core/data.h"
#include "game/flow/encrypted_bundle_provider.h"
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

/// The level's map number: its place in the boot scene's level list, or -1.
int MapLevel(const std::string& name) {
  Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
  Assets::MountAll();
  const Data scene = Content::ReadData("template/scene-Loading");
  for (const auto& [child, value] : scene["children"].Members()) {
    std::vector<std::string> names;
    for (const Data& level : value["LevelConfig"]["levels"].Items()) names.push_back(level.Text());
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
  }
  return -1;
}

/// Plays the text and keeps every `state` line it printed.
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

// Each route wins its level from a profile that has just passed the level before: the house exits lead home, the
// lit hatch of foundry-17 straight into the next level; either way the won level is the last one passed.
TEST(LateFoundryLevels, EachIsWonThroughItsRoute) {
  struct Case {
    std::string level;
    std::string scene;  // where the player is once the exit has done its part
    int coins;          // at least: most of the level's coins, and what its monsters drop
  };
  for (const Case& c :
       {Case{"foundry-15", "Home", 400}, Case{"foundry-17", "Game", 200}, Case{"foundry-18", "Home", 200}}) {
    SCOPED_TRACE(c.level);
    const int map = MapLevel(c.level);
    ASSERT_GT(map, 0) << "the level is in the list";
    const Outcome played =
        Play("set map-level " + std::to_string(map - 1) + "\n" + ReadRoute(c.level) + "wait 4\nstate\n", c.level);
    ASSERT_EQ(played.status, 0) << played.log;
    ASSERT_FALSE(played.states.empty());
    const nlohmann::json& last = played.states.back();
    EXPECT_EQ(last["scene"], c.scene);
    EXPECT_EQ(last["store"]["map-level"], map);
    EXPECT_GE(last["store"]["user-coin"].get<int>(), c.coins);
  }
}

}  // namespace
