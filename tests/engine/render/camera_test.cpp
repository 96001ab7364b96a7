/*
 * Checks how cameras map window pixels to world units and back, and which of several cameras is
 * the main one. The parameterised test sets a window's size, makes a camera and compares its
 * viewport, view and converted points with the table of shapes, which holds windows within and
 * beyond the limits of 4:3 and 21:9.
 */
#include "test_atlas.h"

namespace {

struct Shape {
  Vec2 window;
  Vec2 shownPixels;  // the part of the window that shows the world
};

class CameraShapes : public DrawTest, public testing::WithParamInterface<Shape> {};

TEST_P(CameraShapes, MapsTheWindowToTheViewAndBack) {
  const Shape shape = GetParam();
  Screen::SetSize(shape.window);
  Camera& camera = *Make(R"({"position": [10, 5], "Camera": {"height": 14}})").Get<Camera>();

  const Bounds port = Camera::Viewport();
  EXPECT_THAT(port.Size(), IsNear(shape.shownPixels));
  EXPECT_THAT(port.Center(), IsNear(shape.window / 2));
  const Bounds view = camera.View();
  // The height is fixed and the width follows the shown part: 2100 by 900 pixels give 14 * 2100 /
  // 900, about 32.67 units.
  EXPECT_THAT(view.Size(), IsNear({14 * shape.shownPixels.x / shape.shownPixels.y, 14}));
  EXPECT_THAT(view.Center(), IsNear({10, 5}));

  // The shown part's top left corner is the view's top left; y runs the other way.
  EXPECT_THAT(camera.WorldToScreen({view.min.x, view.max.y}), IsNear(port.min));
  EXPECT_THAT(camera.WorldToScreen({view.max.x, view.min.y}), IsNear(port.max, 1e-2f));
  EXPECT_THAT(camera.ScreenToWorld(shape.window / 2), IsNear({10, 5}));
  const Vec2 point{12.5f, 1.25f};
  EXPECT_THAT(camera.ScreenToWorld(camera.WorldToScreen(point)), IsNear(point));
}

// At 900 pixels high, 21:9 is 2100 wide; at 900 wide, 4:3 is 675 high.
INSTANTIATE_TEST_SUITE_P(Aspects, CameraShapes,
                         testing::Values(Shape{{800, 600}, {800, 600}},      // 4:3
                                         Shape{{1280, 720}, {1280, 720}},    // 16:9
                                         Shape{{2520, 1080}, {2520, 1080}},  // 21:9
                                         Shape{{3200, 900}, {2100, 900}},    // wider than 21:9: bars at the sides
                                         Shape{{900, 900}, {900, 675}}));    // narrower than 4:3: bars above and below

TEST_F(DrawTest, TheNewestAwakeCameraDrawsAndHighDpiMapsPointsToPixels) {
  Camera& first = MakeCamera();
  Object& second = Make(R"({"Camera": {}})");
  EXPECT_EQ(Camera::Main(), second.Get<Camera>());
  second.SetActive(false);
  EXPECT_EQ(Camera::Main(), &first);

  Screen::SetSize({2560, 1440});
  Screen::SetLogicalSize({1280, 720});
  // Two pixels to a point, so (640, 360) is the window's middle and maps to the camera's centre
  // below.
  EXPECT_THAT(Screen::FromLogical({640, 360}), IsNear({1280, 720}));
  first.SetCenter({1, 2});
  first.SetHeight(10);
  EXPECT_THAT(first.ScreenToWorld(Screen::FromLogical({640, 360})), IsNear({1, 2}));
  EXPECT_FLOAT_EQ(first.View().Size().y, 10);
}

}  // namespace
