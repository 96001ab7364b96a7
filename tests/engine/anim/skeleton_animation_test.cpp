/*
 * Builds objects with a SkeletonAnimation from inline JSON, runs the simulated clock and checks
 * the pose, attachments, events and errors that result. The fixture registers the shared test rig
 * as content before any test body runs, since the "test" rig named in the fields has to be found
 * by then. Spawn puts the object at x 10, so a world position that left out the object's own place
 * would show.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/anim/skeleton_ghost.h"
#include "engine/core/content.h"
#include "rig_fixture.h"

namespace {

class Skeletons : public testing::Test {
 protected:
  Skeletons() { Content::Add("rig/test", std::string(kTestRig)); }

  SkeletonAnimation& Spawn(std::string_view fields = R"("rig": "test")") {
    Object& object = Make(R"({"position": [10, 0], "SkeletonAnimation": {)" + std::string(fields) + "}}");
    return *object.Get<SkeletonAnimation>();
  }
};

TEST_F(Skeletons, PlaysFromDataAndGoesOnWhileHidden) {
  SkeletonAnimation& robot = Spawn(R"("rig": "test", "clip": "wave", "visible": false)");
  TrackLog log(robot.Tracks());
  // One pass of "wave" lasts 0.5 seconds, so 1.1 seconds hold two whole passes and the start of a
  // third: two completions but three begins.
  RunSeconds(1.1f);
  EXPECT_EQ(log.Count("complete wave"), 2);
  EXPECT_EQ(log.Count("event wave begin"), 3);
}

TEST_F(Skeletons, CombinedSkinsPickEachSlotsAttachment) {
  SkeletonAnimation& robot = Spawn();
  Skeleton& skeleton = *robot.GetSkeleton();
  const int body = robot.FindSlot("body");
  const int gun = robot.FindSlot("gun");
  EXPECT_EQ(skeleton.FindAttachment(body, "body")->sprite, "test/body");
  EXPECT_EQ(skeleton.FindAttachment(gun, "gun"), nullptr);

  robot.SetSkins({"body_3", "gun_7"});
  EXPECT_EQ(skeleton.FindAttachment(body, "body")->sprite, "test/body_3");
  EXPECT_EQ(skeleton.FindAttachment(gun, "gun")->sprite, "test/gun_7");

  const CapturedLog captured;
  // SetSkins replaces the whole set. The unknown name is logged, and with "body_3" no longer
  // chosen the body falls back to its default attachment.
  robot.SetSkins({"gun_9"});
  EXPECT_THAT(captured.errors, testing::ElementsAre(testing::HasSubstr("no skin \"gun_9\"")));
  EXPECT_EQ(skeleton.FindAttachment(body, "body")->sprite, "test/body");
}

TEST_F(Skeletons, ABoneWrittenByCodeKeepsItsValueOverTheClips) {
  SkeletonAnimation& robot = Spawn(R"("rig": "test", "clip": "wave", "scale": [-2, 2])");
  const SkeletonBone crosshair = robot.FindBone("crosshair");
  const SkeletonBone arm = robot.FindBone("arm");
  crosshair.SetLocalPosition({3, 1});
  arm.SetLocalRotation(-30);
  RunSeconds(0.3f);
  EXPECT_THAT(crosshair.LocalPosition(), IsNear({3, 1}));
  EXPECT_FLOAT_EQ(arm.LocalRotation(), -30);
  // Mirrored by the facing and doubled by the scale, from the object at x 10.
  EXPECT_THAT(crosshair.WorldPosition(), IsNear({4, 2}));
  // The reverse of the mapping above: (8 - 10) / -2 = 1 and 4 / 2 = 2.
  EXPECT_THAT(crosshair.ParentPoint({8, 4}), IsNear({1, 2}));

  arm.Release();
  RunSeconds(0.1f);
  EXPECT_GT(arm.LocalRotation(), 0);  // back with the clip
}

TEST_F(Skeletons, BonesAndBoxesFollowThePoseInTheWorld) {
  SkeletonAnimation& robot = Spawn(R"("rig": "test", "clip": "hit", "loop": false, "scale": [-1, 1])");
  RunSeconds(0.5f);
  // The finished clip holds the body at height 0.8. The arm sits (0.5, 0.5) from it, so 1.3 high,
  // and the mirroring turns x 10.5 into 9.5.
  EXPECT_THAT(robot.FindBone("arm").WorldPosition(), IsNear({9.5f, 1.3f}));
  const std::vector<Vec2> box = robot.BoundingBox("hurt");
  ASSERT_EQ(box.size(), 4u);
  EXPECT_THAT(box[0], IsNear({10.5f, 0.8f}));
  EXPECT_THAT(box[2], IsNear({9.5f, 1.8f}));
}

TEST_F(Skeletons, UnknownNamesAreErrorsAndGiveDeadHandles) {
  SkeletonAnimation& robot = Spawn();
  const CapturedLog captured;
  EXPECT_EQ(robot.SetAnimation(0, "dance", true), nullptr);
  // "idle" is a clip of the rig, so here it is the track number that is refused.
  EXPECT_EQ(robot.SetAnimation(3, "idle", true), nullptr);
  EXPECT_FALSE(robot.FindBone("tail"));
  EXPECT_TRUE(robot.BoundingBox("head").empty());
  EXPECT_EQ(captured.errors.size(), 4u);
}

TEST_F(Skeletons, VerifyingNamesTheMissingSkinAndClip) {
  // Capturing starts before Spawn, so errors logged while building from the bad names land here,
  // apart from what Verify puts in problems.
  const CapturedLog captured;
  SkeletonAnimation& robot = Spawn(R"("rig": "test", "skins": ["gun_9"], "clip": "dance")");
  std::vector<std::string> problems;
  FieldReader report("robot", nullptr, &problems);
  robot.Verify(report);
  EXPECT_THAT(problems,
              testing::ElementsAre(testing::HasSubstr("no skin \"gun_9\""), testing::HasSubstr("no clip \"dance\"")));
}

TEST_F(Skeletons, AnAfterImageLeavesCopiesThatFadeOut) {
  Object& object =
      Make(R"({"SkeletonAnimation": {"rig": "test"}, "SkeletonGhost": {"interval": 0.1, "lifetime": 0.3}})");
  SkeletonGhost& ghost = *object.Get<SkeletonGhost>();
  ghost.SetOn(true);
  RunSeconds(0.5f);
  // With a copy every 0.1 seconds living for 0.3, about three are alive at once; asking for two
  // leaves room for frame rounding.
  EXPECT_GE(ghost.CopyCount(), 2u);
  ghost.SetOn(false);
  RunSeconds(0.4f);
  EXPECT_EQ(ghost.CopyCount(), 0u);
}

}  // namespace
