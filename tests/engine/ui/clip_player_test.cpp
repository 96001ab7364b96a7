/*
 * Drives a clip player through one popup built from JSON, first by sampling chosen times and then
 * by playing over frames. The fixture builds the popup anew for each test and subscribes to the
 * ended event, so the names that arrive land in a shared list for the tests to compare. PopupNotes
 * counts the clip's timed action in the same way. Together these show the sampled properties, the
 * number of event calls and the endings.
 */
#include "engine/ui/clip_player.h"

#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_fixture.h"

namespace {

using testing::ElementsAre;

/// A popup whose clip grows its panel, fades it in, shows a badge half way and calls the popup at 0.4 s.
constexpr const char* kPopup = R"({"popup": {"Rect": {}, "AlphaGroup": {}, "PopupNotes": {}, "ClipPlayer": {"clips": {
  "Open": {"length": 0.5,
    "tracks": [{"path": "panel", "property": "Scale", "keys": [[0, 0], [0.4, 1.2], [0.5, 1]]},
               {"path": "", "property": "Alpha", "keys": [[0, 0], [0.5, 1]]},
               {"path": "panel", "property": "Position", "keys": [[0, [0, -100]], [0.5, [0, 0]]]},
               {"path": "badge", "property": "Active", "keys": [[0, false], [0.25, true]]}],
    "events": [{"time": 0.4, "action": "Note"}]},
  "Spin": {"loop": true, "tracks": [{"path": "panel", "property": "Rotation", "keys": [[0, 0], [1, -360]]}]}}},
  "children": {"panel": {"Rect": {}}, "badge": {"Rect": {}, "active": false}}}})";

class PopupNotes : public Component {
 public:
  void Describe(Fields& f) override { f.Action("Note", &PopupNotes::Note); }
  int notes = 0;

 private:
  void Note() { ++notes; }
};
REGISTER_COMPONENT(PopupNotes);

class ClipTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    popup = MakeCanvas(kPopup).Find("popup");
    player = popup->Get<ClipPlayer>();
    player->endedEvent.Subscribe(player, [this](const std::string& name) { ended.push_back(name); });
  }

  Object* popup = nullptr;
  ClipPlayer* player = nullptr;
  std::vector<std::string> ended;
};

TEST_F(ClipTest, SamplingByHandSetsEveryTrackAndEndsAtTheEnd) {
  // At 0.2 s the scale is half way to its 0.4 s key, so 0.5 * 1.2 = 0.6. Alpha and position have
  // covered 0.2 / 0.5 = 0.4 of their way, which gives 0.4 and -100 + 40 = -60. The badge waits for
  // its key at 0.25 s.
  player->Sample("Open", 0.2f);
  EXPECT_THAT(popup->Find("panel")->LocalScale(), IsNear({0.6f, 0.6f}));
  EXPECT_NEAR(popup->Get<AlphaGroup>()->alpha, 0.4f, 1e-5f);
  EXPECT_THAT(popup->Find("panel")->Get<Rect>()->AnchoredPosition(), IsNear({0, -60}));
  EXPECT_FALSE(popup->Find("badge")->IsActiveSelf());
  EXPECT_TRUE(ended.empty());

  // Half way between the last two scale keys, so (1.2 + 1) / 2 = 1.1.
  player->Sample("Open", 0.45f);
  EXPECT_TRUE(popup->Find("badge")->IsActiveSelf());
  EXPECT_THAT(popup->Find("panel")->LocalScale(), IsNear({1.1f, 1.1f}));
  EXPECT_EQ(popup->Get<PopupNotes>()->notes, 1) << "the event between the two samples";
  EXPECT_FALSE(player->IsPlaying());

  player->Sample("Open", 0.5f);
  EXPECT_THAT(ended, ElementsAre("Open"));
  EXPECT_EQ(popup->Get<PopupNotes>()->notes, 1);
}

TEST_F(ClipTest, PlayingRunsInGameOrRealTimeAndEndsOnce) {
  player->Play("Open");
  EXPECT_TRUE(player->IsPlaying("Open"));
  RunSeconds(0.25f);
  EXPECT_NEAR(player->Time(), 0.25f, 0.02f);
  Clock::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_TRUE(player->IsPlaying()) << "game time stands still";
  EXPECT_TRUE(ended.empty());

  // Playing again in real time replaces the run frozen near 0.25 s. That run stood short of the
  // event at 0.4 s, so the single note comes from the second run.
  player->Play("Open", true);
  RunSeconds(0.6f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_THAT(ended, ElementsAre("Open"));
  EXPECT_THAT(popup->Find("panel")->LocalScale(), IsNear(kOne));
  EXPECT_EQ(popup->Get<PopupNotes>()->notes, 1);
  RunSeconds(0.5f);
  EXPECT_THAT(ended, ElementsAre("Open"));
}

TEST_F(ClipTest, ReplacedAndLoopingClipsDoNotEnd) {
  player->Play("Open");
  RunSeconds(0.1f);
  player->Play("Spin");
  // 2.25 turns of -360 degrees make -810, which is -90 once two whole turns are taken off. The
  // tolerance of 5 degrees allows about 0.014 s of frame rounding.
  RunSeconds(2.25f);
  EXPECT_TRUE(player->IsPlaying("Spin"));
  EXPECT_NEAR(popup->Find("panel")->LocalRotation(), -90, 5);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(ended.empty());
}

// The only track switches the player's own object off at its last key, so the end has to be
// reported although the object is inactive by then.
TEST_F(ClipTest, AClipThatHidesItsOwnObjectStillEnds) {
  Object& toast = Make(R"({"Rect": {}, "ClipPlayer": {"realTime": true, "clips": {"Out": {
    "tracks": [{"path": "", "property": "Active", "keys": [[0, true], [0.3, false]]}]}}}})",
                       popup);
  ClipPlayer& out = *toast.Get<ClipPlayer>();
  bool done = false;
  out.endedEvent.Subscribe(&out, [&] { done = true; });
  out.Play("Out");
  RunSeconds(0.5f);
  EXPECT_FALSE(toast.IsActiveSelf());
  EXPECT_TRUE(done);
}

TEST_F(ClipTest, AnUnknownClipIsAnError) {
  CapturedLog log;
  player->Play("Close");
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("no interface clip \"Close\"")));
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
