/*
 * Plays boss 6's fight in the walled arena: its flights, its mega attack, the hero's revival and
 * the bombs. The fight tests start the boss at x 16, step the clock to a state such as Fly or
 * Mega, and judge the loop by the take-off clips recorded since a noted time. The bomb tests spawn
 * bombs by hand, link them to the boss and watch them until they are gone.
 */
#include "../boss4/arena_fixture.h"
#include "engine/anim/skeleton_ghost.h"
#include "game/bosses/boss6/object_boss6.h"

namespace {

using State = ObjectBoss6::State;

// Each start of this clip is counted as one take-off.
constexpr std::string_view kTakeOff = "tranf_1";
// A flight takes the change of form, the flight itself (5 s when angry) and what follows it on the ground.
constexpr double kShortestFlightGap = 5;

class Boss6 : public BossArena {
 protected:
  ObjectBoss6& Start(std::string_view overrides, float heroX = 8, bool solidHero = false) {
    if (solidHero) {
      // BossArena's Hero hides the base class's function of the same name, so the base one has to
      // be named in full.
      BossTest::Hero({heroX, 0});
    } else {
      Hero({heroX, 0});
    }
    return Fight<ObjectBoss6>("boss-6", 16, overrides);
  }
};

// The unnamed namespace keeps this type apart from the boss 4 tests' ReviveCase, which has other
// fields.
struct ReviveCase {
  const char* name;
  const char* overrides;
};

TEST_F(Boss6, ARevivalAtAnyMomentLeavesExactlyOneLoop) {
  const ReviveCase cases[] = {
      {"calm", R"({"health": 100000, "m_powerSummon": 100000, "m_angryHpRatio": 0})"},
      {"angry", R"({"health": 100000, "m_powerSummon": 100000, "m_angryHpRatio": 1})"},
  };
  for (const ReviveCase& c : cases) {
    // Twelve moments per case, from 0.5 s to 14.8 s, so the death falls in different phases of the
    // loop.
    for (float moment = 0.5f; moment < 16; moment += 1.3f) {
      SCOPED_TRACE(fmt::format("{}, revived at {} s", c.name, moment));
      Reset();
      ObjectBoss6& boss = Start(c.overrides);
      RunSeconds(moment);
      DieAndRevive(0.4f);
      const double revived = Clock::Now();
      RunSeconds(14);
      // Fewer than two take-offs give a gap of 1e9 and pass, so the next check makes sure that
      // there was at least one.
      EXPECT_GE(ShortestGap({kTakeOff}, revived), kShortestFlightGap);
      EXPECT_GE(StartsOf(kTakeOff, revived).size(), 1u) << "the boss takes off again";
      EXPECT_NE(boss.state(), State::Dead);
    }
  }
}

// After its mega attack an angry boss takes off once: the flight that follows the acid shooters' summon.
TEST_F(Boss6, AnAngryBossFliesOnceAfterItsMegaAttack) {
  ObjectBoss6& boss = Start(R"({"health": 100000, "m_powerSummon": 10, "m_angryHpRatio": 1})", 10);
  ASSERT_TRUE(RunUntil([&] { return boss.state() == State::Fly; }, 4));
  // Twice the 10 points the meter needs. The boss is mega angry at once, but the attack itself
  // begins later, when its state turns to Mega.
  boss.Hurt(20);
  EXPECT_TRUE(boss.IsMegaAngry());
  ASSERT_TRUE(RunUntil([&] { return boss.state() == State::Mega; }, 10));
  // Counting from here leaves out the flight in which the meter was filled.
  const double mega = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return !StartsOf(kTakeOff, mega).empty(); }, 20));
  // Three more seconds give a second, unwanted take-off time to show.
  RunSeconds(3);
  const std::vector<double> takeOffs = StartsOf(kTakeOff, mega);
  EXPECT_EQ(takeOffs.size(), 1u);
  // The summon's transformation plays out on the ground before the take-off.
  const std::vector<double> overheats = StartsOf("idle_tranf_overheated", mega);
  ASSERT_FALSE(overheats.empty());
  EXPECT_GE(takeOffs.front(), overheats.back() + 1);
  EXPECT_FALSE(boss.IsMegaAngry());
  EXPECT_FALSE(boss.spine->Get<SkeletonGhost>()->IsOn());
}

TEST_F(Boss6, HitsDuringTheMegaAttackChangeNothingAndARevivalThereLeavesItHittable) {
  ObjectBoss6& boss = Start(R"({"health": 100000, "m_powerSummon": 10, "m_angryHpRatio": 1})", 10);
  ASSERT_TRUE(RunUntil([&] { return boss.state() == State::Fly; }, 4));
  boss.Hurt(20);
  ASSERT_TRUE(RunUntil([&] { return boss.state() == State::Mega; }, 10));
  RunSeconds(0.5f);
  // Health is read inside the attack, so both the hit that must not count and the later one that
  // must are measured from the same value.
  const int hp = boss.CurrentHp();
  boss.Hurt(100);
  EXPECT_EQ(boss.CurrentHp(), hp);
  DieAndRevive(0.3f);
  RunFrames(1);
  EXPECT_FALSE(boss.IsMegaAngry()) << "the cut-off attack ends with its meter";
  boss.Hurt(100);
  EXPECT_EQ(boss.CurrentHp(), hp - 100) << "and leaves no afterimage behind";
}

TEST_F(Boss6, BombsBurstOnWhatTheyMeetAndHurtOnlyTheHero) {
  ObjectBoss6& boss = Start(R"({"health": 100000, "m_powerSummon": 100000, "bossDamage": 15})", 4, true);
  Object& bomb = Spawn(*Templates::Find("boss-6-bomb"), nullptr, {4, 4});
  // A bomb spawned by the test gets its boss by hand. It falls from y 4 onto the hero at x 4 and
  // costs the 15 points set as `bossDamage`.
  bomb.Get<ObjectBoss6Bomb>()->m_boss = &boss;
  Ref<Object> falling = &bomb;
  ASSERT_TRUE(RunUntil([&] { return !falling; }, 3));
  EXPECT_EQ(HealthLost(), 15);

  // Eight units from the hero, this one meets the floor. The loss is a running total, so it must
  // stay at 15 and not return to 0.
  Object& onFloor = Spawn(*Templates::Find("boss-6-bomb"), nullptr, {12, 4});
  onFloor.Get<ObjectBoss6Bomb>()->m_boss = &boss;
  Ref<Object> second = &onFloor;
  ASSERT_TRUE(RunUntil([&] { return !second; }, 3));
  EXPECT_EQ(HealthLost(), 15) << "a bomb on the floor hurts nobody";
}

// A bomb still falling when its boss is gone lands and goes without a word.
TEST_F(Boss6, ABombOutlivingItsBossEndsQuietly) {
  ObjectBoss6& boss = Start(R"({"health": 100000, "m_powerSummon": 100000})", 4);
  Object& bomb = Spawn(*Templates::Find("boss-6-bomb"), nullptr, {4, 6});
  // The link is made while the boss still exists, and the boss is destroyed with the bomb in the
  // air.
  bomb.Get<ObjectBoss6Bomb>()->m_boss = &boss;
  boss.object().DestroyNow();
  Ref<Object> falling = &bomb;
  CapturedLog log;
  ASSERT_TRUE(RunUntil([&] { return !falling; }, 3));
  EXPECT_EQ(HealthLost(), 0);
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace
