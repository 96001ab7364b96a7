/*
 * Opens the home screen from kHomeScene and checks what it shows on arrival and how it leaves for
 * the game. MainScene takes its state from the saved map level and from MainModel, so Open fills
 * these before it makes the scene and runs the first frames. Popups are mostly not built here: the
 * tests record the requests raised on openPopupEvent and compare them. The later steps, such as
 * the coin count, the notices and the circle's opening, take time, so tests run seconds or wait
 * for a condition.
 */
#include "game/menus/main_scene.h"

#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/remote_config.h"
#include "game/flow/game_asset_manager.h"
#include "game/online/service_managers.h"
#include "home_fixture.h"

namespace {

using testing::ElementsAre;

class MainSceneTest : public GameTest {
 protected:
  void SetUp() override {
    EXPECT_EQ(MountPackedContent(), "");
    Screen::SetSize({1920, 1080});
    MainModel::configLoaded = true;
    MainModel::modePlaying = ModeType::Normal;
    MainModel::levelResult.reset();
    MainModel::keyQuantity = 0;
    MainModel::dailyRewardTime = 0;
    MainModel::totalHeart = 3;
    // True means that the daily popup has had its turn, which keeps it out of the tests that are
    // not about it.
    MainScene::m_showDaily = true;
  }
  void TearDown() override {
    MainModel::configLoaded = false;
    Input::ReleaseAll();
    Ui::Reset();
    Scene::Clear();
    RunFrames();
  }

  /// The home scene with the player `passed` levels in and these coins, after the given level result.
  MainScene& Open(int passed, int coins, std::optional<LevelResult> result = {}) {
    // The store holds the zero-based number of the last passed level, so a player with none passed
    // is saved as -1.
    Store::SetInt("map-level", passed - 1);
    MainModel::totalCoin = coins;
    MainModel::levelResult = result;
    root = &Make(kHomeScene);
    popups = {};
    // The listener is in place before the first frames run, so the popups asked for on arrival are
    // recorded.
    MainController::openPopupEvent.Subscribe(root, [this](PopupType type, const std::any&) { popups.push_back(type); });
    RunFrames(2);
    return *root->Find("interface")->Get<MainScene>();
  }
  Object& Find(std::string_view path) { return *root->Find("interface/main/" + std::string(path)); }
  std::string Text(std::string_view path) { return Find(path).Get<Label>()->text; }

