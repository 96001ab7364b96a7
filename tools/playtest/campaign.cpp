#include "campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "driver.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"
#include "script.h"

namespace {

/// Map levels played past the end of the list by default: the second pass, far enough to show it goes on.
constexpr int kSecondPassLevels = 3;
constexpr std::string_view kGameScene = "Game";
constexpr int kFirstWeapon = 1;  // every profile owns it

/// What one level came to, counted through the hub as it played.
struct Row {
  int level = 0;
  std::string name;
  double seconds = 0;  // of play, from the level's scene to its end
  int deaths = 0;
  bool ended = false;
  bool won = false;
  int coins = 0;
  int weapon = 0;      // carried into the level
  int wallet = 0;      // coins in hand as it began
  std::string bought;  // the weapons newly owned before it (bought, assembled or won), with their prices
};

/// Keeps a row per level scene that the run shows, from the hub's events.
struct Tally : Tracked {
  std::vector<Row> rows;
  std::vector<std::string> names;  // the level each row is expected to be, in order
  std::int64_t startFrame = 0;
  int shownCoins = 0;
  bool inLevel = false;
  std::string bought;  // since the last level began
  std::set<int> owned{kFirstWeapon};

  static int PriceOf(int weapon) {
    for (const CoinWeaponConfig& config : MainModel::storeConfig.coin_weapons) {
      if (config.skin == weapon) return config.price;
    }
    return 0;
  }

  void Start() {
    Scene::changedEvent.Subscribe(this, [this] {
      if (Scene::Name() != kGameScene || inLevel || rows.size() >= names.size()) return;
      inLevel = true;
      startFrame = Clock::Frame();
      shownCoins = 0;
      rows.push_back({.name = names[rows.size()],
                      .weapon = MainModel::currentWeapon(),
                      .wallet = MainModel::totalCoin,
                      .bought = std::exchange(bought, {})});
    });
    // The store's event also follows a weapon chosen or tried: a purchase is a weapon newly owned.
    MainController::updateStoreWeaponEvent.Subscribe(this, [this](int weapon) {
      if (std::ranges::count(MainModel::unlockWeapons, weapon) == 0 || !owned.insert(weapon).second) return;
      bought += fmt::format("{}weapon {} (priced {})", bought.empty() ? "" : ", ", weapon, PriceOf(weapon));
    });
    GameController::updateHealthEvent.Subscribe(this, [this](float percent, bool) {
      if (inLevel && percent <= 0) ++rows.back().deaths;
    });
    // Shown coins as the level counts them: a level that goes straight on to the next one has cleared its result
    // by the time it quits.
    GameController::updateCoinAnimaEvent.Subscribe(this, [this](int coins) { shownCoins = coins; });
    GameController::quitEvent.Subscribe(this, [this](QuitGameReason reason) {
      if (!inLevel || reason == QuitGameReason::Restart) return;
      Row& row = rows.back();
      row.ended = true;
      row.seconds = static_cast<double>(Clock::Frame() - startFrame) * Clock::kPhysicsStep;
      if (reason == QuitGameReason::Next) {
        row.won = true;
        row.coins = shownCoins;
      } else if (reason == QuitGameReason::Win) {
        row.won = MainModel::levelResult && MainModel::levelResult->isComplete;
        row.coins = MainModel::levelResult ? MainModel::levelResult->coin * GameConstant::COIN_RATIO : 0;
      }
      inLevel = false;
    });
  }
};

/// A route's lines after its `boot`: the level as it plays from the frame its scene became active.
std::string AfterBoot(const std::string& route) {
  std::istringstream lines(route);
  std::string rest;
  bool booted = false;
  for (std::string line; std::getline(lines, line);) {
    if (!booted && line == "boot") {
      booted = true;
      continue;
    }
    if (booted) rest += line + "\n";
  }
  return booted ? rest : std::string();
}

}  // namespace

int Campaign(const std::string& routes, std::optional<int> first, std::optional<int> last, std::ostream& out,
             const PlaytestOptions& options) {
  LevelConfig config;
  config.levels = ShippedLevels();
  const int count = static_cast<int>(config.levels.size());
  const int from = first.value_or(0);
  const int to = last.value_or(count - 1 + kSecondPassLevels);
  if (count == 0 || from < 0 || to < from) {
    out << "no levels to play" << std::endl;
    return 1;
  }

  // One run, one profile: the first level from its boot, every later one through `play`, as a player goes on.
  Tally tally;
  std::string text = from > 0 ? "set map-level " + std::to_string(from - 1) + "\n" : std::string();
  for (int level = from; level <= to; ++level) {
    const std::string name = config.GetLevelName(config.GetRealLevelIndex(level));
    // A level played again past the list's end may play otherwise (the tutorial teaches only once): its own route
    // for that is "<name>.again.txt".
    const std::filesystem::path again = std::filesystem::path(routes) / (name + ".again.txt");
    const std::filesystem::path file =
        level >= count && std::filesystem::exists(again) ? again : std::filesystem::path(routes) / (name + ".txt");
    std::ifstream in(file);
    std::stringstream route;
    route << in.rdbuf();
    const std::string rest = AfterBoot(route.str());
    if (!in || rest.empty()) {
      out << "level " << level << " " << name << ": no route starting with boot in " << file.string() << std::endl;
      return 1;
    }
    text += (level == from ? "boot\n" : "play\n") + rest;
    tally.names.push_back(name);
  }
  std::string error;
  const std::optional<Script> script = ParseScript(text, "campaign", &error);
  if (!script) {
    out << error << std::endl;
    return 1;
  }

  tally.Start();
  std::ostringstream ignored;
  std::ostringstream log;
  const auto start = std::chrono::steady_clock::now();
  const int status = Playtest::Run(*script, options, ignored, log);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (tally.inLevel) {
    tally.rows.back().seconds = static_cast<double>(Clock::Frame() - tally.startFrame) * Clock::kPhysicsStep;
  }

  int passed = 0;
  for (std::size_t i = 0; i < tally.names.size(); ++i) {
    const int level = from + static_cast<int>(i);
    if (i >= tally.rows.size()) {
      out << fmt::format("level {} {}: not reached", level, tally.names[i]) << std::endl;
      continue;
    }
    const Row& row = tally.rows[i];
    const char* outcome = row.won ? "won" : row.ended ? "lost" : "not finished";
    out << fmt::format("level {} {}: {} in {:.1f} s, {} deaths, {} coins; began with weapon {} and {} coins", level,
                       row.name, outcome, row.seconds, row.deaths, row.coins, row.weapon, row.wallet);
    if (!row.bought.empty()) out << "; got " << row.bought;
    out << std::endl;
    if (row.won) ++passed;
  }
  const int failed = static_cast<int>(tally.names.size()) - passed;
  if (status != 0 || failed != 0) out << log.str();
  out << fmt::format("{} passed, {} failed, in {:.1f} s", passed, failed, seconds) << std::endl;
  return status == 0 && failed == 0 ? 0 : 1;
}
