/*
 * Builds a small GamePlayScene from JSON, plays the level's part by calling the GameController hub
 * by hand, and checks what the screen shows and announces. Open makes the player and the screen,
 * LevelReady then asks for the opening mask, and calling `opened`, the callback the fixture kept
 * from that request, stands for the mask having finished. Tests that need a ready screen take
 * these steps in this order. What the hub announced on the way is read from the fixture's `quits`,
 * `readyPlays` and `maskIn`.
 */
#include "game/level/game_play_scene.h"

#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/remote_config.h"
#include "level_fixture.h"

namespace {

using testing::ElementsAre;

/// A screen with the few widgets these tests look at, and a stand-in player.
constexpr std::string_view kScreen = R"({
  "GamePlayScene": {"m_point": "point", "m_bossBar": "boss-bar", "m_textCoin": "coin", "m_panelPause": "pause",
                    "m_buttonPause": "button-pause", "m_hiddenCutSceneUI": ["point", "button-pause"]},
  "children": {
    "point": {"Rect": {}, "children": {"text_process": {"Rect": {}, "Label": {}},
                                        "progress": {"Rect": {}, "children": {"progress-value": {"Rect": {}, "Image": {"fillAmount": 0}}}}}},
    "boss-bar": {"active": false},
    "coin": {"Rect": {}, "Label": {"text": "0"}},
    "pause": {"active": false},
    "button-pause": {}
  }
})";

class Screen : public LevelTest {
 protected:
  // The recorder subscribes before the screen exists, so `heard` also keeps what is raised while
  // the screen is built. Passing false leaves `player` null.
  GamePlayScene& Open(bool withPlayer = true) {
    if (withPlayer) player = &Make(R"({"tag": "Player", "position": [4, 2]})");
    GameController::levelLoadedEvent.Subscribe(recorder, [this] { heard.push_back("loaded"); });
    GamePlayScene& screen = *Make(WithScreenParts(kScreen)).Require<GamePlayScene>();
    RunFrames(1);
    return screen;
  }
  std::string Counter(GamePlayScene& screen) { return screen.object().Find("point/text_process")->Get<Label>()->text; }

  Object* player = nullptr;
  std::vector<std::string> heard;
};

TEST_F(Screen, EverySubscriptionPrecedesTheLevelsFirstEvents) {
  // Init announces the health at once; the screen must already hear it.
  GameController::updateHealthEvent.Subscribe(recorder, [this](float, bool) { heard.push_back("health"); });
  GameController::loadMapEvent.Subscribe(recorder, [this] { heard.push_back("load"); });
  Open();
  // Open adds "loaded" to the list if the level is announced as loaded. Its absence shows that
  // building the screen does not do so; the tests call LevelReady for that.
  EXPECT_THAT(heard, ElementsAre("health", "load"));
  for (const auto* event : {&GameController::initUIEvent}) EXPECT_TRUE(event->HasSubscribers());
  EXPECT_TRUE(GameController::quitEvent.HasSubscribers());
  EXPECT_TRUE(MainController::noticeEvent.HasSubscribers());
}

TEST_F(Screen, OpensOnThePlayerOnceTheLevelIsLoaded) {
  GamePlayScene& screen = Open();
  // The stars come after the screen is built and before LevelReady, so a total counted any earlier
  // would miss them.
  Make(R"({"tag": "star"})");
  Make(R"({"tag": "star"})");
  Make(R"({"tag": "star"})");
  GameController::LevelReady();
  EXPECT_EQ(Counter(screen), "0/3");
  ASSERT_TRUE(maskIn);
  // The player stands at (4, 2); the mask opens one unit above that.
  EXPECT_THAT(*maskIn, IsNear({4, 3}));
  EXPECT_FALSE(screen.IsReady());
  bool ready = false;
  GameController::readyEvent.Subscribe(recorder, [&ready] { ready = true; });
  // The screen becomes ready only through this callback, not through LevelReady itself.
  opened();
  EXPECT_TRUE(screen.IsReady());
  EXPECT_TRUE(ready);
  GameController::UpdatePoint(1);
  EXPECT_EQ(Counter(screen), "1/3");
}

TEST_F(Screen, ALevelWithoutAPlayerGoesHomeWithoutOpening) {
  Open(false);
  GameController::LevelReady();
  EXPECT_FALSE(maskIn);
  EXPECT_THAT(quits, ElementsAre(QuitGameReason::Back));
}

