/*
 * Boots the game from its packed content and checks what happens on the way to the first scene.
 * The fixture mounts the content and sets the static flags that would otherwise carry over from
 * another test, and BootToFirstScene runs frames until a scene other than the loading one is
 * active. The tests then look at the order and spacing of the service events, at the choice of
 * first scene, and at a later scene load, where loading and activation are separate steps.
 */
#include "engine/assets/assets.h"
#include "engine/core/content.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/flow/encrypted_bundle_provider.h"
#include "game/flow/game_asset_manager.h"
#include "game/flow/game_scene_manager.h"
#include "game/flow/loading_scene.h"

namespace {

/// The packed game, booted as a player starts it.
class BootTest : public GameTest {
 protected:
  BootTest() {
    EXPECT_EQ(MountPackedContent(), "");
    // Cleared so that finding it true after a boot proves that this boot set it.
    MainModel::configLoaded = false;
    RemoteConfig::forcePlayBegin = true;
  }
  ~BootTest() override {
    // The scene is emptied and a frame run before the assets are reset, so the objects go before
    // the content they came from.
    Scene::Clear();
    RunFrames(1);
    Assets::Reset();
    RemoteConfig::forcePlayBegin = true;
  }

  /// Boots and runs until the first scene is active; gives the game time it took.
  double BootToFirstScene() {
    const double start = Clock::Now();
    GameAssetManager::ShowBoot();
    EXPECT_TRUE(RunUntil([] { return !Scene::Name().empty() && Scene::Name() != "Loading"; }, 30));
    return Clock::Now() - start;
  }
};

}  // namespace

TEST_F(BootTest, StartsTheServicesOneFrameApartAndHandsOverAfterFiveSeconds) {
  struct Probe : Tracked {};
  Probe probe;
  std::vector<std::pair<std::string, std::int64_t>> seen;
  // The name is copied into the returned closure because the parameter is gone by the time an
  // event fires.
  const auto note = [&](std::string name) { return [&, name] { seen.emplace_back(name, Clock::Frame()); }; };
  SystemController::initBundleEvent.Subscribe(&probe, note("bundle"));
  SystemController::initRemoteConfigEvent.Subscribe(&probe, note("remote"));
  SystemController::initAttributionEvent.Subscribe(&probe, note("attribution"));
  SystemController::initAdsEvent.Subscribe(&probe, note("ads"));
  SystemController::loadingCompleteEvent.Subscribe(&probe, note("complete"));

  const double took = BootToFirstScene();
  EXPECT_EQ(Scene::Name(), "Game") << "forcePlayBegin is on by default";
  EXPECT_GE(took, LoadingScene::kShortestShow);
  EXPECT_LT(took, LoadingScene::kShortestShow + 0.5);
  ASSERT_EQ(seen.size(), 5u);
  const std::vector<std::string> order = {"bundle", "remote", "attribution", "ads", "complete"};
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(seen[i].first, order[i]);
  // Indices 1 to 3 compare the four service starts, one frame apart. Index 4, the completion, is
  // checked only for its place in the order.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(seen[i].second, seen[i - 1].second + 1) << seen[i].first;
  EXPECT_TRUE(MainModel::configLoaded);
  EXPECT_NE(Scene::Find<GameAssetManager>(), nullptr) << "the managers outlive the boot scene";
}

TEST_F(BootTest, WithoutForcePlayTheHomeSceneOrInItsAbsenceTheGameScene) {
  RemoteConfig::forcePlayBegin = false;
  Store::SetInt(RemoteConfig::KEY_FORCE_PLAY_BEGIN, 0);
  CapturedLog log;
  BootToFirstScene();
  if (Content::Has("template/scene-Home")) {
    EXPECT_EQ(Scene::Name(), "Home");
  } else {
    EXPECT_EQ(Scene::Name(), "Game");
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("no home scene")));
  }
}

TEST_F(BootTest, ALoadedSceneWaitsForPermissionAndAFailedOneIsNotReported) {
  BootToFirstScene();
  struct Probe : Tracked {};
  Probe probe;
  std::vector<SceneState> reported;
  GameAssetManager::completeEvent.Subscribe(&probe, [&](SceneState state) { reported.push_back(state); });

  GameAssetManager::api->LoadScene(SceneState::Game);
  RunFrames(10);
  // The load is reported while the old game scene still runs, so completion must not be read as
  // activation.
  ASSERT_EQ(reported, std::vector<SceneState>{SceneState::Game});
  const auto managers = Scene::FindAll<GameSceneManager>();
  ASSERT_EQ(managers.size(), 1u) << "not activated without permission";

  // The level's exit grants it.
  GameController::SceneReady(ModeType::Normal, QuitGameReason::Restart);
  RunFrames(3);
  ASSERT_EQ(Scene::FindAll<GameSceneManager>().size(), 1u);
  EXPECT_NE(Scene::FindAll<GameSceneManager>().front(), managers.front()) << "a fresh game scene";

  reported.clear();
  CapturedLog log;
  // This failure shows only as silence: no completeEvent comes within five frames, so a listener
  // cannot count on one.
  GameAssetManager::api->LoadScene(SceneState::Loading);
  RunFrames(5);
  EXPECT_TRUE(reported.empty());
}
