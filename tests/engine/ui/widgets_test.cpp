/*
 * Builds small canvases from JSON and drives the text input, the cover and the image through the
 * calls the game would use. Taps go in as window points and take effect in the frames the fixture
 * runs; the checks then read the widgets' state, the hit test or the batches of a draw list. Focus
 * carries over from one step to the next in the typing test, so its order counts. The draw list
 * tests need no graphics device, as they look only at recorded batches or just have the drawing
 * run through.
 */
#include "engine/ui/cover.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_fixture.h"

namespace {

using testing::ElementsAre;

TEST_F(UiTest, TextInputTakesTypingWhileFocused) {
  Object& canvas = MakeCanvas(R"({"name": {"Rect": {"size": [400, 80]}, "Image": {},
    "TextInput": {"label": "name/text", "hint": "name/hint", "characterLimit": 5},
    "children": {"text": {"Rect": {}, "Label": {}}, "hint": {"Rect": {}}}},
    "elsewhere": {"Rect": {"anchored": [0, 300]}, "Image": {}}})");
  TextInput& input = *canvas.Find("name")->Get<TextInput>();
  std::vector<std::string> submitted;
  input.submittedEvent.Subscribe(&input, [&](const std::string& text) { submitted.push_back(text); });
  // Nothing has the focus yet, so this text must not reach the field.
  TextInput::Type("ignored");
  EXPECT_EQ(input.Text(), "");

  Tap(ScreenAt(canvas, {0, 0}));
  EXPECT_TRUE(input.IsFocused());
  TextInput::Type("Zoë");
  EXPECT_FALSE(canvas.Find("name/hint")->IsActiveSelf());
  // "Zoë" is three characters in four bytes. The limit of 5 leaves room for two more, so "Brass"
  // is cut to "Br".
  TextInput::Type("Brass");
  EXPECT_EQ(input.Text(), "ZoëBr") << "the limit counts characters, not bytes";
  // Three erasures take "r", "B" and "ë" from "ZoëBr". The two bytes of "ë" must go in one step,
  // or half a character would stay behind "Zo".
  TextInput::Erase();
  TextInput::Erase();
  TextInput::Erase();
  EXPECT_EQ(canvas.Find("name/text")->Get<Label>()->text, "Zo");
  TextInput::Submit();
  EXPECT_THAT(submitted, ElementsAre("Zo"));
  EXPECT_FALSE(input.IsFocused());

  // Submitting gave up the focus, so the field is tapped again first; otherwise the last check
  // would hold without the second tap doing anything. The point 300 up is well outside the field,
  // which reaches only 40 from its centre.
  Tap(ScreenAt(canvas, {0, 0}));
  Tap(ScreenAt(canvas, {0, 300}));
  EXPECT_FALSE(input.IsFocused()) << "a tap elsewhere takes the keyboard away";
}

