/*
 * Drives the screen transitions through the game's own events and measures their timing on the
 * clock each one follows. Two effects share the overlay: a circle for going to and from home,
 * which runs on real time, and a pair of bars for everything else, which runs on game time and
 * stops with it. The fixture builds the overlay, records when the transition reports back, and
 * offers short checks of its visible state. The later tests cover the cut-scene letterbox and what
 * happens when one effect starts during another.
 */
#include "game/flow/scene_transition.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"

namespace {

/// The overlay as the game scene lays it out, without the art; one canvas 1080 units high.
constexpr const char* kOverlay = R"({
  "children": {
    "camera": {"Camera": {"height": 14}},
    "transition": {
      "Canvas": {},
      "children": {
        "circle": {"Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "Cover": {},
                   "children": {"opening": {"Rect": {"size": [0, 0]}},
                                "fade": {"Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}}}},
        "port": {"active": false, "Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "Image": {}},
        "overlay": {
          "Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]},
          "SceneTransition": {"m_canvas": ".", "m_maskObject": "../circle", "m_mask": "../circle/opening",
                              "m_cover": "../circle", "m_topMask": "top", "m_botMask": "bottom",
                              "m_maskTransferPort": "../port", "m_lockInput": "lock"},
          "children": {
            "lock": {"Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "Image": {"raycastTarget": false}},
            "top": {"Rect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 0]}, "Image": {}},
            "bottom": {"Rect": {"anchors": [0, 0, 1, 0], "pivot": [0.5, 0], "size": [0, 0]}, "Image": {}}
          }
        }
      }
    }
  }
})";

// Each bar covers half of the 1080 units when shut, so the two meet in the middle.
constexpr float kHalf = 540;

class SceneTransitionTest : public GameTest {
 protected:
  SceneTransitionTest() {
    Screen::SetSize({1920, 1080});
    Clock::SetTimeScale(1);
    // With this false an opening uses the bars. The destructor sets it back to true, as it is
    // static and would carry over.
    MainModel::fromHome = false;
    root = &Make(kOverlay);
    transition = root->Find("transition/overlay")->Get<SceneTransition>();
    top = root->Find("transition/overlay/top")->Get<Rect>();
    bottom = root->Find("transition/overlay/bottom")->Get<Rect>();
    opening = root->Find("transition/circle/opening")->Get<Rect>();
    circle = root->Find("transition/circle");
    // Scene changes are stamped in real time because the way home runs while the game is paused.
    // The teleport and cut-scene stamps below use game time, which their effects follow.
    GameController::onReadySceneEvent.Subscribe(
        root, [this](ModeType, QuitGameReason reason) { ready.emplace_back(reason, Clock::RealNow()); });
    GameController::onMaskTeleClosedEvent.Subscribe(root, [this](Vec2) { teleClosedAt = Clock::Now(); });
    CutSceneController::nextActionEvent.Subscribe(root, [this] { nextActions.push_back(Clock::Now()); });
    RunFrames(1);
  }
  ~SceneTransitionTest() override {
    Scene::Clear();
    Clock::SetTimeScale(1);
    MainModel::fromHome = true;
  }

  // Reads the top bar alone. Tests that care about symmetry check the bottom one separately.
  float Bars() const { return top->Size().y; }
  bool Overlay() const { return transition->object().IsActiveSelf(); }
  bool Fade() const { return circle->Find("fade")->IsActiveSelf(); }

  Object* root;
  SceneTransition* transition;
  Rect* top;
  Rect* bottom;
  Rect* opening;
  Object* circle;
  std::vector<std::pair<QuitGameReason, double>> ready;
  std::vector<double> nextActions;  // game seconds
  double teleClosedAt = -1;
};

class SceneOut : public SceneTransitionTest, public testing::WithParamInterface<QuitGameReason> {};

TEST_P(SceneOut, HomeShrinksTheCircleEvenWhilePausedAndTheRestCloseTheBarsOnGameTime) {
  const QuitGameReason reason = GetParam();
  const bool toHome = reason == QuitGameReason::Back || reason == QuitGameReason::Fail || reason == QuitGameReason::Win;
  // The level has to open first: leaving one that has not opened takes a shortcut that reports at
  // once and plays no effect.
  GameController::onMaskSceneInEvent.Raise({0, 0}, [] {});
  RunSeconds(1);
  // Pausing separates the two clocks: only an effect on real time can finish during the next two
  // seconds.
  Clock::SetTimeScale(0);
  const double start = Clock::RealNow();
  GameController::onMaskSceneOutEvent.Raise(reason);
  RunSeconds(2);
  if (toHome) {
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].first, reason);
    EXPECT_NEAR(ready[0].second - start, 1.8, 0.05) << "0.8 s in, 0.5 s held, 0.5 s to nothing";
    EXPECT_EQ(opening->Size(), Vec2(0, 0));
    EXPECT_EQ(Bars(), 0);
    return;
  }
  EXPECT_TRUE(ready.empty()) << "the bars wait for the game";
  Clock::SetTimeScale(1);
  // The bars take about 0.9 game seconds to shut: not done at 0.85, done by 0.95. The two paused
  // seconds before count for nothing.
  RunSeconds(0.85);
  EXPECT_TRUE(ready.empty());
  RunSeconds(0.1);
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(ready[0].first, reason);
  EXPECT_FLOAT_EQ(Bars(), kHalf);
  EXPECT_FLOAT_EQ(bottom->Size().y, kHalf);
}

INSTANTIATE_TEST_SUITE_P(Reasons, SceneOut,
                         testing::Values(QuitGameReason::Back, QuitGameReason::Fail, QuitGameReason::Win,
                                         QuitGameReason::Restart, QuitGameReason::Skip, QuitGameReason::Next));

TEST_F(SceneTransitionTest, ALevelLeftBeforeItOpenedStaysUnderTheShutCover) {
  // As when a level's bundle will not load: nothing of the empty scene is shown on the way home.
  GameController::onMaskSceneOutEvent.Raise(QuitGameReason::Back);
  EXPECT_TRUE(circle->IsActiveSelf());
  EXPECT_EQ(opening->Size(), Vec2(0, 0));
  // Reported inside the Raise call itself, with no frame run. The second check after two seconds
  // makes sure it is not reported twice.
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(ready[0].first, QuitGameReason::Back);
  RunSeconds(2);
  EXPECT_EQ(ready.size(), 1u);
  EXPECT_EQ(opening->Size(), Vec2(0, 0));
}

TEST_F(SceneTransitionTest, ALevelFromHomeOpensWithTheCircleInRealTimeAndAnyOtherWithTheBars) {
  int opened = 0;
  MainModel::fromHome = true;
  Clock::SetTimeScale(0);
  GameController::onMaskSceneInEvent.Raise({0, 0}, [&] { ++opened; });
  // The flag is used up by the opening that reads it, which is why the next one, raised without
  // touching it, comes with the bars.
  EXPECT_FALSE(MainModel::fromHome);
  RunSeconds(1.7);
  EXPECT_EQ(opened, 0);
  // Brackets the end of the circle between 1.7 and 1.9 real seconds, with the game stopped
  // throughout.
  RunSeconds(0.2);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(circle->IsActiveSelf());
  EXPECT_FLOAT_EQ(opening->Size().x, SceneTransition::kCircleFull);

  GameController::onMaskSceneInEvent.Raise({0, 0}, [&] { ++opened; });
  EXPECT_TRUE(Overlay());
  EXPECT_FLOAT_EQ(Bars(), kHalf);
  RunSeconds(2);
  EXPECT_EQ(opened, 1) << "the bars stop with the game";
  Clock::SetTimeScale(1);
  RunSeconds(0.95);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(Bars(), 0);
  EXPECT_FALSE(Overlay());
  EXPECT_TRUE(Fade());
}

TEST_F(SceneTransitionTest, ATeleportClosesHoldsAndOpensForItsDurationEach) {
  const double start = Clock::Now();
  GameController::onMaskTransitionTeleportEvent.Raise({5, 2}, 1);
  // With a duration of 1 the bars shut over 0-1 s, hold over 1-2 s and open over 2-3 s. The checks
  // fall at 0.5, 1.05, 1.95 and 3.05 s, and at the first the bars are halfway, about 270 of 540.
  RunSeconds(0.5);
  EXPECT_NEAR(Bars(), kHalf / 2, 20);
  RunSeconds(0.55);
  EXPECT_NEAR(teleClosedAt - start, 1, 0.05);
  RunSeconds(0.9);
  EXPECT_FLOAT_EQ(Bars(), kHalf) << "covered for a second";
  RunSeconds(1.1);
  EXPECT_EQ(Bars(), 0);
  EXPECT_FALSE(Overlay());
  EXPECT_TRUE(Fade());
}

TEST_F(SceneTransitionTest, ThePortalFadeKeepsItsPaceWhilePaused) {
  Clock::SetTimeScale(0);
  ChallengeController::onActiveTransferPortEvent.Raise(true);
  RunSeconds(1.05);
  // The image is looked up once and used after the fade-out too: the object is only deactivated,
  // not destroyed.
  const Image* port = root->Find("transition/port")->Get<Image>();
  EXPECT_FLOAT_EQ(port->color.a, 1);
  ChallengeController::onActiveTransferPortEvent.Raise(false);
  RunSeconds(1.05);
  EXPECT_FALSE(port->object().IsActiveSelf());
}

/// One call of the cut-scene letterbox from a known `m_isClose`.
struct LetterboxRow {
  // Passed as the third argument of DoCutSceneTransition, with isFull as the first, so the row's
  // order differs from the call's.
  bool finish;
  bool isFull;
  bool closeBefore;
  std::vector<double> answers;  // game seconds after the call at which the cut scene is moved on
  float barsAfter;
  // Whether the overlay object is still active. It can be off while the bars keep a height of 120,
  // so the two are checked separately.
  bool overlayAfter;
  bool closeAfter;
};

class Letterbox : public SceneTransitionTest, public testing::WithParamInterface<LetterboxRow> {};

TEST_P(Letterbox, AnswersTheCutSceneAndLeavesTheBarsAsTheTableSays) {
  const LetterboxRow& row = GetParam();
  // The flag starts out true, so only rows that need it false take this extra step.
  if (!row.closeBefore) {
    // A level's first beginning clears the closed state.
    CutSceneController::DoCutSceneTransition(true, 2, false);
    // By the third row of the table, this call leaves the bars at 120 with the overlay off, and
    // that is where such rows begin. Its own answer is dropped so that only the tested call is
    // counted.
    RunSeconds(1);
    nextActions.clear();
  }
  ASSERT_EQ(transition->IsClose(), row.closeBefore);
  const double start = Clock::Now();
  CutSceneController::DoCutSceneTransition(row.isFull, 2, row.finish);  // each step 0.5 s
  RunSeconds(1.5);
  // The count is an assertion that ends the test, as the loop below indexes both lists.
  ASSERT_EQ(nextActions.size(), row.answers.size());
  for (std::size_t i = 0; i < row.answers.size(); ++i) EXPECT_NEAR(nextActions[i] - start, row.answers[i], 0.05);
  EXPECT_FLOAT_EQ(Bars(), row.barsAfter);
  EXPECT_FLOAT_EQ(bottom->Size().y, row.barsAfter);
  EXPECT_EQ(Overlay(), row.overlayAfter);
  EXPECT_EQ(transition->IsClose(), row.closeAfter);
}

// Closed is a state of the cut scene, not of the bars: the fifth row ends closed with the bars at
// 0. Finishing in full answers after 0.1 s when already closed, but after 0.6 s when not, because
// a step of 0.5 s shuts the bars to 540 first.
INSTANTIATE_TEST_SUITE_P(Rows, Letterbox,
                         testing::Values(LetterboxRow{false, false, true, {0.5}, 120, true, false},
                                         LetterboxRow{false, false, false, {0.5}, 120, true, false},
                                         LetterboxRow{false, true, true, {0}, 120, false, false},
                                         LetterboxRow{false, true, false, {0.5}, 120, false, false},
                                         LetterboxRow{true, false, true, {0}, 0, true, true},
                                         LetterboxRow{true, true, true, {0.1}, 0, false, true},
                                         LetterboxRow{true, true, false, {0.6}, kHalf, true, true}));

TEST_F(SceneTransitionTest, TheCutScenesEndReopensTheScreenOnGameTime) {
  CutSceneController::DoCutSceneTransition(true, 2, true);
  RunSeconds(0.2);
  // Since the flag is closed at this point, the first row applies: the bars go to 120 and the
  // overlay stays on, ready for Finish.
  CutSceneController::DoCutSceneTransition(false, 2, false);
  RunSeconds(1);
  nextActions.clear();
  const double start = Clock::Now();
  Clock::SetTimeScale(0);
  CutSceneController::Finish();
  RunSeconds(1);
  EXPECT_TRUE(nextActions.empty());
  Clock::SetTimeScale(1);
  RunSeconds(0.7);
  ASSERT_EQ(nextActions.size(), 1u);
  // The start was taken before the pause, but game time stood still for that second, so only the
  // 0.6 s of the reopening remain.
  EXPECT_NEAR(nextActions[0] - start, 0.6, 0.05);
  EXPECT_EQ(Bars(), 0);
  EXPECT_FALSE(Overlay());
  EXPECT_FALSE(transition->IsClose());
  EXPECT_TRUE(opening->object().IsActiveSelf());
  EXPECT_TRUE(Fade());
}

TEST_F(SceneTransitionTest, AnInterruptedOpeningFinishesFirstAndAClosingIsNotInterrupted) {
  for (const bool byCutScene : {false, true}) {
    SCOPED_TRACE(byCutScene ? "a cut-scene step" : "a teleport");
    int opened = 0;
    GameController::onMaskSceneInEvent.Raise({0, 0}, [&] { ++opened; });
    RunSeconds(0.6);
    if (byCutScene) {
      CutSceneController::DoCutSceneTransition(false, 2, false);
    } else {
      GameController::onMaskTransitionTeleportEvent.Raise({0, 0}, 1);
    }
    // The callback must have run before Raise or DoCutSceneTransition returns, as no frame has
    // passed. Skipping it would leave whoever waits for the opening waiting.
    EXPECT_EQ(opened, 1) << "the opening's end runs at once";
    EXPECT_TRUE(Overlay()) << "and the new effect goes on";
    RunSeconds(3);
    EXPECT_EQ(opened, 1);
    // A height of 270 would mean that the bars got stuck halfway between two effects.
    EXPECT_NE(Bars(), kHalf / 2);
  }
  ready.clear();
  // The teleport in the loop above set this, so it goes back to -1 to show whether another one
  // closes.
  teleClosedAt = -1;
  GameController::onMaskSceneOutEvent.Raise(QuitGameReason::Restart);
  RunSeconds(0.6);
  // Three attempts to interrupt at 0.6 s of a closing that takes about 0.9 s. At 1.1 s it has
  // reported once and the teleport has not closed, so the attempts neither restart the closing nor
  // replace it.
  GameController::onMaskTransitionTeleportEvent.Raise({0, 0}, 1);
  CutSceneController::DoCutSceneTransition(false, 2, true);
  CutSceneController::Finish();
  RunSeconds(0.5);
  ASSERT_EQ(ready.size(), 1u) << "the closing kept its course";
  EXPECT_FLOAT_EQ(Bars(), kHalf);
  EXPECT_LT(teleClosedAt, 0);
}

}  // namespace
