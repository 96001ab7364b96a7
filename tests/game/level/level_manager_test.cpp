#include "game/level/level_manager.h"

#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"
#include "level_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class Loader : public LevelTest {
 protected:
  LevelManager& Start() {
    LevelManager& loader = *Make(R"({"LevelManager": {}})").Require<LevelManager>();
    GameController::levelLoadedEvent.Subscribe(recorder, [this] { ++loaded; });
    GameController::Init();
    RunFrames(4);
    return loader;
  }
  int loaded = 0;
};

TEST_F(Loader, PlaysTheSavedLevelAndTheFinishMovesOnToTheNext) {
  MainModel::SaveMapLevel(3);  // the next level to play is 4
  const int level = MainModel::GetMapLevel();
  const std::string name = config->GetLevelName(config->GetRealLevelIndex(level));
  AddLevel(name);
  LevelManager& loader = Start();
  ASSERT_TRUE(loader.Level());
  EXPECT_EQ(loader.LevelFullName(), "level-" + name);
  EXPECT_EQ(loader.Level()->Parent(), &loader.object());
  EXPECT_EQ(loaded, 1);
  EXPECT_THAT(TrackingManager::QueuedNames(), Contains(testing::HasSubstr(std::to_string(level))));
  GameController::Finish({}, {});
  EXPECT_EQ(MainModel::GetMapLevel(), level + 1);
}

TEST_F(Loader, AFixedStartLevelIsPlayedAndNothingIsSaved) {
  config->loadFromCache = false;
  config->levelStart = 2;
  AddLevel(config->GetLevelName(config->GetRealLevelIndex(2)));
  const int saved = MainModel::GetMapLevel();
  LevelManager& loader = Start();
  EXPECT_EQ(loader.LevelStart(), 2);
  EXPECT_EQ(MainModel::mapLevel, 2);
  GameController::Finish({}, {});
  EXPECT_EQ(MainModel::GetMapLevel(), saved);
}

TEST_F(Loader, AMissingTestOverrideFallsBackToTheListsLevel) {
  const std::string name = config->GetLevelName(config->GetRealLevelIndex(MainModel::GetMapLevel()));
  AddLevel(name);
  RemoteConfig::testLevels.Set(name, "no-such-level");
  LevelManager& loader = Start();
  RemoteConfig::testLevels = {};
  ASSERT_TRUE(loader.Level());
  EXPECT_EQ(loader.LevelFullName(), "level-" + name);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(quits.empty());
}

TEST_F(Loader, NoLevelAtAllGoesHome) {
  config->levels = {"nowhere"};
  LevelManager& loader = Start();
  EXPECT_FALSE(loader.Level());
  EXPECT_EQ(loaded, 0);
  EXPECT_THAT(quits, ElementsAre(QuitGameReason::Back));
}

}  // namespace
