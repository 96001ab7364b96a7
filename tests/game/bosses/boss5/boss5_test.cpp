#include "../boss4/arena_fixture.h"
#include "engine/physics/physics.h"
#include "game/bosses/boss5/object_boss5.h"

namespace {

using State = ObjectBoss5::State;
using Direction = ObjectBoss5::Direction;

// A sweep lasts its raise, its two seconds of fire and its lowering; a drop jump its three steps, the flight, the
// hang and the landing. Two attacks of one loop never start closer than this.
constexpr double kShortestAttackGap = 0.8;

class Boss5 : public BossArena {
 protected:
  ObjectBoss5& Start(std::string_view overrides, float heroX = 8) {
    Hero({heroX, 0});
    return Fight<ObjectBoss5>("boss-5", 16, overrides);
  }
};

constexpr const char* kCalm = R"({"health": 100000, "m_powerAngry": 100000, "m_angryHpRatio": 0})";

TEST_F(Boss5, ARevivalAtAnyMomentLeavesExactlyOneLoop) {
  for (float moment = 0.4f; moment < 14; moment += 1.1f) {
    SCOPED_TRACE(fmt::format("revived at {} s", moment));
    Reset();
    ObjectBoss5& boss = Start(kCalm);
    RunSeconds(moment);
    DieAndRevive(0.4f);
    // A drop jump under way ends first.
    ASSERT_TRUE(RunUntil([&] { return boss.state() != State::Jump; }, 8));
    const double restarted = Clock::Now();
    RunSeconds(12);
    const std::initializer_list<std::string_view> attacks{ObjectBoss5::ANIM_READY_ATTACK, ObjectBoss5::ANIM_AT1_JUMP1};
    EXPECT_GE(ShortestGap(attacks, restarted), kShortestAttackGap);
    EXPECT_GE(StartsOf(ObjectBoss5::ANIM_READY_ATTACK, restarted).size(), 1u) << "the boss goes on attacking";
    EXPECT_GE(StartsOf(ObjectBoss5::ANIM_AT1_JUMP1, restarted).size(), 1u);
  }
}

// The hero falls during a drop jump and is back before it lands: the stop still waiting for the landing gives way
// to the restart, and the fight goes on.
TEST_F(Boss5, ARestartReplacesAStopStillWaitingForTheLanding) {
  ObjectBoss5& boss = Start(kCalm);
  ASSERT_TRUE(RunUntil([&] { return !StartsOf(ObjectBoss5::ANIM_AT1_JUMP5, 0).empty(); }, 12)) << "hanging";
  GameController::StopPlayer(false);
  RunSeconds(0.3f);
  GameController::DoRevival();
  ASSERT_TRUE(RunUntil([&] { return boss.state() != State::Jump; }, 6));
  const double landed = Clock::Now();
  RunSeconds(5);
  EXPECT_EQ(StartsOf(ObjectBoss5::ANIM_READY_ATTACK, landed).size(), 1u) << "restarted: idle 2 s, then a sweep";
}

TEST_F(Boss5, AStopAloneEndsTheFightOnceTheJumpHasLanded) {
  ObjectBoss5& boss = Start(kCalm);
  ASSERT_TRUE(RunUntil([&] { return !StartsOf(ObjectBoss5::ANIM_AT1_JUMP4, 0).empty(); }, 12));
  GameController::StopPlayer(false);
  ASSERT_TRUE(RunUntil([&] { return boss.state() != State::Jump; }, 8));
  EXPECT_NEAR(boss.Position().y, 0, 0.1f) << "down on the floor";
  const double stopped = Clock::Now();
  RunSeconds(6);
  EXPECT_TRUE(StartsOf(ObjectBoss5::ANIM_READY_ATTACK, stopped).empty());
  EXPECT_TRUE(StartsOf(ObjectBoss5::ANIM_AT1_JUMP1, stopped).empty());
}

struct RouteCase {
  const char* name;
  bool walls;
  std::vector<Vec2> expected;
};

// The sweep's route along the arena's outline: the Part's closed arena, an open floor and a start on a wall's face.
TEST_F(Boss5, TheSweepRunsAlongTheArenaAndStopsAtItsLength) {
  Hero({2, 0});
  ObjectBoss5& boss = Fight<ObjectBoss5>("boss-5", 5, kCalm);
  RunFrames(1);
  boss.m_direction = Direction::Right;
  // A room 30 wide; a ceiling at 8 closes it, and a wall at 20 stands in for the right side.
  Object& ceiling =
      Make(R"({"layer": "ground", "tag": "ground", "position": [10, 8.5], "BoxCollider": {"size": [40, 1]}})");
  Object& wall =
      Make(R"({"layer": "ground", "tag": "ground", "position": [20.5, 4], "BoxCollider": {"size": [1, 8]}})");
  RunFrames(1);
  const std::vector<Vec2> path = boss.GetPathFire({5, 0}, {8, 0}, 20, Direction::Right, 0);
  ASSERT_EQ(path.size(), 4u);
  const Vec2 corners[] = {{8, 0}, {20, 0}, {20, 8}, {20, 8}};
  for (std::size_t i = 0; i < path.size(); ++i) {
    EXPECT_NEAR(path[i].x, corners[i].x, 0.01f) << i;
    EXPECT_NEAR(path[i].y, corners[i].y, 0.01f) << i;
  }
  EXPECT_NEAR(ObjectBoss5::GetDistance(path, path.back()), 20, 0.01f);

  // A start flush against a wall's face: the first ray meets it at once, which counts as meeting nothing, and the
  // route is still a finite line of the asked length.
  const std::vector<Vec2> flush = boss.GetPathFire({20, 0}, {23, 0}, 10, Direction::Right, 0);
  EXPECT_LE(ObjectBoss5::GetDistance(flush, flush.back()), 10.01f);

  ceiling.DestroyNow();
  wall.DestroyNow();
  for (const Ref<Object>& side : walls) {
    if (side) side->DestroyNow();
  }
  RunFrames(1);
  const std::vector<Vec2> open = boss.GetPathFire({5, 0}, {8, 0}, 20, Direction::Right, 0);
  ASSERT_EQ(open.size(), 2u) << "no wall, no ceiling: one straight run";
  EXPECT_NEAR(open.front().x, boss.Position().x, 0.01f);
  EXPECT_NEAR(open.back().x, open.front().x + 20, 0.01f);
}

TEST_F(Boss5, HitsDuringTheRocketRainChangeNothing) {
  ObjectBoss5& boss = Start(R"({"health": 1000, "m_powerAngry": 10, "m_angryHpRatio": 0})");
  boss.Hurt(20);
  ASSERT_TRUE(RunUntil([&] { return boss.state() == State::Angry; }, 8)) << "the meter is full after the sweep";
  const int hp = boss.CurrentHp();
  boss.Hurt(100);
  EXPECT_EQ(boss.CurrentHp(), hp);
  ASSERT_TRUE(RunUntil([&] { return boss.state() != State::Angry; }, 12));
  EXPECT_EQ(boss.m_hurtDamage, 0);
  ASSERT_FALSE(hub.power.empty());
  EXPECT_EQ(hub.power.back(), 0);
}

}  // namespace
