/*
 * Runs the LevelManager against level templates and bundles that are present, absent or damaged,
 * and checks which level is played, what is saved and what the player is told. A test first
 * prepares the saved level, the config and the content, then calls Start, which raises the hub's
 * Init and gives the loader a few frames to finish. Success shows as one levelLoadedEvent and a
 * level under the loader. Failure shows as a Back quit, a log line and a notice held for the home
 * screen.
 */
#include "game/level/level_manager.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/platform/store.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"
#include "game/flow/encrypted_bundle_provider.h"
#include "level_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class Loader : public LevelTest {
 protected:
  // Everything that decides the level must be set before this call. The loader exists and `loaded`
  // is subscribed before Init, so neither misses an announcement.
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
  // The level is 4 but the list has three names, so the name is asked of the config, by way of
  // GetRealLevelIndex, instead of being written out here.
  const std::string name = config->GetLevelName(config->GetRealLevelIndex(level));
  AddLevel(name);
  LevelManager& loader = Start();
  ASSERT_TRUE(loader.Level());
  EXPECT_EQ(loader.LevelFullName(), "level-" + name);
  EXPECT_EQ(loader.Level()->Parent(), &loader.object());
  EXPECT_EQ(loaded, 1);
  EXPECT_THAT(TrackingManager::QueuedNames(), Contains(testing::HasSubstr(std::to_string(level))));
  GameController::Finish({}, {});
  // Only the finish moves the saved progress: 4 becomes 5.
  EXPECT_EQ(MainModel::GetMapLevel(), level + 1);
}

TEST_F(Loader, AFixedStartLevelIsPlayedAndNothingIsSaved) {
  config->loadFromCache = false;
  config->levelStart = 2;
  AddLevel(config->GetLevelName(config->GetRealLevelIndex(2)));
  // Read before the level runs, so that the comparison after Finish covers the whole play.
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
  // The override points the listed level at a name for which no template was added.
  RemoteConfig::testLevels.Set(name, "no-such-level");
  LevelManager& loader = Start();
  // The overrides are static, so they are emptied before the first ASSERT, which could leave the
  // test early and pass them on to the next one.
  RemoteConfig::testLevels = {};
  ASSERT_TRUE(loader.Level());
  EXPECT_EQ(loader.LevelFullName(), "level-" + name);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(quits.empty());
}

TEST_F(Loader, NoLevelAtAllGoesHomeToSaySo) {
  // No AddLevel goes with this name, so the loader has nothing to fall back on.
  config->levels = {"nowhere"};
  CapturedLog log;
  LevelManager& loader = Start();
  EXPECT_FALSE(loader.Level());
  EXPECT_EQ(loaded, 0);
  EXPECT_THAT(quits, ElementsAre(QuitGameReason::Back));
  EXPECT_THAT(log.lines, Contains(testing::HasSubstr("level-nowhere")));
  EXPECT_THAT(MainController::TakeHeldNotices(), ElementsAre(GameConstant::MESSAGE_LEVEL_BROKEN));
}

/// How a level bundle in a copy of this build's bundle folder is spoiled.
enum class Spoil { Flipped, Cut, Missing };

/// The packed level "roof-1" (the second in the list) in a bundle folder of the test's own, spoiled.
class BrokenBundle : public Loader, public testing::WithParamInterface<Spoil> {
 protected:
  // Works on copies, so the packed bundles stay whole for other tests. The folder gets the catalog
  // and this one bundle, and in the Missing case the catalog still lists what is no longer there.
  BrokenBundle() {
    const std::filesystem::path packed = FolderBundleProvider::DefaultFolder();
    const std::filesystem::path folder = Folder() / "bundles";
    std::filesystem::create_directories(folder);
    for (const char* file : {"catalog.json", "level-roof-1.bundle"})
      std::filesystem::copy_file(packed / file, folder / file);
    const std::filesystem::path bundle = folder / "level-roof-1.bundle";
    if (GetParam() == Spoil::Missing) {
      std::filesystem::remove(bundle);
    } else if (GetParam() == Spoil::Cut) {
      std::filesystem::resize_file(bundle, std::filesystem::file_size(bundle) / 2);
    } else {
      // Opening for both reading and writing keeps the contents; writing alone would empty the
      // file. One byte in the middle is overwritten and the size stays the same, unlike in the Cut
      // case. The stream closes at the end of this block, before the provider is set up.
      std::fstream file(bundle, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(bundle) / 2));
      file.put('\x5a');
    }
    Assets::Reset();
    Assets::SetProvider(std::make_unique<EncryptedBundleProvider>("file://" + folder.string()));
    config->levels = {"tutorial", "roof-1", "roof-2"};
  }
  ~BrokenBundle() override {
    // The provider is shared by the whole process, so the usual one is put back for the tests that
    // follow.
    Assets::Reset();
    Assets::SetProvider(std::make_unique<FolderBundleProvider>());
  }

  /// Every saved key with its value.
  static std::map<std::string, std::string> Saved() {
    std::map<std::string, std::string> saved;
    for (const std::string& key : Store::Keys()) saved[key] = Store::GetText(key);
    return saved;
  }
};

TEST_P(BrokenBundle, TheLevelGoesHomeToSaySoAndTheProgressStays) {
  // The list counts from zero: saving 0 makes level 1 the next, and entry 1 is "roof-1", after
  // "tutorial".
  MainModel::SaveMapLevel(0);  // the next level is roof-1
  MainModel::UpdateTotalCoin(640);
  // Taken after the level and the coins are saved and before the loader starts, so any key that
  // the failed load writes, changes or removes shows as a difference.
  const std::map<std::string, std::string> before = Saved();
  CapturedLog log;
  LevelManager& loader = Start();
  RunFrames(30);
  EXPECT_FALSE(loader.Level());
  EXPECT_EQ(loaded, 0);
  EXPECT_THAT(quits, ElementsAre(QuitGameReason::Back));
  // The log names the level and its bundle, and the home screen is left a notice for the player; the game copes, so
  // nothing of it is an error.
  EXPECT_THAT(log.lines, Contains(testing::AllOf(testing::HasSubstr("level level-roof-1 is not there"),
                                                 testing::HasSubstr("level-roof-1.bundle"))));
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_THAT(MainController::TakeHeldNotices(), ElementsAre(GameConstant::MESSAGE_LEVEL_BROKEN));
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(MainModel::GetMapLevel(), 1);
  EXPECT_EQ(MainModel::totalCoin, 640);
}

INSTANTIATE_TEST_SUITE_P(Spoiled, BrokenBundle, testing::Values(Spoil::Flipped, Spoil::Cut, Spoil::Missing));

}  // namespace
