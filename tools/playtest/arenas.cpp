/*
 * Plays arenas from the challenge table with scripted routes and reports how each stage went. The
 * table is read first, giving arena ids and the level name for each stage; a level name leads to a
 * route file, which is joined to a few setup lines and parsed into one script. Game events raised
 * while that script runs fill a tally, and the tally together with the run's status decides
 * whether the stage passed. A missing or unparsable route counts as a failure and the run moves on
 * to the next stage.
 */
#include "arenas.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "driver.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/data.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "script.h"

namespace {

// Indexed by stage, and its length also caps the stages played: a fourth one in the table would be
// passed over.
constexpr const char* kStageNames[] = {"Easy", "Medium", "Hard"};

struct Arena {
  std::string id;
  std::vector<std::string> stages;  // the level played at each stage
};

/// The arenas as the challenge table lists them.
std::vector<Arena> ArenaList() {
  // The table is read through Content, so the bundles are mounted first.
  MountBundles();
  std::vector<Arena> arenas;
  const Data table = Content::ReadData("config/challenge");
  for (const Data& level : table["challengeLevel"].Items()) {
    Arena arena{level["level"].Text(), {}};
    for (const Data& stage : level["levelInfo"].Items()) arena.stages.push_back(stage["name"].Text());
    arenas.push_back(std::move(arena));
  }
  return arenas;
}

// What the game's events report during one stage. The handlers hold it by reference, so it is
// declared before they subscribe and outlives the run.
struct Tally : Tracked {
  int deaths = 0;
  bool won = false;
  int coins = 0;
};

}  // namespace

int Arenas(const std::string& routes, std::optional<int> only, std::ostream& out) {
  int passed = 0;
  int failed = 0;
  for (const Arena& arena : ArenaList()) {
    if (only && std::to_string(*only) != arena.id) continue;
    for (std::size_t stage = 0; stage < arena.stages.size() && stage < std::size(kStageNames); ++stage) {
      const std::string& name = arena.stages[stage];
      const std::string label = fmt::format("arena {} {} {}", arena.id, name, kStageNames[stage]);
      const std::filesystem::path file = std::filesystem::path(routes) / (name + ".txt");
      std::ifstream in(file);
      std::stringstream route;
      route << in.rdbuf();
      // The saved progress that makes this stage the next to play: the one before it completed.
      std::string start;
      // For arena 1 at its third stage (index 2) this writes 1:1, meaning that stage index 1 is
      // done. The first stage needs no saved progress.
      if (stage > 0) start = fmt::format("set challenge-data \"{}:{}\"\n", arena.id, stage - 1);
      start += "challenge " + arena.id + "\n";
      std::string error;
      const std::optional<Script> script = in ? ParseScript(start + route.str(), file.string(), &error) : std::nullopt;
      if (!script) {
        out << label << ": no route (" << (in ? error : "no file " + file.string()) << ")" << std::endl;
        ++failed;
        continue;
      }
      Tally tally;
      GameController::updateHealthEvent.Subscribe(&tally, [&tally](float percent, bool) {
        if (percent <= 0) ++tally.deaths;
      });
      // Quitting for another reason leaves the tally as it was. A win without a level result
      // counts as not won, with no coins.
      GameController::quitEvent.Subscribe(&tally, [&tally](QuitGameReason reason) {
        if (reason != QuitGameReason::Win) return;
        tally.won = MainModel::levelResult && MainModel::levelResult->isComplete;
        tally.coins = MainModel::levelResult ? MainModel::levelResult->coin * GameConstant::COIN_RATIO : 0;
      });
      // The run's ordinary output is dropped; its log is kept and shown only if the stage is not
      // won.
      std::ostringstream ignored;
      std::ostringstream log;
      const double began = Clock::RealNow();
      const int status = Playtest::Run(*script, {}, ignored, log);
      const double seconds = Clock::RealNow() - began;
      // A script can run to its end without winning, so a zero status alone is not enough.
      const bool ok = status == 0 && tally.won;
      out << fmt::format("{}: {} in {:.1f} s, {} deaths, {} coins", label, ok ? "won" : "not won", seconds,
                         tally.deaths, tally.coins)
          << std::endl;
      if (!ok && !log.str().empty()) out << log.str();
      ok ? ++passed : ++failed;
    }
  }
  out << passed << " passed, " << failed << " failed" << std::endl;
  return failed == 0 ? 0 : 1;
}
