/*
 * Plays cut scenes from trigger key to removal and checks their boards, locks and cameras. A key
 * sent through GameController starts an ObjectActions actor, NextCutSceneAction moves it on to
 * play its CutSceneTimeline, and the timeline's signals call back into the scene, the last one
 * ending it. The tests take the part of the transition and the screen by calling
 * CutSceneController themselves, and the fixture records the events that come out.
 * GameController::Ready has to come first, because a key starts nothing before the opening has
 * ended.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/level/cutscene/cut_scene_timeline.h"
#include "game/level/cutscene/object_actions.h"

namespace {

/// Counts the calls of a timeline's signals.
class SignalCounterForCutSceneTests : public Component {
 public:
  // Gives the method the name by which a signal's "action" in the JSON finds it.
  void Describe(Fields& f) override { f.Action("Ping", &SignalCounterForCutSceneTests::Ping); }
  void Ping() { ++pings; }
  int pings = 0;
};
REGISTER_COMPONENT(SignalCounterForCutSceneTests);

/// A cut scene as a level holds one: the actor, its timeline, a figure and a signal target.
constexpr std::string_view kScene = R"({
  "BoxCollider": {"size": [2, 2], "trigger": true},
  "ObjectActions": {"triggerKey": "intro", "transitionDuration": 0.4},
  "CutSceneTimeline": {"tracks": [
    {"kind": "Position", "target": "figure", "keys": [[0, [0, 0]], [2, [4, 0]]]},
    {"kind": "Active", "group": "yes", "target": "flag", "keys": [[0, true]]},
    {"kind": "Signal", "signals": [{"time": 1, "call": {"to": "counter", "action": "Ping"}},
                                   {"time": 3, "call": {"to": ".", "action": "OnFinish"}}]}
  ]},
  "children": {
    "figure": {},
    "flag": {"active": false},
    "counter": {"SignalCounterForCutSceneTests": {}}
  }
})";

// Records the input, transition and finish events in the order they arrive, so that tests can
// compare whole sequences. Of a transition only the last flag is kept: false for the begin step,
// true for the end step.
class CutSceneTest : public GameTest {
 protected:
  CutSceneTest() {
    // The map level is static and other tests change it, so each test starts again from the first
    // level.
    MainModel::mapLevel = 0;
    GameController::activeInputEvent.Subscribe(&m_listener, [this](bool on) { inputs.push_back(on); });
    CutSceneController::transitionEvent.Subscribe(&m_listener,
                                                  [this](bool, float, bool finish) { steps.push_back(finish); });
    CutSceneController::finishEvent.Subscribe(&m_listener, [this] { ++finishes; });
  }
  // The fixture's own Scene() method does not hide the class here, as a name before :: is looked
  // up among types and namespaces only. Clearing in the body removes the objects while the
  // listener and the vectors still exist.
  ~CutSceneTest() override { Scene::Clear(); }

  // Builds kScene, fills the three component pointers and runs a frame. The pointers are null
  // before this call, and they dangle once the actor has removed its scene.
  Object& Scene() {
    Object& scene = Make(kScene);
    actor = scene.Get<ObjectActions>();
    timeline = scene.Get<CutSceneTimeline>();
    counter = scene.Find("counter")->Get<SignalCounterForCutSceneTests>();
    RunFrames(1);
    return scene;
  }

  Tracked m_listener;
  std::vector<bool> inputs;
  std::vector<bool> steps;
  int finishes = 0;
  ObjectActions* actor = nullptr;
  CutSceneTimeline* timeline = nullptr;
  SignalCounterForCutSceneTests* counter = nullptr;
};

TEST_F(CutSceneTest, AKeyStartsItOnlyOnceTheOpeningHasEndedAndRunsItToItsEnd) {
  Object& scene = Scene();
  // Turns false when the object is destroyed, which a plain reference could not show.
  Ref<Object> alive = &scene;
  GameController::DoTrigger("intro", false);
  RunFrames(3);
  EXPECT_EQ(actor->GetState(), ObjectActions::State::None) << "no cut scene during the opening transition";
  // The key is not sent again: the one from before the opening ended was kept and takes effect
  // now.
  GameController::Ready();
  RunFrames(2);
  ASSERT_EQ(actor->GetState(), ObjectActions::State::Begin) << "the key, even with false, starts it once open";
  EXPECT_EQ(inputs, std::vector<bool>{false});
  EXPECT_EQ(steps, std::vector<bool>{false});
  CutSceneController::NextCutSceneAction();
  EXPECT_TRUE(timeline->IsPlaying());
  RunSeconds(1.5f);
  EXPECT_EQ(counter->pings, 1);
  // The figure goes from 0 to 4 in 2 seconds, so at 1.5 seconds it stands near 3.
  EXPECT_NEAR(scene.Find("figure")->LocalPosition().x, 3, 0.2f);
  // Brings the timeline's time to about 3.5 seconds, past the signal at 3 that calls OnFinish.
  RunSeconds(2);
  EXPECT_EQ(actor->GetState(), ObjectActions::State::Finish);
  EXPECT_EQ(finishes, 1);
  // From here on only the Ref and the recorded events may be read, because this step makes the
  // actor remove its own object.
  CutSceneController::NextCutSceneAction();
  RunFrames(1);
  EXPECT_FALSE(alive) << "the actor removes itself";
  EXPECT_EQ(inputs, (std::vector<bool>{false, true, true}));
}

// BeginFinish has an effect only on an actor that has started, and a key only on one that has not.
// The timeline's time going on past the value reached shows that the second key did not rewind it.
TEST_F(CutSceneTest, AKeyOrBeginFinishLeavesAScenePlayingOrWaitingAsItIs) {
  GameController::Ready();
  Scene();
  CutSceneController::BeginFinish();
  RunFrames(2);
  EXPECT_EQ(actor->GetState(), ObjectActions::State::None) << "an actor that never started does not end";
  EXPECT_TRUE(steps.empty());
  GameController::DoTrigger("intro", true);
  RunFrames(2);
  CutSceneController::NextCutSceneAction();
  RunSeconds(1.2f);
  const float reached = timeline->Time();
  GameController::DoTrigger("intro", true);
  RunFrames(3);
  EXPECT_EQ(steps.size(), 1u) << "a second key does not start the running scene again";
  EXPECT_GT(timeline->Time(), reached);
  EXPECT_EQ(counter->pings, 1);
}

TEST_F(CutSceneTest, SignalsFireOnceAtTripleSpeedAndNotAgainAfterAGroupIsRebuilt) {
  GameController::Ready();
  Object& scene = Scene();
  // Muting has to come before Play, as the group's key at time 0 would otherwise switch the flag
  // on.
  timeline->SetGroupMuted("yes", true);
  timeline->SetSpeed(3);
  timeline->Play();
  RunFrames(2);
  EXPECT_FALSE(scene.Find("flag")->IsActiveSelf()) << "a muted group changes nothing";
  // Half a second at speed 3 is 1.5 seconds of timeline, which passes the signal at 1 but not the
  // one at 3.
  RunSeconds(0.5f);
  EXPECT_EQ(counter->pings, 1) << "the moment 1 s was passed at speed 3";
  timeline->SetGroupMuted("yes", false);
  EXPECT_TRUE(scene.Find("flag")->IsActiveSelf()) << "an unmuted group shows at once";
  // Gives a signal already passed the chance to fire again after the unmuting, which it must not
  // do.
  RunFrames(1);
  EXPECT_EQ(counter->pings, 1);
}

/// A board in a timeline: the trigger, the groups it switches, and the view that shows it.
constexpr std::string_view kBoardScene = R"({
  "ObjectActions": {"triggerKey": "choice"},
  "CutSceneTimeline": {"tracks": [
    {"kind": "Active", "group": "ok", "target": "ok-side", "keys": [[0, true]]},
    {"kind": "Active", "group": "cancel", "target": "cancel-side", "keys": [[0, true]]},
    {"kind": "Signal", "signals": [{"time": 10, "call": {"to": ".", "action": "OnFinish"}}]}
  ]},
  "children": {
    "ok-side": {"active": false},
    "cancel-side": {"active": false},
    "board": {"CutSceneBoardTrigger": {"mesage": "Take it?", "m_okAction": "ActiveGroup", "okGroups": ["ok"],
                                       "cancelGroup": ["cancel"], "m_timeWaiting": %WAIT%, "m_hasToPause": %PAUSE%}}
  }
})";

constexpr std::string_view kBoardView = R"({
  "CutSceneUI": {"m_board": "board", "m_textMessage": "board/message/text", "m_textOk": "board/ok/text",
                 "m_textCancel": "board/cancel/text", "m_buttonOk": "board/ok", "m_buttonCancel": "board/cancel",
                 "m_messageBox": "board/message", "m_iconAds": "board/ok/ads", "m_timeProgress": "board/timer/fill"},
  "children": {"board": {"children": {
    "message": {"children": {"text": {"Label": {}}}},
    "ok": {"children": {"text": {"Label": {}}, "ads": {}}},
    "cancel": {"children": {"text": {"Label": {}}}},
    "timer": {"children": {"fill": {"Image": {}}}}
  }}}
})";

// Fills the two placeholders of kBoardScene; the text is not valid JSON until both are replaced. A
// wait of -1 means no countdown, a positive one is in seconds.
Object& BoardScene(int wait, bool pause) {
  std::string text(kBoardScene);
  // 6 and 7 are the lengths of the placeholders, percent signs included.
  text.replace(text.find("%WAIT%"), 6, std::to_string(wait));
  text.replace(text.find("%PAUSE%"), 7, pause ? "true" : "false");
  return Make(text);
}

/// Starts the board's cut scene and plays its timeline.
CutSceneTimeline& Play(Object& scene) {
  // Needs GameController::Ready beforehand, or the key would start nothing. The frames after the
  // key let the actor reach its Begin state, from which the next action plays the timeline.
  RunFrames(1);
  GameController::DoTrigger("choice", true);
  RunFrames(2);
  CutSceneController::NextCutSceneAction();
  RunFrames(2);
  return *scene.Get<CutSceneTimeline>();
}

// No frame runs between the trigger, the answer and the checks, so all of it has to happen inside
// the calls. The late cancel would move the actor to BeginFinish if the board still listened.
TEST_F(CutSceneTest, APausingBoardSwitchesOnTheChosenSideAndResumesOnTheSameFrame) {
  GameController::Ready();
  Object& view = Make(kBoardView);
  Object& scene = BoardScene(-1, true);
  CutSceneTimeline& played = Play(scene);
  scene.Find("board")->Send("OnTrigger");
  EXPECT_TRUE(played.IsPaused());
  ASSERT_TRUE(view.Find("board")->IsActive());
  EXPECT_EQ(view.Find("board/message/text")->Get<Label>()->text, "Take it?");
  EXPECT_TRUE(view.Find("board/cancel")->IsActiveSelf());
  EXPECT_FALSE(view.Find("board/timer")->IsActiveSelf()) << "no countdown without a wait";
  view.Send("OnBoardOk");
  EXPECT_FALSE(played.IsPaused());
  EXPECT_TRUE(scene.Find("ok-side")->IsActiveSelf());
  EXPECT_FALSE(scene.Find("cancel-side")->IsActiveSelf());
  EXPECT_FALSE(view.Find("board")->IsActiveSelf());
  view.Send("OnBoardCancel");
  EXPECT_EQ(scene.Get<ObjectActions>()->GetState(), ObjectActions::State::Begin)
      << "a result nobody waits for is ignored";
}

// When the scene was not paused, the answer is only remembered: the timeline runs at speed 3 until
// OnFastEnd, and only then are the chosen groups switched and the speed set back to 1.
TEST_F(CutSceneTest, ABoardThatLetsTheSceneRunHurriesToItsEndAtTripleSpeed) {
  GameController::Ready();
  Object& view = Make(kBoardView);
  Object& scene = BoardScene(-1, false);
  CutSceneTimeline& played = Play(scene);
  scene.Find("board")->Send("OnTrigger");
  EXPECT_FALSE(played.IsPaused());
  view.Send("OnBoardOk");
  EXPECT_FLOAT_EQ(played.Speed(), 3);
  EXPECT_FALSE(scene.Find("ok-side")->IsActiveSelf());
  scene.Find("board")->Send("OnFastEnd");
  EXPECT_FLOAT_EQ(played.Speed(), 1);
  EXPECT_TRUE(scene.Find("ok-side")->IsActiveSelf());
}

TEST_F(CutSceneTest, ATimedBoardLeftUnansweredEndsTheSceneAsCancelled) {
  GameController::Ready();
  Object& view = Make(kBoardView);
  Object& scene = BoardScene(5, true);
  Play(scene);
  scene.Find("board")->Send("OnTrigger");
  EXPECT_TRUE(view.Find("board/timer")->IsActiveSelf());
  RunSeconds(2.5f);
  // 2.5 of 5 seconds have passed, so the bar is half full.
  EXPECT_NEAR(view.Find("board/timer/fill")->Get<Image>()->fillAmount, 0.5f, 0.05f);
  // Makes 5.1 seconds in all, just past the wait.
  RunSeconds(2.6f);
  EXPECT_FALSE(view.Find("board")->IsActiveSelf());
  EXPECT_EQ(scene.Get<ObjectActions>()->GetState(), ObjectActions::State::BeginFinish);
  EXPECT_EQ(steps, (std::vector<bool>{false, true})) << "the end step follows the begin step";
}

// The view answers the controller's call directly, so neither an actor nor a timeline is needed
// here.
TEST_F(CutSceneTest, ABoardWithoutCancelTextOrMessageShowsOnlyItsButtons) {
  Object& view = Make(kBoardView);
  CutSceneController::ActiveBoard("", "GO", "", false, 0, true);
  EXPECT_TRUE(view.Find("board")->IsActiveSelf());
  EXPECT_FALSE(view.Find("board/cancel")->IsActiveSelf());
  EXPECT_FALSE(view.Find("board/message")->IsActiveSelf());
  EXPECT_FALSE(view.Find("board/ok/ads")->IsActiveSelf());
  EXPECT_EQ(view.Find("board/ok/text")->Get<Label>()->text, "GO");
}

TEST_F(CutSceneTest, TheFirstLevelLockAndTheCutSceneCameraFollowTheirRules) {
  std::vector<float> blends;
  GameController::updateBlendTimeEvent.Subscribe(&m_listener, [&blends](float seconds) { blends.push_back(seconds); });
  MainModel::mapLevel = 2;
  Object& locked = Make(R"({"LockCutscene": {}, "children": {"scene": {}}})");
  Object& flagged = Make(R"({"active": false, "CameraBlendController": {"m_blendTime": 2, "m_hasToBeDisable": true}})");
  Object& kept = Make(R"({"active": false, "CameraBlendController": {}})");
  RunFrames(1);
  EXPECT_FALSE(locked.IsActiveSelf()) << "a locked cut scene stays off past the first level";
  flagged.SetActive(true);
  kept.SetActive(true);
  // In order of activation: 2 as authored, then 1, the default of a controller that names no time.
  EXPECT_EQ(blends, (std::vector<float>{2, 1}));
  // Only the camera with m_hasToBeDisable goes off when the scene begins to end.
  CutSceneController::BeginFinish();
  EXPECT_FALSE(flagged.IsActiveSelf());
  EXPECT_TRUE(kept.IsActiveSelf());
}

TEST_F(CutSceneTest, TheOpeningSceneOfTheFirstLevelKeepsItsLockOpen) {
  Object& open = Make(R"({"LockCutscene": {}})");
  RunFrames(1);
  EXPECT_TRUE(open.IsActiveSelf());
}

TEST_F(CutSceneTest, ThePackerRefusesACutSceneThatNeverEnds) {
  std::vector<std::string> problems;
  Object& scene = Make(R"({"ObjectActions": {}, "CutSceneTimeline": {"tracks": [
      {"kind": "Wobble", "target": ".", "keys": []}]}})");
  // Both Verify calls report into the same vector, so the 2 below is the total for actor and
  // timeline.
  FieldReader report("never-ends", &scene, &problems);
  scene.Get<ObjectActions>()->Verify(report);
  scene.Get<CutSceneTimeline>()->Verify(report);
  EXPECT_EQ(problems.size(), 2u);
}

}  // namespace
