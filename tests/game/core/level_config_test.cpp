/*
 * Checks how LevelConfig turns an ever-growing map level into an entry of a ten-level list, finds
 * the bosses around the current level and tells level kinds by name.
 */
#include "game/core/level_config.h"

#include "game/core/main_model.h"
#include "game_fixture.h"

namespace {

class Levels : public GameTest {
 protected:
  Levels() {
    config = &Make(R"({"LevelConfig": {"levels": ["a", "b", "c", "d", "boss_1", "f", "g", "h", "i", "final-boss_2"]}})")
                  .Require<LevelConfig>()
                  .
                  operator*();
  }
  // SaveMapLevel takes the level just finished, so saving one less makes `mapLevel` the current
  // one.
  void PlayAt(int mapLevel) { MainModel::SaveMapLevel(mapLevel - 1); }

  LevelConfig* config;
};

TEST_F(Levels, ThreeFullPassesThenTheFirstLevelIsSkipped) {
  // Up to 29 the index is mapLevel % 10; from 30 on it is 1 + (mapLevel - 30) % 9, so 39 gives 1
  // again.
  const std::pair<int, int> cases[] = {{0, 0}, {9, 9}, {10, 0}, {29, 9}, {30, 1}, {38, 9}, {39, 1}, {47, 9}, {48, 1}};
  for (const auto& [mapLevel, index] : cases) EXPECT_EQ(config->GetRealLevelIndex(mapLevel), index) << mapLevel;
  EXPECT_EQ(config->GetLevelName(12), "12");
}

TEST_F(Levels, BossesAheadAndBehind) {
  PlayAt(6);
  EXPECT_EQ(config->GetNextBossLevel(), 9);
  // The boss sits at index 4, and the answer is the level after it; 0 means no boss lies behind.
  EXPECT_EQ(config->GetLastBossLevel(), 5);
  EXPECT_EQ(config->GetNextBossName(), "boss_2");
  PlayAt(2);
  EXPECT_EQ(config->GetLastBossLevel(), 0);
  EXPECT_EQ(config->GetNextBossName(), "boss_1");
  PlayAt(4);
  EXPECT_EQ(config->GetNextBossLevel(), 4);
}

TEST(LevelKinds, NamesAreTestedWithoutLetterCase) {
  EXPECT_TRUE(LevelConfig::IsBossLevel("Roof-BOSS_1"));
  EXPECT_TRUE(LevelConfig::IsMotoLevel("Moto-2"));
  EXPECT_TRUE(LevelConfig::IsHelicopterLevel("yard-helicopter"));
  EXPECT_FALSE(LevelConfig::IsBonusLevel("roof-3"));
}

}  // namespace