  Object* root = nullptr;
  std::vector<PopupType> popups;
};

TEST_F(MainSceneTest, WithoutAResultTheLevelAndThePlayButtonShow) {
  for (const auto& [passed, text] : {std::pair{0, "Tutorial"}, std::pair{7, "Level 7"}}) {
    Open(passed, 1234);
    EXPECT_EQ(Text("level/text"), text);
    EXPECT_EQ(Text("coins"), "1,234");
    EXPECT_EQ(Text("hearts"), "3");
    EXPECT_TRUE(Find("play").IsActive());
    EXPECT_FALSE(Find("complete").IsActive());
    EXPECT_FALSE(Find("fail").IsActive());
    // Open makes a whole new home scene, so the old one has to go before the next pass.
    Scene::Clear();
  }
}

TEST_F(MainSceneTest, AWonLevelCountsItsCoinsUpFromTheOldTotal) {
  struct Case {
    int coin;
    int pieces;  // coin objects that rain
  };
  // Each coin of the result is worth five: 7 coins take the total from 100 to 135, and 30 take it
  // to 250. The rain shows one object for each coin but stops at 20.
  for (const Case c : {Case{7, 7}, Case{30, 20}}) {
    const int oldCoin = 100;
    const int total = oldCoin + c.coin * 5;
    // The two level numbers differ on purpose: the label has to show realMapLevel, 2, and not
    // mapLevel, 3.
    LevelResult won{.isComplete = true, .mapLevel = 3, .realMapLevel = 2, .oldCoin = oldCoin, .coin = c.coin};
    MainScene& home = Open(3, total, won);
    EXPECT_EQ(Text("level/text"), "Level 2");
    EXPECT_EQ(Text("coins"), "100") << "the counter starts from the coins before the level";
    EXPECT_TRUE(Find("complete").IsActive());
    EXPECT_FALSE(Find("play").IsActive());

    // The holder always keeps its hidden template coin, so more than one child means that the rain
    // has begun. The counts below add one for the same reason.
    ASSERT_TRUE(RunUntil([&] { return Find("complete/holder").Children().size() > 1; }, 3));
    EXPECT_EQ(Text("complete/panel/level-reward/text-level-value"), std::to_string(c.coin * 5));
    EXPECT_TRUE(Find("complete/panel/button-x2-reward").IsActive()) << "free below the video level";
    RunSeconds(1);
    EXPECT_EQ(static_cast<int>(Find("complete/holder").Children().size()), c.pieces + 1);

    std::vector<int> shown;
    ASSERT_TRUE(RunUntil(
        [&] {
          // Records each new value of the counter, so the sorted check afterwards proves that it
          // never stepped back on its way up.
          if (shown.empty() || shown.back() != home.CurrentCoins()) shown.push_back(home.CurrentCoins());
          return home.CurrentCoins() == total && Find("complete/holder").Children().size() == 1;
        },
        10));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(Text("coins"), std::to_string(total));
    EXPECT_FALSE(home.ShownResult()) << "the win display runs once";
    Scene::Clear();
  }
}

TEST_F(MainSceneTest, NoticesHeldForHomeShowOneAfterAnotherOnceTheMaskIsOpen) {
  // The notices are held before the home scene exists, so they must wait in the hub until it can
  // show them.
  MainController::HoldNotice("first");
  MainController::HoldNotice("second");
  Open(3, 0);
  const auto showing = [this](const char* text) { return Find("notice").IsActive() && Text("notice/text") == text; };
  EXPECT_FALSE(Find("notice").IsActive()) << "not under the closed mask";
  ASSERT_TRUE(RunUntil([&] { return showing("first"); }, 4));
  ASSERT_TRUE(RunUntil([&] { return showing("second"); }, 6));
  // The home screen has taken both notices out of the hub by now, so another home screen would not
  // show them again.
  EXPECT_TRUE(MainController::TakeHeldNotices().empty());
  ASSERT_TRUE(RunUntil([&] { return !Find("notice").IsActive(); }, 6));
  RunSeconds(4);
  EXPECT_FALSE(Find("notice").IsActive()) << "each is shown once";
}

TEST_F(MainSceneTest, AFailedLevelShowsTheFailPanel) {
  Open(4, 50, LevelResult{.isComplete = false, .mapLevel = 4, .oldCoin = 50});
  EXPECT_EQ(Text("level/text"), "Level 4");
  EXPECT_TRUE(Find("fail").IsActive());
  EXPECT_FALSE(Find("complete").IsActive());
}

TEST_F(MainSceneTest, TheArrivalAfterTheChallengeLevelAsksForItsPopupsInOrder) {
  MainScene::m_showDaily = false;
  // Three keys bring the treasure room, and the cleared m_showDaily brings the daily reward, as
  // SetUp leaves a reward due.
  MainModel::keyQuantity = 3;
  const int reached = RemoteConfig::levelShowChallenge + 1;
  Open(reached, 0, LevelResult{.isComplete = true, .mapLevel = reached});
  RunFrames(2);
  // The match is exact in order and number, so an extra popup fails it as well.
  EXPECT_THAT(popups, ElementsAre(PopupType::UnlockNewMode, PopupType::Treasure, PopupType::DailyReward));
  EXPECT_TRUE(MainScene::m_showDaily);
}

TEST_F(MainSceneTest, TappingPlayLeavesOnceForTheGameScene) {
  MainScene& home = Open(2, 0);
  RunSeconds(2);  // the circle has opened
  // The second tap comes while the screen is already leaving. The button can still be reached, and
  // the tap must do no harm.
  for (int tap = 0; tap < 2; ++tap) {
    std::string problem;
    const auto point = Ui::TapPoint(root->Path() + "/interface/main/play", &problem);
    ASSERT_TRUE(point) << problem;
    Input::FingerDown(0, *point);
    RunFrames();
    Input::FingerUp(0, *point);
    RunFrames();
  }
  EXPECT_TRUE(home.Leaving());
  EXPECT_EQ(MainModel::modePlaying, ModeType::Normal);
  EXPECT_FALSE(home.SceneLoaded());
  // The event is raised by hand in place of a real load of the game scene, so the test can see the
  // state before and after it.
  GameAssetManager::completeEvent.Raise(SceneState::Game);
  EXPECT_TRUE(home.SceneLoaded());
}

TEST_F(MainSceneTest, AtTheRatingLevelThePlatformsReviewOrTheRatingPopupComesAndOnlyThePopupHoldsTheWin) {
  Make(R"({"InAppReviewManager": {}})");
  // RemoteConfig is static, so the value is kept here and put back at the end for the tests that
  // follow.
  const bool inAppReview = RemoteConfig::showInAppReview;
  const int reached = RemoteConfig::levelShowPopupRateUs + 1;
  for (const bool platform : {true, false}) {
    RemoteConfig::showInAppReview = platform;
    CapturedLog log;
    MainScene& home =
        Open(reached, 0, LevelResult{.isComplete = true, .mapLevel = reached, .realMapLevel = reached - 1});
    RunSeconds(3);
    // The platform's review leaves no popup to look for, so its log line is the sign that it was
    // asked for.
    const bool reviewed = std::ranges::any_of(
        log.lines, [](const std::string& line) { return line.starts_with("InAppReviewManager - Android review"); });
    EXPECT_EQ(reviewed, platform);
    EXPECT_EQ(std::ranges::count(popups, PopupType::RateUs), platform ? 0 : 1);
    // Nobody closes the rating popup here, so its win display is still waiting after three
    // seconds. With the platform's review the display has already run and the result is gone.
    EXPECT_EQ(home.ShownResult().has_value(), !platform) << "the win display waits only for a popup";
    Scene::Clear();
    // Clearing the scene also removed the review manager, which the next pass needs before it
    // opens the home screen.
    Make(R"({"InAppReviewManager": {}})");
  }
  RemoteConfig::showInAppReview = inAppReview;
}

// After the lucky-spin level the wheel and the special offer both come, the offer over the wheel, which is not
// recorded open. Closing the offer brought the home panel back beneath the wheel, its level result on show.
TEST_F(MainSceneTest, ThePanelWaitsForTheWheelThatAPopupCameUpOver) {
  Make(R"({"PopupManager": {"m_luckySpin": "spin", "m_shop": "shop"}, "children": {
    "spin": {"active": false, "children": {"panel": {}}}, "shop": {"active": false, "children": {"panel": {}}}}})");
  Open(9, 0);
  Object& panel = *root->Find("interface/main");
  MainController::OpenPopup(PopupType::LuckySpin);
  MainController::OpenPopup(PopupType::Shop);
  EXPECT_FALSE(panel.IsActiveSelf());
  MainController::ClosePopup(PopupType::Shop);
  RunSeconds(0.3f);
  EXPECT_FALSE(panel.IsActiveSelf()) << "the wheel is still up";
  MainController::ClosePopup(PopupType::LuckySpin);
  // No frame runs after the close, so the panel must come back within the call itself.
  EXPECT_TRUE(panel.IsActiveSelf());
}

}  // namespace
