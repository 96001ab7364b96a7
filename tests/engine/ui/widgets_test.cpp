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
  TextInput::Type("ignored");
  EXPECT_EQ(input.Text(), "");

  Tap(ScreenAt(canvas, {0, 0}));
  EXPECT_TRUE(input.IsFocused());
  TextInput::Type("Zoë");
  EXPECT_FALSE(canvas.Find("name/hint")->IsActiveSelf());
  TextInput::Type("Brass");
  EXPECT_EQ(input.Text(), "ZoëBr") << "the limit counts characters, not bytes";
  TextInput::Erase();
  TextInput::Erase();
  TextInput::Erase();
  EXPECT_EQ(canvas.Find("name/text")->Get<Label>()->text, "Zo");
  TextInput::Submit();
  EXPECT_THAT(submitted, ElementsAre("Zo"));
  EXPECT_FALSE(input.IsFocused());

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
  const auto at = [&](Vec2 point) {
    Graphic* hit = Ui::HitTest(ScreenAt(canvas, point));
    return hit ? hit->object().Name() : "";
  };
  EXPECT_EQ(at({300, 0}), "play");
  EXPECT_EQ(at({390, 90}), "cover") << "the button's corner lies outside the hole";
  EXPECT_EQ(at({-300, 0}), "cover");
  cover.radius = 0;
  EXPECT_EQ(at({300, 0}), "cover");
  DrawList list;
  cover.Draw(list);
}

TEST_F(UiTest, ImagesTakeTheirSpritesNativeSizeAndGreyVersion) {
  Sprite grey{.name = "lock-grey", .pixels = {120, 80}};
  Sprite lock{.name = "lock", .pixels = {120, 80}, .grey = &grey};
  Object& canvas = MakeCanvas(R"({"icon": {"Rect": {}, "Image": {"type": "Filled", "fillMethod": "Radial"}}})");
  Image& icon = *canvas.Find("icon")->Get<Image>();
  icon.SetSprite(&lock, true);
  EXPECT_THAT(icon.rect().Size(), IsNear({120, 80}));
  EXPECT_EQ(icon.ShownSprite(), &lock);
  icon.grey = true;
  EXPECT_EQ(icon.ShownSprite(), &grey);
  DrawList list;
  for (const float amount : {0.1f, 0.5f, 0.9f, 1.0f}) {
    icon.fillAmount = amount;
    icon.Draw(list);
  }
}

}  // namespace