TEST_F(Screen, TheGoalStartsPlayUnlessABossPanelIsUp) {
  GamePlayScene& screen = Open();
  GameController::UpdateTarget(TargetType::Star);
  EXPECT_EQ(readyPlays, 1);
  screen.object().Find("boss-bar")->SetActive(true);
  // `readyPlays` is not reset, so a count still at 1 means that this second goal started nothing.
  GameController::UpdateTarget(TargetType::Ball);
  EXPECT_EQ(readyPlays, 1);
}

TEST_F(Screen, QuittingClosesOnThePlayerAndLetsGoOfThePause) {
  for (const auto& [reason, offset] : {std::pair{QuitGameReason::Fail, Vec2{}}, {QuitGameReason::Win, Vec2{0, 1}}}) {
    GamePlayScene& screen = Open();
    std::optional<QuitGameReason> closing;
    GameController::onMaskSceneOutEvent.Subscribe(recorder, [&closing](QuitGameReason why) { closing = why; });
    Object& pause = *screen.object().Find("pause");
    // Shown before the quit, so that finding it inactive afterwards proves that Quit hid it.
    pause.SetActive(true);
    GameController::Quit(reason);
    EXPECT_EQ(closing, reason);
    EXPECT_EQ(screen.BonusMaskPos(), offset);
    EXPECT_FALSE(pause.IsActiveSelf());
    // Open makes a new screen and a new player each round. Both old ones go first, or the next
    // round would have two objects tagged "Player".
    screen.object().Destroy();
    player->Destroy();
    RunFrames(1);
  }
}

TEST_F(Screen, OfflinePastTheSetLevelFreezesTheGameUnderThePanel) {
  constexpr float kSlowMotion = 0.25f;
  bool online = false;
  GamePlayScene::isReachable = [&online] { return online; };
  std::vector<bool> shown;
  GameController::onNoInternetEvent.Subscribe(recorder, [&shown](bool on) { shown.push_back(on); });
  // The check applies only past this level: at the level itself, being offline neither stops time
  // nor announces anything.
  MainModel::mapLevel = RemoteConfig::levelShowNoInternet;
  Open();
  GameController::LevelReady();
  opened();
  RunFrames(2);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_TRUE(shown.empty());

  MainModel::mapLevel = RemoteConfig::levelShowNoInternet + 1;
  online = true;
  // The value is neither 0 nor 1, so a check that wrote either of them to the time scale while
  // online would show.
  Clock::SetTimeScale(kSlowMotion);
  RunFrames(3);
  EXPECT_EQ(Clock::TimeScale(), kSlowMotion) << "a slow motion outlasts the check while online";
  // Drops what the online frames announced. The list then holds the two offline frames alone, one
  // `true` for each.
  shown.clear();
  online = false;
  RunFrames(2);
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_THAT(shown, ElementsAre(true, true));
  online = true;
  RunFrames(1);
  EXPECT_EQ(Clock::TimeScale(), 1) << "time runs again once the connection is back";
  online = false;
  RunFrames(1);
  // Back online while the pause panel holds the game: the panel goes, the hold stays.
  MainModel::paused = true;
  online = true;
  RunFrames(1);
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_EQ(shown.back(), false);
  // The function is static and its lambda refers to the local `online`, so it must not outlive
  // this test.
  GamePlayScene::isReachable = nullptr;
}

TEST_F(Screen, ACutSceneHidesTheHudAndThePauseButtonComesBackOnlyFromItsLevel) {
  GamePlayScene& screen = Open();
  CutSceneController::DoCutSceneTransition(false, 1, false);
  EXPECT_FALSE(screen.object().Find("point")->IsActiveSelf());
  EXPECT_FALSE(screen.object().Find("button-pause")->IsActiveSelf());
  // Saving 0 makes 1 the level to play. The button's return is compared with the configured level,
  // while the point counter returns whatever the level.
  MainModel::SaveMapLevel(0);
  GameController::ActiveUI(true);
  EXPECT_TRUE(screen.object().Find("point")->IsActiveSelf());
  EXPECT_EQ(screen.object().Find("button-pause")->IsActiveSelf(),
            MainModel::GetMapLevel() >= RemoteConfig::levelShowButtonPause);
}

TEST_F(Screen, CoinsCountUpFromTheValueShown) {
  GamePlayScene& screen = Open();
  Label& coins = *screen.object().Find("coin")->Get<Label>();
  GameController::UpdateCoin(20);  // shows 100
  RunSeconds(0.5f);
  const int halfway = screen.CurrentCoins();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 100);
  GameController::UpdateCoin(20);  // shows 200, from where the count stands
  RunFrames(1);
  // A count that began again from zero would be below `halfway` after a single frame.
  EXPECT_GE(screen.CurrentCoins(), halfway);
  RunSeconds(1.1f);
  EXPECT_EQ(coins.text, "200");
}

}  // namespace
