/*
 * Drives an Animator of two layers through its parameters and checks the states it enters, the
 * clips on the skeleton's tracks and the errors it logs. The fixture mounts the shared rig, makes
 * an object from kHero and records each state entered as its layer and name. The tests set
 * parameters, run frames or seconds and then look at the outcome. The last test does without the
 * fixture and reads a faulty definition.
 */
#include "engine/anim/animator.h"

#include "engine/core/content.h"
#include "rig_fixture.h"

namespace {

// The base layer plays on track 0 and the fire layer on track 1. The two SpeedX conditions meet at
// 0.1 without overlapping, so idle and run cannot flip back and forth at one speed. "hit" can
// start from any state and ends with its clip.
constexpr std::string_view kHero = R"({
  "SkeletonAnimation": {"rig": "test"},
  "Animator": {
    "parameters": {"SpeedX": 0, "IsFire": false, "Hit": "trigger", "Weapon": {"int": 1}},
    "layers": [
      {"name": "base", "start": "idle",
       "states": {"idle": {"clip": "idle"}, "run": {"clip": "wave"}, "hit": {"clip": "hit", "loop": false},
                  "chosen": {}},
       "transitions": [
         {"from": "idle", "to": "run", "when": ["SpeedX > 0.1"]},
         {"from": "run", "to": "idle", "when": ["SpeedX <= 0.1"], "mix": 0.2},
         {"from": "*", "to": "hit", "when": ["Hit"]},
         {"from": "hit", "to": "idle", "atEnd": true},
         {"from": "idle", "to": "chosen", "when": ["Weapon == 7"]}
       ]},
      {"name": "fire", "start": "off",
       "states": {"off": {"empty": 0.1}, "fire": {"clip": "point"}},
       "transitions": [
         {"from": "off", "to": "fire", "when": ["IsFire"]},
         {"from": "fire", "to": "off", "when": ["!IsFire"]}
       ]}
    ]
  }
})";

class Animators : public testing::Test {
 protected:
  Animators() {
    // Subscribed before the first frame runs, so the start states are recorded as well.
    animator.onStateEntered.Subscribe(&animator, [this](const AnimatorState& state, int layer) {
      entered.push_back(std::to_string(layer) + " " + state.name);
    });
  }
  // The body of a destructor runs before the members go, so `entered` still exists while the hero
  // is destroyed.
  ~Animators() override { hero.DestroyNow(); }

  std::string_view State(int layer = 0) const { return animator.CurrentState(layer)->name; }
  std::string_view Playing(int track) const {
    const TrackEntry* entry = skeleton.Current(track);
    return entry ? entry->Name() : "";
  }

  // Members are set up in the order they are declared, so this must stay above `hero`: the rig has
  // to be mounted before an object that names it is made. The comma expression turns the call into
  // an initializer.
  const bool mounted = (Content::Add("rig/test", std::string(kTestRig)), true);
  Object& hero = Make(kHero);
  Animator& animator = *hero.Get<Animator>();
  SkeletonAnimation& skeleton = *hero.Get<SkeletonAnimation>();
  std::vector<std::string> entered;
};

TEST_F(Animators, ConditionsMoveEachLayerAndItsTrack) {
  RunFrames();
  EXPECT_THAT(entered, testing::ElementsAre("0 idle", "1 off"));
  animator.SetFloat("SpeedX", 3);
  animator.SetBool("IsFire", true);
  RunFrames();
  EXPECT_EQ(State(), "run");
  EXPECT_EQ(Playing(0), "wave");
  EXPECT_EQ(Playing(1), "point");
  EXPECT_FLOAT_EQ(animator.GetFloat("SpeedX"), 3);
  EXPECT_TRUE(animator.GetBool("IsFire"));

  animator.SetFloat("SpeedX", 0);
  animator.SetBool("IsFire", false);
  RunFrames();
  EXPECT_EQ(State(), "idle");
  // The mix comes from the transition from run to idle, not from either state.
  EXPECT_FLOAT_EQ(skeleton.Current(0)->mixDuration, 0.2f);
  EXPECT_EQ(State(1), "off");
  // Longer than the 0.1 second fade of the "off" state.
  RunSeconds(0.2f);
  EXPECT_EQ(Playing(1), "");  // faded out
}

TEST_F(Animators, ATriggerStaysSetUntilATransitionTakesIt) {
  RunFrames();
  animator.SetTrigger("Hit");
  EXPECT_TRUE(animator.GetTrigger("Hit"));
  RunFrames();
  EXPECT_EQ(State(), "hit");
  EXPECT_FALSE(animator.GetTrigger("Hit"));
  // The "hit" clip lasts 0.2 seconds: after 0.1 it is still playing, and after 0.3 in all the
  // transition at its end has led back to idle.
  RunSeconds(0.1f);
  EXPECT_EQ(State(), "hit");  // "hit" plays to its end
  RunSeconds(0.2f);
  EXPECT_EQ(State(), "idle");

  // A state left alone by the transitions keeps the trigger for later.
  animator.SetInt("Weapon", 7);
  RunFrames();
  EXPECT_EQ(State(), "chosen");
  EXPECT_EQ(Playing(0), "idle");  // a state without a clip leaves the track to its listeners
  animator.Play("chosen");
  // Unlike a trigger, an int is not used up by the transition it allowed.
  EXPECT_EQ(animator.GetInt("Weapon"), 7);
  EXPECT_EQ(entered.back(), "0 chosen");
}

TEST_F(Animators, UnknownParametersAndKindsAreErrors) {
  const CapturedLog captured;
  animator.SetFloat("Speed", 1);
  animator.SetBool("SpeedX", true);
  EXPECT_FALSE(animator.GetTrigger("IsFire"));
  animator.Play("fly");
  // One error for each call: an unknown name, a bool set on a float, a trigger read from a bool
  // and an unknown state.
  EXPECT_EQ(captured.errors.size(), 4u);
}

TEST(AnimatorData, BadDefinitionsAreReportedByField) {
  Content::Add("rig/test", std::string(kTestRig));
  const CapturedLog captured;
  Make(R"({"SkeletonAnimation": {"rig": "test"}, "Animator": {
    "parameters": {"Speed": 0, "Odd": [1]},
    "layers": [{"start": "nowhere", "states": {"a": {"clip": "idle", "speed": 2}},
                "transitions": [{"from": "a", "to": "b"}, {"from": "a", "to": "a", "when": ["Speed", "Gone", "!Speed > 1"]}]}]}})");
  // All seven faults of the one definition must be reported, so reading has to go on after the
  // first. The matcher ignores their order but allows no further error.
  EXPECT_THAT(captured.errors,
              testing::UnorderedElementsAre(
                  testing::HasSubstr("parameters.Odd"), testing::HasSubstr("unknown setting \"speed\""),
                  testing::HasSubstr("start is not one of its states"), testing::HasSubstr("no state \"b\""),
                  testing::HasSubstr("\"Speed\" does not suit a float"), testing::HasSubstr("\"Gone\" names no"),
                  testing::HasSubstr("\"!Speed > 1\"")));
}

}  // namespace
