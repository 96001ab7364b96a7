/*
 * Checks how ObjectBase answers damage: health, the two-layer bar, the hit reaction, and the
 * blood, numbers and kill events that a hit sets off. A test builds its target with MakeTarget,
 * calls Hurt, lets time pass with RunSeconds or RunFrames where an effect is delayed, then reads
 * the counters. The number and blood probes count in static members because the target makes those
 * objects itself and hands the test no pointer to them. Statics outlive a test, so the fixture's
 * constructor clears them before anything is built.
 */
#include "game/combat/object_base.h"

#include "engine/core/content.h"
#include "game/core/hubs/challenge_controller.h"
#include "support/harness.h"

namespace {

// The hit clip's 0.2 s matters to the reaction test, whose 0.4 s wait must outlast it.
constexpr std::string_view kRig = R"(# a target that idles and flinches
bone root
bone body parent=root at=0,1 length=0.5
clip idle length=1
  rotate body 0=0 0.5=10 1=0
clip hit length=0.2
  translate body 0=0,0 0.2=0,-0.2
)";

/// Counts what the base asks of its subclasses.
class CountingTarget : public ObjectBase {
 public:
  void Dead() override {
    ++deaths;
    ObjectBase::Dead();
  }
  // Neither speed hook calls the base, so a change of speed is counted and nothing more, while
  // Dead still runs the base's death.
  void DOSlowSpeed() override { ++slowDowns; }
  void DoResumeSpeed() override { ++resumes; }
  int deaths = 0;
  int slowDowns = 0;
  int resumes = 0;
};
REGISTER_COMPONENT(CountingTarget);

/// Writes down the numbers it is asked to show, and where it was made for them.
class NumberProbe : public DamageNumber {
 public:
  static inline std::vector<int> shown;
  static inline std::vector<Vec2> where;
  void Init(int damage, Object&) override {
    shown.push_back(damage);
    where.push_back(Position());
  }
};
REGISTER_COMPONENT(NumberProbe);

/// Counts the blood effects made.
class BloodProbe : public Component {
 public:
  static inline int made = 0;
  void OnCreate() override { ++made; }
};
REGISTER_COMPONENT(BloodProbe);

class ObjectBaseTest : public testing::Test {
 protected:
  ObjectBaseTest() {
    // MakeTarget's SkeletonAnimation asks for this rig as "base-test", without the "rig/" prefix,
    // so the two names must change together.
    Content::Add("rig/base-test", std::string(kRig));
    NumberProbe::shown.clear();
    NumberProbe::where.clear();
    BloodProbe::made = 0;
    ChallengeController::onBoostHealOnKillEvent.Subscribe(&m_listener, [this] { ++m_heals; });
    ChallengeController::onUpdateMonstersEvent.Subscribe(&m_listener, [this](int) { ++m_waves; });
  }
  ~ObjectBaseTest() override {
    for (Object* made : m_made) made->DestroyNow();
  }

  // Doubled braces come out of the format as single ones; the three bare pairs take the scale, the
  // health and the healthProgress entry. With `bar` false only that entry goes: the bar's objects
  // are still built, but the target is not pointed at them. m_made is replaced, not extended, so a
  // test that calls this twice must destroy the first set itself.
  CountingTarget& MakeTarget(int health, bool bar = true, std::string_view scale = "[1, 1]") {
    Object& number = Make(R"({"active": false, "position": [0, 2], "NumberProbe": {}})");
    Object& blood = Make(R"({"active": false, "BloodProbe": {}})");
    Object& target = Make(fmt::format(R"({{
      "scale": {}, "CountingTarget": {{"health": {}, "center": "center", "spine": "body", {} "ignoreHit": false}},
      "children": {{
        "center": {{"position": [0, 1]}},
        "body": {{"SkeletonAnimation": {{"rig": "base-test", "clip": "idle", "loop": true}}, "HurtFlashEffect": {{"m_spine": "."}}}},
        "bar": {{"active": false, "children": {{
          "hp": {{"SpriteRenderer": {{"drawMode": "Sliced", "size": [0.78125, 0.1]}}}},
          "hp-progress-white": {{"SpriteRenderer": {{"drawMode": "Sliced", "size": [0.78125, 0.1]}}}}
        }}}}
      }}}})",
                                      scale, health, bar ? R"("healthProgress": "bar/hp",)" : ""));
    m_made = {&number, &blood, &target};
    auto& base = *target.Get<CountingTarget>();
    base.m_effectBlood = &blood;
    base.m_effectDamage = &number;
    return base;
  }

  // The bars shrink by sprite width, with 0.78125 as full: 75 of 100 health gives 0.78125 * 0.75 =
  // 0.5859375.
  static float Red(ObjectBase& target) { return target.object().Find("bar/hp")->Get<SpriteRenderer>()->size.x; }
  static float White(ObjectBase& target) {
    return target.object().Find("bar/hp-progress-white")->Get<SpriteRenderer>()->size.x;
  }
  static Object& Bar(ObjectBase& target) { return *target.object().Find("bar"); }
  static std::string Playing(ObjectBase& target) { return std::string(target.spine->Current(0)->Name()); }

  Tracked m_listener;
  int m_heals = 0;
  int m_waves = 0;
  std::vector<Object*> m_made;
};

