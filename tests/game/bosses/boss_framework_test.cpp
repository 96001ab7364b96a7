/*
 * Builds a minimal boss and a parabolic shell from JSON on a tiny rig held in memory, then steps
 * frames and compares the results with exact times and numbers. The boss's calls to the hub come
 * back through the fixture's `hub` log, while health, points, pause and time scale are read from
 * global state. That state outlives a cleared scene, so a test that loops over cases has to put
 * back what it changed. A hero must be made before the boss that is to aim at it.
 */
#include <cmath>

#include "boss_fixture.h"
#include "engine/physics/rigidbody.h"
#include "game/bosses/object_boss.h"
#include "game/bosses/object_bullet_parabol.h"
#include "game/core/game_utils.h"

namespace {

// The clip lengths matter to the tests: the 0.5 s of "attack_4" is part of the intro's timing.
constexpr const char* kRig = R"(bone root
bone body parent=root
clip idle length=1
  rotate body 0=0 1=5
clip attack_4 length=0.5
  rotate body 0=0 0.5=5
clip dead length=1
  rotate body 0=0 1=90
)";

/// The framework as a boss class uses it: hits go through the boost and the bar.
class FrameworkTestBoss : public ObjectBoss {
 public:
  // The first check makes death happen once: after a killing hit, a further `Hurt` returns before
  // it can reach `Dead` again. The second check sees the result of `TakeHit`, which is where
  // boosts change the damage.
  void Hurt(int damage) override {
    if (isDead()) return;
    TakeHit(damage);
    if (isDead()) Dead();
  }
};
REGISTER_COMPONENT(FrameworkTestBoss);

class BossFramework : public BossTest {
 protected:
  BossFramework() { Content::Add("rig/test-boss-frame", kRig); }

  /// A plain framework boss with 100 hit points, its required objects bound as the packer demands; `extra` adds
  /// fields to its `ObjectBoss`.
  ObjectBoss& Boss(std::string_view extra = "") {
    // `extra` lands directly after the last field, so it must be empty or begin with a comma.
    // Doubled braces are fmt's escape for single ones.
    Object& boss = Make(fmt::format(R"({{"position": [5, 0], "layer": "enemy", "FrameworkTestBoss": {{"health": 100,
        "spine": "skeleton", "center": "skeleton", "m_effectBlood": "hit", "m_effectDamage": "hit",
        "virtualCamera": "camera", "effectStun": "stun-effect", "effectDead": "dead-effect", "keyExecute": "boss-down"{}}},
        "children": {{"skeleton": {{"SkeletonAnimation": {{"rig": "test-boss-frame", "clip": "idle"}}}},
                      "camera": {{"active": false}}, "stun-effect": {{"active": false}},
                      "dead-effect": {{"active": false}}, "hit": {{"active": false}}}}}})",
                                    extra));
    RunFrames(1);
    return *boss.Get<ObjectBoss>();
  }
};

