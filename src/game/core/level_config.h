#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// The normal levels in play order, and the wrap-around from the ever-growing map level onto that list.
class LevelConfig : public Component {
 public:
  void Describe(Fields& f) override {
    f.PlacedIn("scene-Loading");
    f("levels", levels)("levelStart", levelStart)("loadFromCache", loadFromCache);
  }

  static inline LevelConfig* instance = nullptr;

  /// Replaces the list, unless `data` is empty.
  void UpdateSortDefault(const std::vector<std::string>& data);
  /// The index as text when it is past the end.
  std::string GetLevelName(int levelIndex) const;
  /// The first three passes through the list play every level; later passes skip its first entry.
  int GetRealLevelIndex(int level) const;
  bool IsBossLevel(int level) const { return IsBossLevel(GetLevelName(GetRealLevelIndex(level))); }
  int GetNextBossLevel() const;
  int GetLastBossLevel() const;
  /// The next boss level's name from its first "boss" on; empty when there is none.
  std::string GetNextBossName() const;

  static bool IsBossLevel(std::string_view levelName) { return Contains(levelName, "boss"); }
  static bool IsBonusLevel(std::string_view levelName) { return Contains(levelName, "bonus"); }
  static bool IsSkinLevel(std::string_view levelName) { return Contains(levelName, "skin"); }
  static bool IsHelicopterLevel(std::string_view levelName) { return Contains(levelName, "helicopter"); }
  static bool IsMotoLevel(std::string_view levelName) { return Contains(levelName, "moto"); }

  std::vector<std::string> levels;
  int levelStart = 0;
  bool loadFromCache = true;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  /// Ignores letter case.
  static bool Contains(std::string_view name, std::string_view word);
  bool IsBossAt(int index) const { return IsBossLevel(levels[static_cast<std::size_t>(index)]); }
};
