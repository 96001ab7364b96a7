/*
 * Puts fingers and a mouse on screens built from JSON, then checks which graphic is hit, which
 * pointer events it hears and what buttons and toggles make of them. Canvas points pass through
 * ScreenAt to become screen points, and hits come back as paths below the canvas. Tests that need
 * several input changes in one frame call Input directly and run the frame themselves; the others
 * use the fixture's Down, Move, Up and Tap.
 */
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A panel with a button in front of a backdrop, a group that lets pointers through, and a clipped list.
constexpr const char* kScreen = R"({
  "backdrop": {"Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "Image": {"color": "#00000080"}},
  "play": {"Rect": {"anchored": [-500, 0], "size": [200, 100]}, "Image": {}, "Button": {},
    "children": {"label": {"Rect": {"size": [150, 50]}, "Image": {}}}},
  "ghost": {"Rect": {"anchored": [0, 0], "size": [200, 200]}, "AlphaGroup": {"blocksRaycasts": false},
    "children": {"inside": {"Rect": {}, "Image": {}}}},
  "invisible": {"Rect": {"anchored": [500, 0], "size": [200, 200]}, "Image": {"color": "#ffffff00"}},
  "list": {"Rect": {"anchored": [0, 300], "size": [200, 100]}, "ClipRect": {},
    "children": {"row": {"Rect": {"anchored": [0, 50], "size": [200, 100]}, "Image": {}}}}
})";

class HitTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = &MakeCanvas(kScreen);
  }

  /// The path, below the canvas, of what a finger at this canvas point lands on.
  std::string At(Vec2 point) {
    Graphic* hit = Ui::HitTest(ScreenAt(*canvas, point));
    // Cuts off the canvas path and the slash after it, hence the + 1. No hit gives an empty
    // string.
    return hit ? hit->object().Path().substr(canvas->Path().size() + 1) : "";
  }

  Object* canvas = nullptr;
};

TEST_F(HitTest, FindsTheTopmostTargetHonouringGroupsClippingAndActivity) {
  // The button spans x -600 to -400 and its label -575 to -425. So -500 lands on the label in
  // front, and -590 only on the button behind it.
  EXPECT_EQ(At({-500, 0}), "play/label");
  EXPECT_EQ(At({-590, 0}), "play");
  EXPECT_EQ(At({0, 0}), "backdrop") << "a group that lets pointers through hides its whole subtree";
  EXPECT_EQ(At({500, 0}), "invisible") << "transparency does not stop hits";
  // The list spans y 250 to 350. Its row sits 50 higher, at 300 to 400, so 320 lies in both while
  // 370 lies in the row but outside the clip.
  EXPECT_EQ(At({0, 320}), "list/row");
  EXPECT_EQ(At({0, 370}), "backdrop") << "the row lies outside its clip rect here";

  // With the label no longer a target the hit falls through to its parent, and with the parent
  // inactive it falls through to the backdrop.
  canvas->Find("play/label")->Get<Graphic>()->raycastTarget = false;
  EXPECT_EQ(At({-500, 0}), "play");
  canvas->Find("play")->SetActive(false);
  EXPECT_EQ(At({-500, 0}), "backdrop");
}

TEST_F(HitTest, TapPointFindsVisibleWidgetsAndRefusesHiddenOrCoveredOnes) {
  std::string problem;
  EXPECT_TRUE(Ui::TapPoint(canvas->Path() + "/play", &problem)) << problem;
  EXPECT_FALSE(Ui::TapPoint(canvas->Path() + "/nothing", &problem));
  EXPECT_THAT(problem, HasSubstr("no such widget"));

  canvas->Find("invisible")->SetActive(false);
  EXPECT_FALSE(Ui::TapPoint(canvas->Path() + "/invisible", &problem));
  EXPECT_THAT(problem, HasSubstr("hidden"));

  // The curtain fills the canvas and is added after the other children, so it lies in front of
  // them and takes the hit meant for the button.
  Make(R"({"Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "Image": {}})", canvas->Find("play")->Parent())
      .SetName("curtain");
  RunFrames();
  EXPECT_FALSE(Ui::TapPoint(canvas->Path() + "/play", &problem));
  EXPECT_THAT(problem, HasSubstr("covered by"));
  EXPECT_THAT(problem, HasSubstr("curtain"));
}