TEST_F(BossFramework, TheIntroWarnsAfterItsFirstZoomAndOffersTheBoostsAtItsEnd) {
  Hero({0, 0});
  ObjectBoss& boss = Boss(R"(, "itemHealth": {"price": 10, "ratio": 2, "active": true})");
  GameController::Ready();
  // Samples at 0.95 s and 1.05 s bracket the end of the first zoom.
  RunSeconds(0.95f);
  EXPECT_EQ(hub.warnings, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(hub.warnings, 1);
  ASSERT_FALSE(hub.bossHp.empty());
  EXPECT_FLOAT_EQ(hub.bossHp.back(), 1);
  // 1 s zoom, "attack_4" (0.5 s), 1 s zoom back.
  RunSeconds(1.4f);
  // 2.45 s have passed here and 2.6 s at the next check, on either side of the 2.5 s total.
  EXPECT_EQ(hub.activeBoss, 0);
  RunSeconds(0.15f);
  EXPECT_EQ(hub.activeBoss, 1);
  EXPECT_TRUE(hub.offered);
  EXPECT_FALSE(boss.isDead());
}

TEST_F(BossFramework, BoostsScaleTheHitsTakenAndTheDamageDone) {
  struct Case {
    const char* name;
    const char* items;
    const char* taken;
    int hit;
    int hpLeft;
    int bossDamage;
  };
  // A hit of 7 doubled takes 14 and leaves 86; a boss damage of 50 divided by 3 is cut to 16. A
  // ratio of 0 must act as no boost, neither voiding the hit nor dividing by zero.
  const Case cases[] = {
      {"damage x2", R"(, "itemDamage": {"ratio": 2})", "BoostDamageItem", 7, 86, 50},
      {"no boost", "", "", 7, 93, 50},
      {"damage ratio 0", R"(, "itemDamage": {"ratio": 0})", "BoostDamageItem", 7, 93, 50},
      {"health x3", R"(, "itemHealth": {"ratio": 3})", "BoostHealthItem", 7, 93, 16},
      {"health ratio 0", R"(, "itemHealth": {"ratio": 0})", "BoostHealthItem", 7, 93, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectBoss& boss = Boss(c.items);
    if (*c.taken) GameController::UseBoostItem(std::string(c.taken));
    boss.Hurt(c.hit);
    EXPECT_EQ(boss.CurrentHp(), c.hpLeft);
    EXPECT_EQ(boss.bossDamage, c.bossDamage);
    // This ends the life of `boss`; the next round builds its own, so boosts do not carry over.
    Scene::Clear();
  }
}

TEST_F(BossFramework, DeathHidesTheBarCompletesTheTargetsAndSlowsTimeForThreeRealSeconds) {
  ObjectBoss& boss = Boss();
  const Ref<Object> effect = boss.object().Find("dead-effect");
  // Starts above zero, so that the 0 read later can only come from the death.
  MainModel::remainPoint = 3;
  boss.Hurt(100);
  RunFrames(1);
  ASSERT_FALSE(hub.bossHp.empty());
  EXPECT_FLOAT_EQ(hub.bossHp.back(), 0);
  EXPECT_EQ(hub.hidden, 1);
  EXPECT_EQ(MainModel::remainPoint, 0);
  EXPECT_EQ(hub.triggers, std::vector<std::string>{"boss-down"});
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->IsActive());
  EXPECT_THAT(effect->Position(), IsNear({5, 0.7f}));
  boss.Hurt(10);
  EXPECT_EQ(hub.hidden, 1) << "a dead boss dies once";
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.25f);
  // The wait is in real time: 3 s counted on the slowed clock would last 3 / 0.25 = 12 s, and the
  // scale would still be 0.25 at the last check.
  RunSeconds(2.9f);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.25f);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
}

TEST_F(BossFramework, TheEndOfTheSlowMotionLeavesAPausedGamePaused) {
  // The slow motion can end by its timer or by the boss's destruction, and neither may overwrite
  // the pause's time scale of 0.
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "boss gone first" : "boss still there");
    ObjectBoss& boss = Boss();
    boss.Dead();
    RunFrames(1);
    MainModel::paused = true;
    Clock::SetTimeScale(0);
    if (destroyed) boss.object().Destroy();
    RunSeconds(3.5f);
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 0);
    // Undone by hand, or the second round would begin paused.
    MainModel::paused = false;
    Clock::SetTimeScale(1);
    Scene::Clear();
  }
}

TEST_F(BossFramework, ABossGoneDuringItsSlowMotionGivesTimeBackAtOnce) {
  ObjectBoss& boss = Boss();
  boss.Dead();
  RunFrames(1);
  boss.object().Destroy();
  RunFrames(1);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
  // Runs past the 3 s mark to show that no leftover timer touches the scale again.
  RunSeconds(3.5f);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
}

TEST_F(BossFramework, PlayStartsOnlyOnceTheHeroIsKnown) {
  ObjectBoss& boss = Boss();
  EXPECT_FALSE(boss.player);
  GameController::ReadyPlay();  // nothing to aim at: the loop stays off, and nothing breaks
  RunFrames(2);
  Hero({0, 0});
  ObjectBoss& second = Boss();
  EXPECT_TRUE(second.player);
}