TEST_F(ObjectBaseTest, TheRedBarDropsAtOnceAndTheWhiteOneTrailsItThenTheBarHides) {
  CountingTarget& target = MakeTarget(100);
  target.Hurt(25);
  EXPECT_FLOAT_EQ(Red(target), 0.5859375f);
  EXPECT_FLOAT_EQ(White(target), 0.78125f);
  EXPECT_TRUE(Bar(target).IsActiveSelf());
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(White(target), 0.78125f) << "the white bar waits before it follows";
  RunSeconds(0.35f);
  EXPECT_FLOAT_EQ(White(target), 0.5859375f);
  EXPECT_FLOAT_EQ(target.remainHp(), 0.75f);
  // The waits add up to 0.25 + 0.35 + 1 = 1.6 s, just past the 1.5 s limit.
  RunSeconds(1);
  EXPECT_FALSE(Bar(target).IsActiveSelf()) << "hidden 1.5 s after the last hit";
}

TEST_F(ObjectBaseTest, HitsCloseTogetherMakeOneSoundOneBloodAndOneNumber) {
  CountingTarget& target = MakeTarget(100);
  // Three hits of 5 add up to 15, and numbers are shown tenfold, hence 150. The later hit of 1
  // falls outside that group and gets its own 10.
  for (int i = 0; i < 3; ++i) target.Hurt(5);
  RunFrames(1);
  EXPECT_EQ(BloodProbe::made, 1);
  RunSeconds(0.4f);
  EXPECT_EQ(NumberProbe::shown, std::vector<int>{150});
  ASSERT_EQ(NumberProbe::where.size(), 1U);
  // The centre child sits at y 1 and the number's template at y 2, which makes 3.
  EXPECT_FLOAT_EQ(NumberProbe::where[0].y, 3) << "out of the body, the template's height over the centre";
  EXPECT_LE(std::abs(NumberProbe::where[0].x), 0.5f);
  target.Hurt(1);
  RunSeconds(0.4f);
  EXPECT_EQ(NumberProbe::shown, (std::vector<int>{150, 10}));
}

TEST_F(ObjectBaseTest, TheKillingHitCallsDeadOnceAndCountsTheKill) {
  CountingTarget& target = MakeTarget(30);
  // Health stops at 0 instead of going to -470, yet the number shows the full 500 as 5000. The
  // second hit finds the target dead and adds nothing to the number or the death count.
  target.Hurt(500);
  target.Hurt(10);
  EXPECT_EQ(target.m_currentHp, 0);
  EXPECT_TRUE(target.isDead());
  EXPECT_EQ(target.deaths, 1);
  EXPECT_EQ(m_heals, 1);
  EXPECT_EQ(m_waves, 1);
  RunSeconds(0.6f);
  EXPECT_EQ(NumberProbe::shown, std::vector<int>{5000});
  EXPECT_FALSE(Bar(target).IsActiveSelf()) << "hidden once the white bar has caught up";
  EXPECT_EQ(target.resumes, 0) << "killed during its reaction, it never gets its speed back";
}

TEST_F(ObjectBaseTest, WithoutABarItReachesZeroButLeavesTheDeathToItsSubclass) {
  CountingTarget& target = MakeTarget(30, false);
  target.Hurt(50);
  EXPECT_TRUE(target.isDead());
  // isDead follows health alone, so it can be true although Dead never ran and no kill was
  // announced.
  EXPECT_EQ(target.deaths, 0);
  EXPECT_EQ(m_heals, 0);
}

TEST_F(ObjectBaseTest, TheReactionPlaysHitOnceAndComesBackToTheLoop) {
  CountingTarget& target = MakeTarget(100);
  target.Hurt(1);
  EXPECT_EQ(Playing(target), "hit");
  EXPECT_TRUE(target.hurting);
  RunFrames(3);
  // This hit must land while `hurting` is still set, which is why the wait before it is a few
  // frames and not the length of the clip.
  target.Hurt(1);
  EXPECT_EQ(target.slowDowns, 1) << "a second hit does not restart the reaction";
  RunSeconds(0.4f);
  EXPECT_FALSE(target.hurting);
  EXPECT_EQ(target.resumes, 1);
  EXPECT_EQ(Playing(target), "idle");
}

TEST_F(ObjectBaseTest, IgnoredOrLockedHitsStillCountButDoNotReact) {
  for (const bool locked : {false, true}) {
    CountingTarget& target = MakeTarget(100);
    (locked ? target.lockHurt : target.ignoreHit) = true;
    target.Hurt(50);
    EXPECT_EQ(target.m_currentHp, 50);
    EXPECT_FLOAT_EQ(Red(target), 0.390625f);
    EXPECT_EQ(Playing(target), "idle");
    EXPECT_EQ(target.slowDowns, 0);
    RunSeconds(0.3f);
    // The first pass's number is still in the list on the second pass, so only the last entry is
    // read.
    EXPECT_EQ(NumberProbe::shown.back(), 500);
    // The next MakeTarget overwrites m_made, so this set has to go now. Emptying the list keeps
    // the fixture's destructor from destroying the last set again.
    for (Object* made : m_made) made->DestroyNow();
    m_made.clear();
  }
}

TEST_F(ObjectBaseTest, TheBarReadsLeftToRightOnAFlippedObject) {
  CountingTarget& target = MakeTarget(100, true, "[-1, 1]");
  target.Hurt(10);
  RunFrames(1);
  // The bar's own -1 cancels its parent's -1, so it is drawn unmirrored.
  EXPECT_THAT(Bar(target).LocalScale(), IsNear({-1, 1}));
  EXPECT_THAT(*target.baseSpineScale(), IsNear({1, 1}));
}

}  // namespace
