// The first foundry level and the foundry's bonus vault, played from a fresh profile through the player's own
// controls as their routes under tests/routes do.

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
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

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The level's place in the campaign's level list, which other levels may yet be put before.
int MapLevelOf(const std::string& name) {
  const nlohmann::json scene =
      nlohmann::json::parse(ReadFile(std::string(ROUTES) + "/../../assets/screens/scene-loading.json"), nullptr,
                            /*allow_exceptions=*/false, /*ignore_comments=*/true);
  int found = -1;
  std::function<void(const nlohmann::json&)> search = [&](const nlohmann::json& node) {
    if (node.is_object()) {
      const auto levels = node.find("levels");
      if (levels != node.end() && levels->is_array()) {
        for (std::size_t i = 0; i < levels->size(); ++i) {
          if ((*levels)[i] == name) found = static_cast<int>(i);
        }
      }
      for (const auto& [key, child] : node.items()) search(child);
    } else if (node.is_array()) {
      for (const nlohmann::json& child : node) search(child);
    }
  };
  search(scene);
  return found;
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

/// From a profile that has won the level before it, the route wins the level: the home screen follows, the level
/// is the last one won, and at least the coins a player picks up on the way are banked. Gives the store at the end.
nlohmann::json ExpectWonThroughItsRoute(const std::string& level, int coins) {
  const int map = MapLevelOf(level);
  EXPECT_GT(map, 0) << level << " is in the level list";
  const Outcome played = Play("set map-level " + std::to_string(map - 1) + "\n" +
                                  ReadFile(std::string(ROUTES) + "/" + level + ".txt") + "wait 4\nstate\n",
                              level);
  EXPECT_EQ(played.status, 0) << played.log;
  if (played.states.empty()) {
    ADD_FAILURE() << "the route printed no state";
    return {};
  }
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], "Home");
  EXPECT_EQ(last["store"]["map-level"], map);
  EXPECT_GE(last["store"]["user-coin"].get<int>(), coins);
  return last["store"];
}

// Three lifts called from their plates and the crate that holds the slag bridge up, to the house.
TEST(FoundryLevels, TheFirstFoundryLevelIsWonThroughItsRoute) { ExpectWonThroughItsRoute("foundry-10", 140); }

// The magnet from the booth draws the seams out of the iron; with the chests the vault pays far more than a level.
// Its shards, the three the shard chest throws and the four laid about, go to the skin the pieces build.
TEST(FoundryLevels, TheBonusVaultIsWonThroughItsRouteAndPaysOut) {
  const nlohmann::json store = ExpectWonThroughItsRoute("foundry-bonus", 700);
  const std::string pieces = store.value("collection-piece-skin", "");
  ASSERT_NE(pieces.find(':'), std::string::npos) << pieces;
  EXPECT_EQ(std::stoi(pieces.substr(pieces.rfind(':') + 1)), 7) << pieces;
}

}  // namespace
