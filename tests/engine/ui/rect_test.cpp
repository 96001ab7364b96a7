/*
 * Checks where rectangles end up for windows of different shapes, after a resize, inside layout
 * groups and under a camera that has moved. Positions are compared in two units: canvas units, in
 * which the data is written, and world units, which follow from the camera's view. Expected values
 * are worked out from anchors, pivots and sizes.
 */
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_fixture.h"

namespace {

// The canvas keeps the window's proportions and is at least 1920 by 1080. A 1440 by 1080 window is
// narrower than that, so the width is held at 1920 and the height becomes 1920 * 1080 / 1440 =
// 1440.
struct Shape {
  const char* name;
  Vec2 window;
  Vec2 canvas;  // the canvas size that the shape gives
};

class RectShapes : public UiTest, public testing::WithParamInterface<Shape> {};

TEST_P(RectShapes, CanvasFitsTheViewAndAnchorsFollowItsEdges) {
  Screen::SetSize(GetParam().window);
  Object& canvas = MakeCanvas(R"({
    "corner": {"Rect": {"anchors": [1, 1], "pivot": [1, 1], "size": [200, 100], "anchored": [-20, -10]}},
    "fill": {"Rect": {"anchors": [0, 0, 1, 1], "size": [-40, -40]}},
    "bar": {"Rect": {"anchors": [0, 0, 1, 0], "pivot": [0.5, 0], "size": [0, 80]}}
  })");
  const Bounds view = Camera::Main()->View();
  const float unit = view.Size().y / GetParam().canvas.y;  // world units per canvas unit

  EXPECT_THAT(canvas.Get<Canvas>()->Size(), IsNear(GetParam().canvas));
  EXPECT_NEAR(view.Size().x / unit, GetParam().canvas.x, 0.01f);
  Rect& corner = *canvas.Find("corner")->Get<Rect>();
  EXPECT_THAT(corner.WorldBounds().max, IsNear(view.max - Vec2{20, 10} * unit));
  EXPECT_THAT(corner.WorldBounds().Size(), IsNear(Vec2{200, 100} * unit));
  // Between stretched anchors the size is added to the span of the anchors, so -40 leaves the
  // canvas less 40 each way.
  EXPECT_THAT(canvas.Find("fill")->Get<Rect>()->Size(), IsNear(GetParam().canvas - Vec2{40, 40}));
  const Bounds bar = canvas.Find("bar")->Get<Rect>()->WorldBounds();
  EXPECT_THAT(bar.min, IsNear(view.min));
  EXPECT_NEAR(bar.Size().x, view.Size().x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, RectShapes,
                         testing::Values(Shape{"Narrow", {1440, 1080}, {1920, 1440}},
                                         Shape{"Standard", {1920, 1080}, {1920, 1080}},
                                         Shape{"Wide", {2520, 1080}, {2520, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ResizingTheWindowKeepsAnchoredPositionsAndObjectMovesAreKept) {
  Object& canvas = MakeCanvas(R"({"icon": {"Rect": {"anchors": [1, 0.5], "anchored": [-100, 0]}}})");
  Rect& icon = *canvas.Find("icon")->Get<Rect>();
  // Moves the object rather than its rectangle; the move must be taken over into the anchored
  // position, or the next resize would lose it.
  icon.object().SetLocalPosition(icon.object().LocalPosition() + Vec2{0, 50});
  EXPECT_THAT(icon.AnchoredPosition(), IsNear({-100, 50}));

  Screen::SetSize({2520, 1080});
  RunFrames();
  // Local positions count from the middle of the canvas, so the right edge is at 1260 and the icon
  // at 1160.
  EXPECT_THAT(icon.object().LocalPosition(), IsNear({2520 / 2.0f - 100, 50}));
  EXPECT_THAT(icon.WorldCenter(), IsNear(icon.object().Position()));
}

TEST_F(UiTest, LayoutGroupsPlaceChildrenInOrderAndFit) {
  Object& canvas = MakeCanvas(R"({
    "row": {"Rect": {"size": [0, 100]}, "LayoutGroup": {"spacing": [10, 0], "padding": [5, 0, 5, 0], "fit": true},
      "children": {"a": {"Rect": {"size": [100, 50]}}, "b": {"Rect": {"size": [50, 50]}, "active": false},
                   "c": {"Rect": {"size": [30, 50]}}}},
    "grid": {"Rect": {"size": [330, 0], "pivot": [0.5, 1]},
      "LayoutGroup": {"direction": "Grid", "cellSize": [100, 100], "spacing": [10, 10], "fit": true},
      "children": {"1": {"Rect": {}}, "2": {"Rect": {}}, "3": {"Rect": {}}, "4": {"Rect": {}}}}
  })");
  Rect& row = *canvas.Find("row")->Get<Rect>();
  // The inactive "b" takes up neither its width nor a gap, so only one spacing of 10 is counted.
  EXPECT_THAT(row.Size(), IsNear({5 + 100 + 10 + 30 + 5, 100}));
  EXPECT_NEAR(canvas.Find("row/a")->Get<Rect>()->WorldBounds().min.x, row.WorldBounds().min.x + 5 * 10 / 1080.0f,
              1e-4f);
  const auto local = [&](const char* path) { return canvas.Find(path)->LocalPosition(); };
  // From centre to centre: half of "a", the gap, then half of "c", 75 in all.
  EXPECT_NEAR(local("row/c").x - local("row/a").x, 50 + 10 + 15, 1e-3f);

  // Three cells and two gaps need 320 of the 330, and a fourth would need 430. The four children
  // thus fill two rows, 2 * 100 + 10 = 210 high.
  EXPECT_THAT(canvas.Find("grid")->Get<Rect>()->Size(), IsNear({330, 210}));
  EXPECT_THAT(local("grid/2") - local("grid/1"), IsNear({110, 0}));
  EXPECT_THAT(local("grid/4") - local("grid/1"), IsNear({0, -110}));
}

}  // namespace

namespace {

TEST_F(UiTest, DrawingFollowsACameraThatMovedLateInTheFrame) {
  Object& canvas = MakeCanvas(R"({"icon": {"Rect": {"size": [100, 100]}, "Image": {}}})");
  // No frame runs after this move, so the drawing bounds must come from the camera as it stands
  // now.
  camera->SetPosition({30, 4});
  const Graphic& icon = *canvas.Find("icon")->Get<Graphic>();
  EXPECT_THAT(icon.DrawBounds().Center(), IsNear({30, 4}));
}

}  // namespace