TEST(BossMeter, TheBarFillsFromNothingToFullAndACapacityOfNothingReadsFull) {
  EXPECT_FLOAT_EQ(BossMeter::Ratio(0, 100), 0);
  EXPECT_FLOAT_EQ(BossMeter::Ratio(50, 100), 0.5f);
  EXPECT_FLOAT_EQ(BossMeter::Ratio(150, 100), 1);
  // Plain division would give infinity for 0 and -2 for -5; both must read as a full bar.
  for (float capacity : {0.0f, -5.0f}) {
    const float ratio = BossMeter::Ratio(10, capacity);
    EXPECT_FALSE(std::isnan(ratio));
    EXPECT_FLOAT_EQ(ratio, 1);
  }
}

class BossShell : public BossTest {
 protected:
  BossShell() { Content::Add("rig/test-boss-frame", kRig); }

  /// A shell with the objects its template binds: its look, its burst and its trail.
  ObjectBulletParabol& Shell(Vec2 at) {
    Object& shell = Make(fmt::format(R"({{"position": [{}, {}], "layer": "enemy-shot",
        "Rigidbody": {{"gravityScale": 1}}, "CircleCollider": {{"radius": 0.2, "trigger": true}},
        "ObjectBulletParabol": {{"m_rigidbody": ".", "m_spine": "look", "m_effectExplosion": "burst",
                                 "m_effectTrailBullet": "trail"}},
        "children": {{"look": {{"SkeletonAnimation": {{"rig": "test-boss-frame", "clip": "idle"}}}},
                      "burst": {{"active": false}}, "trail": {{}}}}}})",
                                     at.x, at.y));
    RunFrames(1);
    return *shell.Get<ObjectBulletParabol>();
  }
};

TEST_F(BossShell, LaunchesAtFortyFiveDegreesWithTheSpeedOfItsRule) {
  struct Case {
    Vec2 target;
    float speed;
  };
  // The squared speed is gravity times the sum of horizontal distance and height: 10 + 0 = 10,
  // then 4 + 3 = 7 for both sides. For a level target that is exactly the 45 degree range formula.
  const Case cases[] = {
      {{10, 0}, std::sqrt(Rigidbody::kGravity * 10)},
      {{4, 3}, std::sqrt(Rigidbody::kGravity * 7)},
      {{-4, 3}, std::sqrt(Rigidbody::kGravity * 7)},
  };
  ObjectBulletParabol& shell = Shell({0, 0});
  for (const Case& c : cases) {
    const Vec2 v = shell.ParabolVelocity(c.target);
    EXPECT_NEAR(v.Length(), c.speed, 0.01f);  // the shell has fallen a step since it was made
    EXPECT_NEAR(std::abs(v.x), v.y, 0.01f) << "45 degrees up";
    EXPECT_EQ(v.x > 0, c.target.x > 0);
  }
}

TEST_F(BossShell, ATargetFarBelowOrStraightBelowGivesNoSpeedRatherThanNaN) {
  ObjectBulletParabol& shell = Shell({0, 10});
  // From height 10, the first target sums to 2 - 10 = -8, which has no real square root. The other
  // two lie straight below and straight above, with no horizontal distance to cover; even the one
  // above, whose sum is positive, must give zero.
  for (Vec2 target : {Vec2{2, 0}, Vec2{0, 0}, Vec2{0, 20}}) {
    const Vec2 v = shell.ParabolVelocity(target);
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
    EXPECT_FLOAT_EQ(v.Length(), 0);
  }
}

TEST_F(BossShell, AShellAtTheMuzzleHeightComesDownOnItsTarget) {
  Floor();
  ObjectBulletParabol& shell = Shell({0, 1});
  // Start and target are level, so the arc is symmetric: it returns to height 1 after 8 units,
  // falling at the 45 degrees it was launched with.
  shell.Init({8, 1}, 10, 1);
  Object& at = shell.object();
  ASSERT_TRUE(RunUntil([&] { return at.Position().x >= 8; }, 5));
  EXPECT_NEAR(at.Position().y, 1, 0.3f);
  EXPECT_NEAR(at.Rotation(), -45, 10) << "the nose follows the fall";
}

}  // namespace
