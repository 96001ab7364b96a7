// The captive's cell as it ships: the captive is seen inside it, between the cell's back plate and its bars.

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_part.h"
#include "engine/render/draw.h"
#include "engine/scene/templates.h"
#include "game/core/game_fixture.h"

namespace {

class CellExit : public GameTest {
 protected:
  CellExit() {
    EXPECT_EQ(MountPackedContent(), "");
    cell = &Make(R"({"template": "exit-cell"})");
    RunFrames(2);
  }
  ~CellExit() override {
    if (cell) cell->DestroyNow();
  }

  Ref<Object> cell;
};

// The back plate is opaque: a captive sorted under the cell's own rig is hidden behind it. The bars are left to a
// part of their own, sorted over the captive, so the captive shows through them and they still rise when it opens.
TEST_F(CellExit, TheCaptiveIsDrawnOverTheBackPlateAndUnderTheBars) {
  Object* captive = cell->Find("captive");
  Object* door = cell->Find("door");
  Object* bars = cell->Find("door/bars");
  ASSERT_TRUE(captive && door && bars);
  auto* captiveSkeleton = captive->Get<SkeletonAnimation>();
  auto* doorSkeleton = door->Get<SkeletonAnimation>();
  auto* barsPart = bars->Get<SkeletonPart>();
  ASSERT_TRUE(captiveSkeleton && doorSkeleton && barsPart);

  EXPECT_EQ(captiveSkeleton->sortingLayer.index, doorSkeleton->sortingLayer.index);
  EXPECT_EQ(barsPart->sortingLayer.index, doorSkeleton->sortingLayer.index);
  EXPECT_LT(doorSkeleton->order, captiveSkeleton->order);
  EXPECT_LT(captiveSkeleton->order, barsPart->order);

  // The cell's rig draws its back plate alone and the part draws the bars, so no bar is drawn under the captive.
  DrawList whole;
  doorSkeleton->Draw(whole);
  DrawList front;
  barsPart->Draw(front);
  EXPECT_FALSE(whole.Vertices().empty()) << "the back plate";
  EXPECT_FALSE(front.Vertices().empty()) << "the bars";
  DrawList captiveOnly;
  captiveSkeleton->Draw(captiveOnly);
  EXPECT_FALSE(captiveOnly.Vertices().empty()) << "the captive has a skin to draw";
}

}  // namespace
