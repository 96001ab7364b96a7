/*
 * Finds where the player stands in the level list and looks for boss levels around that point.
 * GetRealLevelIndex turns the map level into a list index, the boss searches walk the list from
 * there, and the steps walked are applied to the map level again, so they return map levels, not
 * indexes.
 */
#include "game/core/level_config.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/scene.h"
#include "game/core/main_model.h"

REGISTER_COMPONENT(LevelConfig);

namespace {

constexpr int kFullPasses = 3;  // passes through the list that play every level
constexpr int kMostPasses = 1001;

}  // namespace

void LevelConfig::OnCreate() {
  Scene::KeepAcrossScenes(object());
  // The first copy stays in charge; a later one leaves the pointer alone, both here and in
  // OnDestroy.
  if (!instance) instance = this;
}

void LevelConfig::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool LevelConfig::Contains(std::string_view name, std::string_view word) {
  std::string lower(name);
  // Only `name` is lowered, so `word` must be lower case already.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(word) != std::string::npos;
}

void LevelConfig::UpdateSortDefault(const std::vector<std::string>& data) {
  if (!data.empty()) levels = data;
}

std::string LevelConfig::GetLevelName(int levelIndex) const {
  return levelIndex >= 0 && levelIndex < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(levelIndex)]
                                                                         : std::to_string(levelIndex);
}

int LevelConfig::GetRealLevelIndex(int level) const {
  const int n = static_cast<int>(levels.size());
  // With 10 levels, 25 loses 10 twice and gives 5, while 30 loses 10, 10 and 9 and gives 1. With
  // one level the later steps subtract 0, and only the cap ends the loop.
  for (int step = 1; level >= n && step <= kMostPasses; ++step) level -= step <= kFullPasses - 1 ? n : n - 1;
  return level;
}

int LevelConfig::GetNextBossLevel() const {
  const int level = MainModel::GetMapLevel();
  const int n = static_cast<int>(levels.size());
  const int i0 = GetRealLevelIndex(level);
  for (int i = std::max(i0, 0); i < n; ++i) {
    if (IsBossAt(i)) return level + (i - i0);
  }
  if (i0 == 0) return level + n;
  for (int j = 0; j < std::min(i0, n); ++j) {
    // With 10 levels and a boss at index 4, level 17 gives 17 + 3 + 4 = 24.
    if (IsBossAt(j)) return level + (n - i0) + j;
  }
  return level + n;
}

int LevelConfig::GetLastBossLevel() const {
  const int level = MainModel::GetMapLevel();
  const int n = static_cast<int>(levels.size());
  const int i0 = GetRealLevelIndex(level);
  const int result = [&] {
    for (int j = std::min(i0, n) - 1; j >= 0; --j) {
      // Gives the level after the boss: with a boss at index 4, level 7 gives 7 - (7 - 1 - 4) = 5.
      if (IsBossAt(j)) return level - (i0 - 1 - j);
    }
    if (i0 >= n - 1) return level - i0;
    for (int j = n - 1; j > i0; --j) {
      if (IsBossAt(j)) return level - i0 - (n - 1 - j);
    }
    return level - n + 1;
  }();
  return std::max(result, 0);
}

std::string LevelConfig::GetNextBossName() const {
  const std::string name = GetLevelName(GetRealLevelIndex(GetNextBossLevel()));
  const std::size_t boss = name.find("boss");
  return boss == std::string::npos ? std::string() : name.substr(boss);
}
