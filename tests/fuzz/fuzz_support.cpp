/*
 * Prepares the game's objects once per process and gives the fuzz targets their files, frames and
 * profile reading. Start builds the config, level and leaderboard objects from the source assets
 * and then makes any logged error fatal. ReadProfile relies on the objects Start leaves in the
 * file's two pointers, so Start must run first. Scratch, WriteFile and Asset work without it.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/online/leaderboard_manager.h"

namespace fuzz {
namespace {

constexpr float kFrame = 1.0f / 60;   // seconds
constexpr int kChallengeLevels = 40;  // more than the table holds, so that the lookups miss too

LevelConfig* g_levels = nullptr;
LeaderBoardManager* g_board = nullptr;

/// The level list as the loading scene gives it.
const Data* FindLevelConfig(const Data& data) {
  if (data.IsMap()) {
    if (data["LevelConfig"].IsMap()) return &data["LevelConfig"];
    for (const auto& [key, value] : data.Members()) {
      if (const Data* found = FindLevelConfig(value)) return found;
    }
  }
  for (const Data& item : data.Items()) {
    if (const Data* found = FindLevelConfig(item)) return found;
  }
  return nullptr;
}

void MakeGameObjects() {
  // Without the atlases the table's sprites do not read, and its numbers are all these targets need.
  Content::Add("config/challenge", Asset("config/challenge.json"));
  // LoadTable is given the challenge table of ConfigLoader::instance, so this object has to exist
  // before the next line.
  Instantiate("fuzz-config", Data::Map({{"ConfigLoader", Data::Map()}}));
  ConfigLoader::LoadTable(ConfigLoader::instance->challenges, "config/challenge");

  const std::optional<Data> loading = Data::Parse(Asset("screens/scene-loading.json"));
  const Data* levels = loading ? FindLevelConfig(*loading) : nullptr;
  // Going on would dereference null just below, and a missing level list is trouble with the
  // assets, not with the fuzzed input.
  if (!levels) std::abort();
  g_levels = Instantiate("fuzz-levels", Data::Map({{"LevelConfig", *levels}})).Get<LevelConfig>();
  g_board = Instantiate("fuzz-board", Data::Map({{"LeaderBoardManager", Data::Map()}})).Get<LeaderBoardManager>();
  MainModel::LoadConfig(Asset("config/store.json"), Asset("config/pets.json"));
}

}  // namespace

void Start() {
  static bool started = false;
  if (started) return;
  started = true;
  // Silent while the objects are made, since loading without atlases may log errors that say
  // nothing about an input. The strict handler takes over only afterwards; the other way round,
  // set-up itself could abort the run.
  Log::Redirect([](Log::Level, const std::string&) {});
  MakeGameObjects();
  Log::Redirect([](Log::Level level, const std::string& line) {
    if (level != Log::Level::Error) return;
    std::fprintf(stderr, "error in the log: %s\n", line.c_str());
    std::abort();
  });
  std::atexit([] {
    std::error_code error;
    std::filesystem::remove_all(Scratch(), error);
  });
}

const std::filesystem::path& Scratch() {
  // The process id in the name keeps fuzzers running side by side from writing over each other's
  // bundles.
  static const std::filesystem::path folder = [] {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("brass-storm-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

std::string Asset(std::string_view path) {
  std::ifstream file(std::string(ASSETS) + "/" + std::string(path), std::ios::binary);
  // A missing asset stops the run, so that no target goes on with an empty config.
  if (!file) {
    std::fprintf(stderr, "no asset %.*s\n", static_cast<int>(path.size()), path.data());
    std::abort();
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // Truncating matters as inputs vary in length: a short one must not keep the tail of a longer
  // one before it.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReadProfile() {
  // Loading comes first so that the getters below work on the values now in the store. Their
  // results are dropped, as the point is that no value makes them crash or log an error.
  MainModel::LoadUserInfo();
  RemoteConfig::LoadLocalData();
  g_board->LoadData();
  MainModel::GetMapLevel();
  // The saved level may be any number, so it passes through the index mapping before a name is
  // looked up.
  g_levels->GetLevelName(g_levels->GetRealLevelIndex(MainModel::GetMapLevel()));
  g_levels->GetNextBossName();
  g_levels->GetLastBossLevel();
  MainModel::HasDailyReward();
  MainModel::HasChestReward();
  MainModel::GetUnlockRescueSkin();
  MainModel::GetUnlockCoinSkin();
  MainModel::IsCollectionPieceSkin();
  MainModel::GetUnlockLevelChallenge();
  MainModel::GetCurrentWeapon();
  for (int level = 0; level < kChallengeLevels; ++level) {
    MainModel::GetStatsChallengeLevel(level);
    MainModel::GetPassedChallengeLevel(level);
  }
  MainModel::petInfo.CalculateTotalCoin();
  // Saving last also runs the writing code over whatever the odd values turned into.
  MainModel::SaveAllInfo();
}

void RunFrames(int frames) {
  // A fixed step keeps a run repeatable: 60 frames are one second of game time, however long they
  // take.
  for (int frame = 0; frame < frames; ++frame) Engine::RunFrame(kFrame);
}

}  // namespace fuzz
