/*
 * Covers the guidance of the first level: which pad buttons show, where the pointing hand sits and
 * what dismisses it, and how the tutorial panel opens, closes and gives way to a cut scene.
 * Requests go in through GameController and CutSceneController, key presses through Input, and the
 * results are read from the active flags of the objects. The map level and the remote setting are
 * static, so the fixture sets both before it builds the pad.
 */
#include "engine/platform/input.h"
#include "engine/ui/alpha_group.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/player/input_controller.h"

namespace {

/// The pad as the level screen has it: four buttons with their icons, auto fire, and the hand.
constexpr std::string_view kPad = R"({
  "InputController": {"m_buttonLeft": "left", "m_buttonRight": "right", "m_buttonJump": "jump", "m_buttonShoot": "fire",
                      "m_buttonAuto": "auto", "m_handTutorial": "tutorial/hand"},
  "children": {
    "left": {"children": {"icon": {}}}, "right": {"children": {"icon": {}}}, "jump": {"children": {"icon": {}}},
    "fire": {"children": {"icon": {}}}, "auto": {},
    "tutorial": {"children": {"hand": {"active": false, "Rect": {"anchored": [40, 40]}}}}
  }
})";

class TutorialTest : public GameTest {
 protected:
  TutorialTest() {
    MainModel::mapLevel = 0;
    RemoteConfig::showAutoShoot = false;
    pad = &Make(kPad);
    pad->Get<InputController>()->Resume();
    // Looked up once and kept, because the hand is moved under the icon of the button it points at
    // and this path then no longer finds it.
    hand = pad->Find("tutorial/hand");
  }
  ~TutorialTest() override {
    // Key state belongs to no object, so clearing the scene would not release a key that is still
    // down.
    Input::ReleaseAll();
    Scene::Clear();
  }

  // Names the visible buttons in the fixed order of the list, separated by spaces, such as "right
  // left jump fire". Only a button's own switch counts, not that of its parents.
  std::string Shown() const {
    std::string shown;
    for (const char* name : {"right", "left", "jump", "fire", "auto"}) {
      if (pad->Find(name)->IsActiveSelf()) shown += std::string(shown.empty() ? "" : " ") + name;
    }
    return shown;
  }

  // Gives the press and the release a frame each, so that the pad can see both.
  static void Press(std::string_view key) {
    Input::KeyDown(key);
    RunFrames(1);
    Input::KeyUp(key);
    RunFrames(1);
  }

  Object* pad;
  Ref<Object> hand;
};

TEST_F(TutorialTest, OffTheFirstLevelTheRequestsChangeNothing) {
  // Set after the pad was built: the level is looked at when a request comes, not when the pad is
  // created.
  MainModel::mapLevel = 2;
  GameController::ActiveUIInput(false, false, false, false, true);
  GameController::ActiveHandUIInput(HandTutorialPos::Jump);
  EXPECT_EQ(Shown(), "right left jump fire") << "auto fire as the pad hides it at creation";
  EXPECT_FALSE(hand->IsActiveSelf());
}

// The pad remembers the last request while it is off and shows just those buttons on its return.
// Auto fire needs both the request and the remote setting, so it appears only when it is asked for
// again with the setting on.
TEST_F(TutorialTest, TheGatingHoldsWhenThePadComesBackAfterACutScene) {
  GameController::ActiveUIInput(true, false, false, false, true);
  EXPECT_EQ(Shown(), "right") << "auto fire stays hidden while the remote setting is off";
  GameController::ActiveInput(false);
  EXPECT_EQ(Shown(), "");
  GameController::ActiveInput(true);
  EXPECT_EQ(Shown(), "right");
  RemoteConfig::showAutoShoot = true;
  GameController::ActiveUIInput(false, false, false, false, true);
  EXPECT_EQ(Shown(), "auto");
}

TEST_F(TutorialTest, TheHandSitsOnItsControlUntilThatControlIsUsed) {
  GameController::ActiveHandUIInput(HandTutorialPos::Jump);
  ASSERT_TRUE(hand->IsActiveSelf());
  EXPECT_EQ(hand->Parent(), pad->Find("jump/icon"));
  // The authored offset of (40, 40) is reset, which centres the hand on its new parent's anchor.
  EXPECT_THAT(hand->Get<Rect>()->AnchoredPosition(), IsNear({0, 0}));
  Press("Right");
  EXPECT_TRUE(hand->IsActiveSelf()) << "another control leaves it";
  Press("Space");
  EXPECT_FALSE(hand->IsActiveSelf());
  GameController::ActiveHandUIInput(HandTutorialPos::Shoot);
  GameController::ActiveHandUIInput(HandTutorialPos::None);
  EXPECT_FALSE(hand->IsActiveSelf()) << "a request with none takes the hand away";
}

TEST_F(TutorialTest, ACutSceneOverTheFirstHandStillLetsItsControlDismissIt) {
  // The level opens with the hand on Right and plays its opening scene over it: the pad stops and comes back.
  GameController::ActiveUIInput(true, false, false, false, false);
  GameController::ActiveHandUIInput(HandTutorialPos::Right);
  // Neither the stop nor the hidden pad may make the hand forget which control it waits for.
  GameController::StopPlayer(false);
  GameController::ActiveInput(false);
  GameController::ActiveInput(true);
  GameController::ResumePlayer();
  ASSERT_TRUE(hand->IsActiveSelf());
  Press("Right");
  EXPECT_FALSE(hand->IsActiveSelf()) << "running is what the hand asked for";
}

/// The tutorial panel with its content and close button.
constexpr std::string_view kPanel = R"({
  "TutorialUI": {"m_panel": "panel", "m_content": "panel/content", "m_buttonClose": "panel/content/close", "m_timeDelay": 3},
  "children": {"panel": {"active": false, "children": {"content": {"children": {"close": {}}}}}}
})";

TEST_F(TutorialTest, ThePanelPopsOpenAndOffersItsCloseButtonOnlyAfterItsDelay) {
  Object& screen = Make(kPanel);
  Object* panel = screen.Find("panel");
  Object* close = screen.Find("panel/content/close");
  GameController::ShowTutorial();
  EXPECT_TRUE(panel->IsActiveSelf());
  RunSeconds(0.3f);
  EXPECT_NEAR(screen.Find("panel/content")->LocalScale().x, 1, 1e-3f);
  // 2.8 seconds since opening, still short of the delay of 3; the next 0.3 bring it to 3.1.
  RunSeconds(2.5f);
  EXPECT_FALSE(close->IsActiveSelf());
  RunSeconds(0.3f);
  ASSERT_TRUE(close->IsActiveSelf());
  screen.Send("CloseOnclick");
  // The button goes off within the call, so it cannot be pressed again while the panel closes.
  EXPECT_FALSE(close->IsActiveSelf());
  RunSeconds(0.3f);
  EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(TutorialTest, ThePanelStepsOutOfACutSceneAndComesBackWhenItEnds) {
  Object& screen = Make(R"({"AlphaGroup": {}, "HideInCutScene": {"m_group": "."}})");
  const AlphaGroup& group = *screen.Get<AlphaGroup>();
  // Both passes use the same group, so the second also shows that a restored panel can be hidden
  // again.
  for (const bool closingTransition : {true, false}) {
    CutSceneController::DoCutSceneTransition(false, 1, false);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts) << "the board of the scene takes the taps";
    if (closingTransition) {
      CutSceneController::DoCutSceneTransition(false, 1, true);
    } else {
      CutSceneController::Finish();  // a scene that ends without its closing transition
    }
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.blocksRaycasts);
  }
}

}  // namespace