TEST_F(HitTest, ButtonClicksWhenLiftedOverItAndNotWhenDraggedAway) {
  Button& play = *canvas->Find("play")->Get<Button>();
  int clicks = 0;
  play.clickedEvent.Subscribe(&play, [&] { ++clicks; });
  const Vec2 on = ScreenAt(*canvas, {-500, 0});
  // The button's right edge is at -400, so -200 is well clear of it.
  const Vec2 off = ScreenAt(*canvas, {-200, 0});

  Down(0, on);
  EXPECT_LT(play.object().LocalScale().x, 1) << "pressed feedback";
  EXPECT_EQ(clicks, 0);
  Up(0, on);
  EXPECT_EQ(clicks, 1);
  // The scale is back at 1 only some time after the lift, so the test waits before comparing.
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(play.object().LocalScale().x, 1);

  Down(0, on);
  Move(0, off);
  Up(0, off);
  EXPECT_EQ(clicks, 1) << "lifted elsewhere";

  Clock::SetTimeScale(0);
  Tap(on);
  EXPECT_EQ(clicks, 2) << "the interface goes on while the game is paused";
  Clock::SetTimeScale(1);

  // The first tap is refused by the button's own flag. The second comes after that flag is
  // restored and is refused by the group's flag alone, so the count stays at 2 for two separate
  // reasons.
  play.interactable = false;
  Tap(on);
  canvas->Find("play")->Add<AlphaGroup>([](AlphaGroup& group) { group.interactable = false; });
  play.interactable = true;
  Tap(on);
  EXPECT_EQ(clicks, 2);
}

/// What a screen's own code is to its buttons: the receiver of their callbacks.
class TallyScreen : public Component {
 public:
  void Describe(Fields& f) override { f.Action("Count", &TallyScreen::Count); }
  int count = 0;

 private:
  // Receives the "with" value of the button's data, so one tap adds 3.
  void Count(int amount) { count += amount; }
};
REGISTER_COMPONENT(TallyScreen);

TEST_F(UiTest, ButtonCallsItsCallbackFromData) {
  Object& screen = Make(R"({"Canvas": {}, "TallyScreen": {}, "children": {
    "ok": {"Rect": {"size": [200, 200]}, "Image": {}, "Button": {"onClick": {"action": "Count", "with": 3}}}}})");
  RunFrames();
  TallyScreen& tally = *screen.Get<TallyScreen>();
  Tap(ScreenAt(screen, {0, 0}));
  EXPECT_EQ(tally.count, 3);
}

/// Writes down the pointer events it gets.
class Listener : public Component, public PointerHandler {
 public:
  std::vector<std::string> heard;

 private:
  void OnPointerEnter(const PointerEvent& event) override { heard.push_back(fmt::format("enter {}", event.id)); }
  void OnPointerExit(const PointerEvent& event) override { heard.push_back(fmt::format("exit {}", event.id)); }
  void OnPointerClick(const PointerEvent& event) override { heard.push_back(fmt::format("click {}", event.id)); }
};

TEST_F(HitTest, EachFingerEntersAndExitsOnItsOwn) {
  Listener& left = canvas->Find("play/label")->Add<Listener>();
  Listener& right = canvas->Find("invisible")->Add<Listener>();
  const Vec2 onLeft = ScreenAt(*canvas, {-500, 0});
  const Vec2 onRight = ScreenAt(*canvas, {500, 0});

  // Both fingers go down before a single frame runs, so they are handled together and must still
  // be told apart by id.
  Input::FingerDown(1, onLeft);
  Input::FingerDown(2, onRight);
  Frame();
  Move(1, onRight);
  Up(2, onRight);
  Up(1, onRight);

  // Finger 1 went down on the left and was lifted on the right, so neither side hears a click from
  // it. Finger 2 went down and up on the right, where its click comes before its exit.
  EXPECT_THAT(left.heard, ElementsAre("enter 1", "exit 1"));
  EXPECT_THAT(right.heard, ElementsAre("enter 2", "enter 1", "click 2", "exit 2", "exit 1"));
}

