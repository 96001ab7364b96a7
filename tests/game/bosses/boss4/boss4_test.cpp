/*
 * Plays boss 4's fight in a walled arena and checks its leaps, its dash, its death and what the
 * hero's revival does to its attack loop. A test places the hero, starts the boss at x 20 with
 * some settings overridden, then steps the clock until the wanted state or clip turns up. The
 * verdict comes from the boss's own state and place, the clip starts the arena records and the
 * last values the hub received.
 */
#include "arena_fixture.h"
#include "engine/anim/skeleton_ghost.h"
#include "game/bosses/boss4/object_boss4.h"

namespace {

using State = ObjectBoss4::State;

// A leap takes its half-second stand, the crouch, the flight and the landing: no two can start closer than this.
constexpr double kShortestLeapCycle = 2.4;
// A volley's clip and the rest after it.
constexpr double kShortestVolleyCycle = 2.3;

class Boss4 : public BossArena {
 protected:
  // The hero goes in first, because Fight already runs two frames with the boss in the scene.
  ObjectBoss4& Start(std::string_view overrides, float heroX) {
    Hero({heroX, 0});
    return Fight<ObjectBoss4>("boss-4", 20, overrides);
  }
};

// `attacks` names the clips that open an attack, and `shortestCycle` is the least time in seconds
// between two such starts within one loop.
struct ReviveCase {
  const char* name;
  const char* overrides;
  float heroX;
  std::initializer_list<std::string_view> attacks;
  double shortestCycle;
};

// The hero dies and comes back at many moments of the cycle; afterwards the boss runs one loop, never two, and
// never none: its attacks keep their own pace and keep coming.
TEST_F(Boss4, ARevivalAtAnyMomentLeavesExactlyOneLoop) {
  const ReviveCase cases[] = {
      {"leaps and punches",
       R"({"health": 100000, "m_powerSummon": 0, "m_angryHpRatio": 0})",
       12,
       {ObjectBoss4::ANIM_JUMP_STEP_1},
       kShortestLeapCycle},
      {"angry volleys from afar",
       R"({"health": 100000, "m_powerSummon": 0, "m_angryHpRatio": 1, "m_rangeAttackAngry": 4})",
       3,
       {ObjectBoss4::ANIM_READY_ATTACK},
       kShortestVolleyCycle},
  };
  for (const ReviveCase& c : cases) {
    for (float moment = 0.3f; moment < 12; moment += 0.9f) {
      SCOPED_TRACE(fmt::format("{} at {} s", c.name, moment));
      // The rounds share one fixture, so the previous world and its recorded clips must go before
      // a new boss starts.
      Reset();
      ObjectBoss4& boss = Start(c.overrides, c.heroX);
      RunSeconds(moment);
      DieAndRevive(0.4f);
      const double revived = Clock::Now();
      RunSeconds(12);
      // Two loops at once would interleave their clips and bring two starts closer than one cycle.
      // A boss that stopped altogether would pass this check, since fewer than two starts give a
      // gap of 1e9, hence the count that follows.
      EXPECT_GE(ShortestGap(c.attacks, revived), c.shortestCycle);
      std::size_t attacks = 0;
      for (std::string_view clip : c.attacks) attacks += StartsOf(clip, revived).size();
      EXPECT_GE(attacks, 2u) << "the boss goes on attacking";
      EXPECT_NE(boss.state(), State::Wait);
    }
  }
}

TEST_F(Boss4, ARevivalDuringThePowerDashEndsItOnTheFloor) {
  ObjectBoss4& boss = Start(R"({"health": 100000, "m_powerSummon": 10, "m_angryHpRatio": 0})", 19);
  boss.Hurt(20);
  ASSERT_TRUE(RunUntil([&] { return boss.state() == State::Angry; }, 12)) << "a full meter dashes after the punch";
  RunSeconds(1.2f);
  ASSERT_GT(boss.Position().y, 1) << "mid-dash, up at chest height";
  DieAndRevive(0.2f);
  RunFrames(1);
  EXPECT_NE(boss.state(), State::Angry);
  EXPECT_NEAR(boss.Position().y, 0, 0.01f);
  EXPECT_FALSE(boss.spine->Get<SkeletonGhost>()->IsOn());
  EXPECT_EQ(boss.m_hurtDamage, 0);
  ASSERT_FALSE(hub.power.empty());
  EXPECT_EQ(hub.power.back(), 0);
  // Nothing of the cut-off dash moves it afterwards, and hits count again.
  const float x = boss.Position().x;
  // Long enough for a movement left over from the dash to show as a change of x.
  RunSeconds(1.5f);
  EXPECT_NEAR(boss.Position().x, x, 0.01f);
  const int hp = boss.CurrentHp();
  boss.Hurt(5);
  EXPECT_EQ(boss.CurrentHp(), hp - 5);
}

TEST_F(Boss4, HitsDuringTheDashCountForNothingAndHitsDuringALeapPlayNoReaction) {
  ObjectBoss4& boss = Start(R"({"health": 1000, "m_powerSummon": 10, "m_angryHpRatio": 0})", 12);
  ASSERT_TRUE(RunUntil([&] { return boss.state() == State::Jump; }, 4));
  // The hit takes health from 1000 to 980 in mid-leap and also fills the meter of 10, which brings
  // on the dash awaited below.
  boss.Hurt(20);
  EXPECT_EQ(boss.CurrentHp(), 980);
  EXPECT_EQ(boss.spine->Current(1), nullptr) << "no hit reaction in the air";
  ASSERT_TRUE(RunUntil([&] { return boss.state() == State::Angry; }, 12));
  // The hub's count of meter reports is kept, so that a hit ignored by the health but still added
  // to the meter would be noticed.
  const std::size_t reports = hub.power.size();
  boss.Hurt(50);
  EXPECT_EQ(boss.CurrentHp(), 980);
  EXPECT_EQ(hub.power.size(), reports);
}

TEST_F(Boss4, TheLeapLandsWhereTheMarkerShowedAndTheRunStopsShortOfTheHero) {
  ObjectBoss4& boss = Start(R"({"health": 100000, "m_powerSummon": 0, "m_angryHpRatio": 0, "m_speed": 4})", 10);
  ASSERT_TRUE(RunUntil([&] { return boss.state() == State::Jump; }, 4));
  ASSERT_TRUE(RunUntil([&] { return !StartsOf(ObjectBoss4::ANIM_JUMP_STEP_3, 0).empty(); }, 4));
  EXPECT_NEAR(boss.Position().x, 10, 0.05f) << "on the marked spot";
  EXPECT_NEAR(boss.Position().y, 0, 0.05f);
}

TEST_F(Boss4, TheKillingHitDiesOnceAndTheObjectGoesWhenDeadEnds) {
  ObjectBoss4& boss = Start(R"({"health": 50, "m_powerSummon": 0})", 12);
  // The Ref turns false once the object is destroyed, while `boss` would then refer to a component
  // that is gone.
  Ref<Object> object = &boss.object();
  RunSeconds(1);
  boss.Hurt(50);
  // A second hit in the same frame, on a boss already at 0: the hub must still be hidden once and
  // the death clip start once.
  boss.Hurt(50);
  RunFrames(2);
  EXPECT_EQ(hub.hidden, 1);
  ASSERT_FALSE(hub.bossHp.empty());
  EXPECT_EQ(hub.bossHp.back(), 0);
  EXPECT_EQ(StartsOf(ObjectBoss4::kDead, 0).size(), 1u);
  EXPECT_TRUE(RunUntil([&] { return !object; }, 6));
}

}  // namespace
