// An arena played from a fresh profile through its route, boss fight and all, as `playtest arenas` plays them.

#include <fstream>
#include <sstream>

#include "driver.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "script.h"
#include "support/harness.h"

namespace {

std::string ReadRoute(const std::string& name) {
  std::ifstream file(std::string(ROUTES) + "/" + name + ".txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The first arena at Easy: its last wave ends with the jumper, whose bar the fight empties, and the arena is won.
TEST(Arenas, TheFirstArenaIsWonWithItsBossBeaten) {
  std::string error;
  const std::optional<Script> script = ParseScript("challenge 0\n" + ReadRoute("arena-1"), "arena-1", &error);
  ASSERT_TRUE(script) << error;
  Tracked tally;
  int bossBars = 0;
  float lastBossHp = 1;
  bool won = false;
  GameController::activeBossEvent.Subscribe(&tally, [&bossBars](const Sprite*, bool) { ++bossBars; });
  GameController::updateBossHpEvent.Subscribe(&tally, [&lastBossHp](float hp) { lastBossHp = hp; });
  GameController::quitEvent.Subscribe(&tally, [&won](QuitGameReason reason) {
    won = reason == QuitGameReason::Win && MainModel::levelResult && MainModel::levelResult->isComplete;
  });
  std::ostringstream out;
  std::ostringstream log;
  ASSERT_EQ(Playtest::Run(*script, {}, out, log), 0) << log.str();
  EXPECT_EQ(bossBars, 1) << "the boss's intro ran once";
  EXPECT_EQ(lastBossHp, 0) << "and its bar was emptied";
  EXPECT_TRUE(won);
}

}  // namespace