// A mouse let go and pressed elsewhere within one frame, as a quick hand on the pad does: the first place is left.
TEST_F(HitTest, AFingerLiftedAndPutDownInOneFrameLeavesWhereItWas) {
  Listener& left = canvas->Find("play/label")->Add<Listener>();
  Listener& right = canvas->Find("invisible")->Add<Listener>();
  const Vec2 onLeft = ScreenAt(*canvas, {-500, 0});
  const Vec2 onRight = ScreenAt(*canvas, {500, 0});
  Input::FingerDown(0, onLeft);
  Frame();
  // No frame runs between lifting and pressing, so the frame finds the finger down both before and
  // after, but in another place. The left widget must hear its exit all the same, and it gets no
  // click.
  Input::FingerUp(0, onLeft);
  Input::FingerDown(0, onRight);
  Frame();
  Up(0, onRight);

  EXPECT_THAT(left.heard, ElementsAre("enter 0", "exit 0"));
  EXPECT_THAT(right.heard, ElementsAre("enter 0", "click 0", "exit 0"));
}

TEST_F(HitTest, HoveringPressesNothing) {
  Listener& left = canvas->Find("play")->Add<Listener>();
  // Moves the mouse with no button down: no enter is heard, yet the pointer position is still kept
  // up to date.
  Input::MouseMove(ScreenAt(*canvas, {-500, 0}));
  Frame();
  EXPECT_TRUE(left.heard.empty());
  EXPECT_THAT(Input::PointerPosition(), IsNear(ScreenAt(*canvas, {-500, 0})));
}

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
  Object& canvas = MakeCanvas(R"({
    "tabs": {"Rect": {}, "ToggleGroup": {}},
    "a": {"Rect": {"anchored": [-300, 0]}, "Image": {}, "Toggle": {"group": "tabs", "isOn": true, "graphic": "a/on"},
      "children": {"on": {"Rect": {}}}},
    "b": {"Rect": {"anchored": [0, 0]}, "Image": {}, "Toggle": {"group": "tabs", "graphic": "b/on"},
      "children": {"on": {"Rect": {}}}},
    "c": {"Rect": {"anchored": [300, 0]}, "Image": {}, "Toggle": {"group": "tabs"}}
  })");
  const auto on = [&](const char* name) { return canvas.Find(name)->Get<Toggle>()->IsOn(); };
  std::vector<bool> changes;
  Toggle& b = *canvas.Find("b")->Get<Toggle>();
  b.changedEvent.Subscribe(&b, [&](bool value) { changes.push_back(value); });
  // The data does not make this graphic inactive; the toggle has switched it off because it starts
  // unchosen.
  EXPECT_FALSE(canvas.Find("b/on")->IsActiveSelf());

  Tap(ScreenAt(canvas, {0, 0}));
  EXPECT_FALSE(on("a"));
  EXPECT_TRUE(on("b"));
  EXPECT_TRUE(canvas.Find("b/on")->IsActiveSelf());
  EXPECT_FALSE(canvas.Find("a/on")->IsActiveSelf());

  Tap(ScreenAt(canvas, {0, 0}));
  EXPECT_TRUE(on("b")) << "tapping the chosen one keeps it";
  // Choosing from code must obey the group as a tap does, so "b" goes off when "c" goes on.
  canvas.Find("c")->Get<Toggle>()->SetOn(true);
  EXPECT_FALSE(on("b"));
  EXPECT_EQ(canvas.Find("tabs")->Get<ToggleGroup>()->Active(), canvas.Find("c")->Get<Toggle>());
  // The second tap on "b" changed nothing and so adds no entry: true from the first tap, false
  // when "c" took over.
  EXPECT_THAT(changes, ElementsAre(true, false));
}

}  // namespace
