#include "campaign.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "driver.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/data.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/flow/encrypted_bundle_provider.h"
#include "script.h"

namespace {

namespace fs = std::filesystem;

/// What a run of one level came to, counted through the hub as it played.
struct Tally : Tracked {
  int deaths = 0;
  bool won = false;
  int coins = 0;
  int shownCoins = 0;
};

}  // namespace

int Campaign(const std::string& routes, std::optional<int> first, std::optional<int> last, std::ostream& out) {
  const std::vector<std::string> levels = ShippedLevels();
  const int from = first.value_or(0);
  const int to = last.value_or(static_cast<int>(levels.size()) - 1);
  int passed = 0;
  int failed = 0;
  for (int level = from; level <= to && level < static_cast<int>(levels.size()); ++level) {
    const std::string& name = levels[static_cast<std::size_t>(level)];
    const fs::path file = fs::path(routes) / (name + ".txt");
    std::ifstream in(file);
    std::stringstream route;
    route << in.rdbuf();
    std::string error;
    const std::optional<Script> script =
        in ? ParseScript("set map-level " + std::to_string(level - 1) + "\n" + route.str(), file.string(), &error)
           : std::nullopt;
    if (!script) {
      out << "level " << level << " " << name << ": no route (" << (in ? error : "no file " + file.string()) << ")"
          << std::endl;
      ++failed;
      continue;
    }

    Tally tally;
    GameController::updateHealthEvent.Subscribe(&tally, [&tally](float percent, bool) {
      if (percent <= 0) ++tally.deaths;
    });
    // Shown coins as the level counts them: a level that goes straight on to the next one has cleared its result
    // by the time it quits.
    GameController::updateCoinAnimaEvent.Subscribe(&tally, [&tally](int coins) { tally.shownCoins = coins; });
    GameController::quitEvent.Subscribe(&tally, [&tally](QuitGameReason reason) {
      if (reason == QuitGameReason::Next) {
        tally.won = true;
        tally.coins = tally.shownCoins;
        return;
      }
      if (reason != QuitGameReason::Win) return;
      tally.won = MainModel::levelResult && MainModel::levelResult->isComplete;
      tally.coins = MainModel::levelResult ? MainModel::levelResult->coin * GameConstant::COIN_RATIO : 0;
    });
    std::ostringstream ignored;
    std::ostringstream log;
    const double start = Clock::RealNow();
    const int status = Playtest::Run(*script, {}, ignored, log);
    const double seconds = Clock::RealNow() - start;
    const bool ok = status == 0 && tally.won;
    out << fmt::format("level {} {}: {} in {:.1f} s, {} deaths, {} coins", level, name, ok ? "won" : "not won", seconds,
                       tally.deaths, tally.coins)
        << std::endl;
    if (!ok && !log.str().empty()) out << log.str();
    ok ? ++passed : ++failed;
  }
  out << passed << " passed, " << failed << " failed" << std::endl;
  return failed == 0 ? 0 : 1;
}
