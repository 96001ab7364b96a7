/*
 * Checks ParseRig from both sides: the shared test rig must come out with its parts and values,
 * and each of a list of faulty texts must give no rig and a problem that names file, line and
 * reason.
 */
#include "rig_fixture.h"

namespace {

TEST(RigParser, ReadsEveryPartOfARig) {
  const std::shared_ptr<const RigData> rig = TestRig();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->bones.size(), 4u);
  EXPECT_EQ(rig->bones[rig->FindBone("arm")].parent, rig->FindBone("body"));
  EXPECT_THAT(rig->bones[rig->FindBone("arm")].position, IsNear({0.5f, 0.5f}));
  // Slots keep the order of the text, so index 1 is the second one, "gun".
  EXPECT_EQ(rig->slots[1].attachment, "gun");
  EXPECT_EQ(rig->FindBox("hurt")->points.size(), 4u);
  EXPECT_EQ(rig->FindSkin("gun_7")->attachments[0].position, (Vec2{0.2f, 0}));
  EXPECT_EQ(rig->FindClip("point")->length, 0);  // its last key
  const RigClip& wave = *rig->FindClip("wave");
  EXPECT_EQ(wave.length, 0.5f);
  ASSERT_EQ(wave.events.size(), 3u);
  // Events keep their order too: index 1 is the one at 0.25, the only one with values.
  EXPECT_EQ(wave.events[1].intValue, 2);
  EXPECT_EQ(wave.events[1].floatValue, 0.5f);
  EXPECT_EQ(wave.events[1].text, "hi");
  // The key written as "0.5=10/smooth".
  EXPECT_EQ(rig->FindClip("idle")->timelines[0].keys[1].curve, RigCurve::Smooth);
  EXPECT_TRUE(rig->HasEvent("done"));
}

TEST(RigParser, NamesTheLineAndTheReasonOfEachProblem) {
  const struct {
    std::string_view text;
    std::string_view problem;
  } kCases[] = {
      {"bone a\nbone b parent=c", "bad.rig:2: no bone \"c\" above this line"},
      {"bone a\nbone a", "bad.rig:2: a second bone \"a\""},
      {"bone a at=1;2", "bad.rig:1: at \"1;2\" is not x,y"},
      {"bone a size=2", "bad.rig:1: unknown setting \"size=2\""},
      {"joint a", "bad.rig:1: \"joint\" is not bone, slot, box, skin or clip"},
      {"bone a\nslot s", "bad.rig:2: slot \"s\" needs bone="},
      {"bone a\nbox b bone=a 0,0 1,1", "bad.rig:2: box \"b\" needs at least three points"},
      {"bone a\nskin x\n  hat hat", "bad.rig:3: no slot \"hat\" above this line"},
      {"bone a\nclip c\n  rotate a 0=1 0=2", "bad.rig:3: key \"0=2\" is not later than the one before"},
      {"bone a\nclip c\n  rotate a 0=x", "bad.rig:3: key \"0=x\" has a value of the wrong kind"},
      {"bone a\nclip c\n  rotate a 0=1/bouncy", "bad.rig:3: curve \"bouncy\" is not smooth or step"},
      {"bone a\nclip c\n  spin a 0=1", "bad.rig:3: \"spin\" is not rotate"},
      {"bone a\nclip c length=1\n  event 2 late", "bad.rig:2: clip \"c\" has keys or events after its length"},
      {"bone a\nclip c\n  event 0 shot int=1.5", "bad.rig:3: int \"1.5\" is not a number"},
  };
  for (const auto& [text, problem] : kCases) {
    std::vector<std::string> problems;
    EXPECT_EQ(ParseRig(text, "bad.rig", problems), nullptr) << text;
    // Compares a part of the message only and allows other problems beside it. The text is printed
    // on failure to tell which case it was.
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(problem))) << text;
  }
}

}  // namespace