TEST_F(UiTest, CoverLetsPointersThroughItsHoleOnly) {
  Object& canvas = MakeCanvas(R"({
    "play": {"Rect": {"anchored": [300, 0], "size": [200, 200]}, "Image": {}},
    "cover": {"Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "Cover": {"radius": 120}}})");
  Cover& cover = *canvas.Find("cover")->Get<Cover>();
  cover.SetHole(canvas.Find("play")->Position());
  // Gives the name of the element hit at a canvas point, or an empty one when nothing is hit.
  const auto at = [&](Vec2 point) {
    Graphic* hit = Ui::HitTest(ScreenAt(canvas, point));
    return hit ? hit->object().Name() : "";
  };
  EXPECT_EQ(at({300, 0}), "play");
  // This point is 90 right of and 90 above the hole's centre, about 127 away: beyond the radius of
  // 120, yet inside the button, which reaches 100 each way.
  EXPECT_EQ(at({390, 90}), "cover") << "the button's corner lies outside the hole";
  EXPECT_EQ(at({-300, 0}), "cover");
  // A radius of zero closes the hole, so even its centre now hits the cover.
  cover.radius = 0;
  EXPECT_EQ(at({300, 0}), "cover");
  DrawList list;
  cover.Draw(list);
}

TEST_F(UiTest, AnOpaqueCoverLeavesWhatIsDrawnBeforeItOnlyTheBoxOfItsHole) {
  struct Case {
    const char* what;
    std::string cover;
    /// Whether what is drawn before it is left only the hole's box, else the whole view.
    bool hides;
  };
  const std::string whole = R"("Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]})";
  // The first case meets both conditions for hiding, an opaque colour and a full stretch over the
  // view. Each of the others breaks one of them, so the batch behind must stay wholly visible.
  const Case cases[] = {
      {"an opaque iris over the view", whole + R"(, "Cover": {"color": "#1d1a2e", "radius": 120})", true},
      {"a see-through shade", whole + R"(, "Cover": {"radius": 120})", false},
      {"a cover short of the view", R"("Rect": {"size": [1600, 900]}, "Cover": {"color": "#1d1a2e", "radius": 120})",
       false},
  };
  for (const Case& c : cases) {
    Object& canvas = MakeCanvas(R"({"cover": {)" + c.cover + "}}");
    Cover& cover = *canvas.Find("cover")->Get<Cover>();
    // Off the centre by different amounts on each axis, so that swapped or mirrored coordinates
    // would show.
    cover.hole = {300, -100};
    DrawList list;
    const Bounds view = Camera::Main()->View();
    list.SetView(view);
    // A glow over the whole view, drawn before the cover in a batch of its own.
    const Vertex behind[] = {{view.min, kWhite, {}},
                             {{view.max.x, view.min.y}, kWhite, {}},
                             {view.max, kWhite, {}},
                             {{view.min.x, view.max.y}, kWhite, {}}};
    // Additive blending keeps the glow out of the cover's batch, so index 0 below means the glow
    // alone. The count of two batches is asserted before that index is used.
    list.Triangles(nullptr, behind, std::vector<int>{0, 1, 2, 0, 2, 3}, Blend::Additive);
    cover.Draw(list);
    ASSERT_EQ(list.Batches().size(), 2u) << c.what;
    // The box is twice the radius of 120 on a side: x from 180 to 420 and y from -220 to 20 on the
    // canvas, then turned into world units to compare with the open view.
    const Bounds hole = canvas.World().Box(Bounds::Around(cover.hole, {240, 240}));
    const Bounds open = list.OpenView(0);
    if (c.hides) {
      EXPECT_NEAR(open.min.x, hole.min.x, 1e-4f) << c.what;
      EXPECT_NEAR(open.min.y, hole.min.y, 1e-4f) << c.what;
      EXPECT_NEAR(open.max.x, hole.max.x, 1e-4f) << c.what;
      EXPECT_NEAR(open.max.y, hole.max.y, 1e-4f) << c.what;
    } else {
      EXPECT_EQ(open, view) << c.what;
    }
    // Nothing is drawn after the last batch, so nothing may narrow its view.
    EXPECT_EQ(list.OpenView(static_cast<int>(list.Batches().size()) - 1), view) << c.what << ": the cover is whole";
    // Removed at once so that the next case starts without this canvas.
    canvas.DestroyNow();
  }
}

TEST_F(UiTest, ImagesTakeTheirSpritesNativeSizeAndGreyVersion) {
  Sprite grey{.name = "lock-grey", .pixels = {120, 80}};
  Sprite lock{.name = "lock", .pixels = {120, 80}, .grey = &grey};
  Object& canvas = MakeCanvas(R"({"icon": {"Rect": {}, "Image": {"type": "Filled", "fillMethod": "Radial"}}})");
  Image& icon = *canvas.Find("icon")->Get<Image>();
  // The true asks for the native size, so the rect must become the sprite's 120 by 80 pixels.
  icon.SetSprite(&lock, true);
  EXPECT_THAT(icon.rect().Size(), IsNear({120, 80}));
  EXPECT_EQ(icon.ShownSprite(), &lock);
  icon.grey = true;
  EXPECT_EQ(icon.ShownSprite(), &grey);
  DrawList list;
  // Partial radial fills and the full one; the drawing only has to run through, as its output is
  // not checked.
  for (const float amount : {0.1f, 0.5f, 0.9f, 1.0f}) {
    icon.fillAmount = amount;
    icon.Draw(list);
  }
}

}  // namespace
