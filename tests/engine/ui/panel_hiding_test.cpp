#include <fmt/core.h>

#include "engine/render/test_atlas.h"
#include "engine/ui/image.h"

namespace {

TEST_F(DrawTest, AnOpaquePanelsMiddleIsCutFromTheShadeBehindItAndNoMore) {
  MakeCamera();  // view x 0 to 8, y 0 to 6
  struct Case {
    const char* what;
    const char* sprite;
    const char* color;
    bool cuts;
  };
  const Case cases[] = {
      {"an opaque middle", "panel", "#ffffff", true},
      {"a middle not known to be opaque", "frame", "#ffffff", false},
      {"an opaque middle tinted see-through", "panel", "#ffffff80", false},
  };
  for (const Case& c : cases) {
    Object& canvas = Make(fmt::format(R"({{"Canvas": {{}}, "children": {{
      "shade": {{"Rect": {{"anchors": [0, 0, 1, 1], "size": [0, 0]}}, "Image": {{"color": "#1d1a2ed9"}}}},
      "panel": {{"Rect": {{"size": [1000, 600]}}, "Image": {{"sprite": "{}", "type": "Sliced", "color": "{}"}}}}}}}})",
                                      c.sprite, c.color));
    RunFrames();
    Renderer::DrawFrame();
    Object& panel = *canvas.Find("panel");
    const Bounds local = panel.Get<Image>()->rect().Local();
    const Bounds box = panel.World().Box(local);
    // The border is 2 sprite pixels, one canvas unit each.
    const Bounds middle = panel.World().Box({local.min + Vec2{2, 2}, local.max - Vec2{2, 2}});
    const auto area = [](const Bounds& b) { return b.Size().x * b.Size().y; };
    const float view = 8 * 6;
    // The shade over the whole view, less what the middle hides, and the panel whole.
    const float filled = view - (c.cuts ? area(middle) : 0) + area(box);
    EXPECT_NEAR(Renderer::Stats().overdraw, filled / view, 1e-3f) << c.what;
    canvas.DestroyNow();
  }
}

}  // namespace
