#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_part.h"
#include "engine/core/content.h"
#include "rig_fixture.h"

namespace {

// Sizes only, as a rig sees its sprites without a window: every part 77 pixels (one unit) square, pivot at the
// bottom middle, and a white version of the body.
constexpr std::string_view kAtlas = R"({"image": "atlas/rig-test.png", "width": 256, "height": 256, "sprites": {
  "test/body": {"rect": [0, 0, 77, 77], "pivot": [0.5, 0], "silhouette": "test/body-white"},
  "test/body-white": {"rect": [77, 0, 77, 77], "pivot": [0.5, 0]},
  "test/gun_7": {"rect": [0, 77, 77, 77], "pivot": [0.5, 0]}}})";

class SkeletonDrawing : public testing::Test {
 protected:
  SkeletonDrawing() {
    Content::Add("rig/test", std::string(kTestRig));
    Content::Add("atlas/rig-test", std::string(kAtlas));
    Sprites::Refresh();
  }

  /// The four corners of each picture, as drawn.
  std::vector<Vertex> Drawn(Drawable& drawable) {
    DrawList list;
    drawable.Draw(list);
    return list.Vertices();
  }
};

TEST_F(SkeletonDrawing, DrawsEachSlotsAttachmentMirroredTintedAndFilled) {
  Object& object = Make(R"({"position": [10, 0], "SkeletonAnimation": {"rig": "test", "skins": ["gun_7"],
                            "scale": [-1, 1], "tint": "#ff000080", "fill": 0.5}})");
  SkeletonAnimation& robot = *object.Get<SkeletonAnimation>();
  const std::vector<Vertex> drawn = Drawn(robot);
  ASSERT_EQ(drawn.size(), 12u);                        // the body, its white overdraw, the gun
  EXPECT_THAT(drawn[0].position, IsNear({10.5f, 1}));  // the body's bottom corner, mirrored
  EXPECT_EQ(drawn[0].color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(drawn[4].color, kWhite.WithAlpha(0.5f * 128 / 255.0f));
  // The gun sits 0.2 along the arm, which is at (0.5, 1.5) in the skeleton, mirrored to x 9.5.
  EXPECT_THAT(drawn[8].position, IsNear({9.3f + 0.5f, 1.5f}));

  const Bounds bounds = robot.DrawBounds();
  EXPECT_THAT(bounds.min, IsNear({8.8f, 0}));  // the object's own origin counts too
  EXPECT_THAT(bounds.max, IsNear({10.5f, 2.5f}));

  robot.visible = false;
  EXPECT_TRUE(Drawn(robot).empty());
}

TEST_F(SkeletonDrawing, APartDrawsItsSlotsApartFromTheRest) {
  Object& object = Make(R"({"SkeletonAnimation": {"rig": "test", "skins": ["gun_7"]},
                            "SkeletonPart": {"from": "gun", "order": 3}})");
  EXPECT_EQ(Drawn(*object.Get<SkeletonAnimation>()).size(), 4u);
  EXPECT_EQ(Drawn(*object.Get<SkeletonPart>()).size(), 4u);
  object.Get<SkeletonPart>()->SetEnabled(false);
  EXPECT_EQ(Drawn(*object.Get<SkeletonAnimation>()).size(), 8u);
}

}  // namespace
