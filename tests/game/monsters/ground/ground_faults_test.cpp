/*
 * Interrupts ground monsters in the middle of their routines and checks that they carry on
 * properly: shooters switched off and on, a staff fighter whose target leaves during its hit
 * reaction, a summoner held in its pose. The last test instead checks where summoned copies are
 * placed around the real hero. Monsters are built under a level object, and the shots they fire
 * are counted among that level's children.
 */
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/monsters/ground/object_monster_move_flat_summon.h"
#include "game/monsters/ground/object_stick.h"
#include "game/player/player.h"
#include "ground_monsters.h"

namespace {

using GroundMonsterFaults = ShooterTest;

// Looks at direct children only, so the inactive bullet template kept under the monster is not
// counted, and neither is a shot that has been switched off.
std::size_t Shots(Object& level, std::string_view name) {
  std::size_t count = 0;
  for (Object* child : level.Children()) count += child->Name() == name && child->IsActive() ? 1 : 0;
  return count;
}

TEST_F(GroundMonsterFaults, ShootersEnabledAgainFireOneVolleyAnAttack) {
  struct Case {
    const char* name;
    Object& (*make)(Object& level, Vec2 at);
    const char* shot;
    float heroOffset;
    std::size_t perAttack;
  };
  // The hero stands 3 units off, on the left for the stove because that is the way it spits. The
  // turret builder also takes a class name, so a lambda supplies it; having no captures, it
  // converts to the plain function pointer in `make`.
  const Case cases[] = {
      {"fire stove", &GroundMonsters::Fire, "fireball", -3, 1},
      {"walking shooter", &GroundMonsters::WalkingShooter, "round", 3, 2},
      {"robot turret",
       [](Object& level, Vec2 at) -> Object& { return GroundMonsters::Turret(level, "ObjectMonsterShooterRobot", at); },
       "round", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ground(-20, 0, 40, 1);
    Object& level = Make("{}");
    Object& monster = c.make(level, {0, 0});
    // Together with the first enabling, two off-and-on rounds make three. If each enabling added
    // another firing hook, a one-shot attack would show three shots instead of one.
    for (int again = 0; again < 2; ++again) {
      RunFrames(4);
      monster.SetActive(false);
      RunFrames(1);
      monster.SetActive(true);
    }
    RunFrames(4);
    Hero({c.heroOffset, 0});
    auto& spine = *monster.Find("skeleton")->Get<SkeletonAnimation>();
    ASSERT_TRUE(RunUntil([&] { return spine.Current(0) && spine.Current(0)->Name() == "attack"; }, 3));
    const bool shot = RunUntil([&] { return Shots(level, c.shot) > 0; }, 1);
    ASSERT_TRUE(shot);
    // One more frame lets the rest of the same volley appear before the exact count.
    RunFrames(1);
    EXPECT_EQ(Shots(level, c.shot), c.perAttack);
    Scene::Clear();
  }
}

TEST_F(GroundMonsterFaults, AStaffFighterLeftDuringItsHitReactionRecovers) {
  Ground(-20, 0, 40, 1);
  Object& level = Make("{}");
  auto& fighter = *GroundMonsters::Stick(level, "ObjectStick1", {0, 0}).Get<ObjectStick1>();
  RunFrames(3);
  // At 1.2 units the hero is within the attack box, which reaches 1.5 to each side.
  Object& hero = Hero({1.2f, 0});
  ASSERT_TRUE(RunUntil([&] { return fighter.state() == ObjectStick::State::Attack; }, 1));
  fighter.Hurt(1);
  EXPECT_FLOAT_EQ(fighter.m_moveSpeed, 2);
  hero.SetPosition({30, 0});  // out of both boxes while "hit" plays
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(fighter.m_moveSpeed, 4);
  EXPECT_FALSE(fighter.hurting);
  EXPECT_EQ(fighter.state(), ObjectStick::State::Idle);
  // The second hit starts from the restored speed of 4 and lands on 2 again, so slowdowns must not
  // pile up from one reaction to the next.
  fighter.Hurt(1);
  EXPECT_TRUE(fighter.hurting) << "it reacts to the next hit";
  EXPECT_FLOAT_EQ(fighter.m_moveSpeed, 2);
}

TEST_F(GroundMonsterFaults, TheSummonerIsNotDrivenThroughItsPoseAndWalksOnAfter) {
  Ground(-20, 0, 40, 1);
  Object& walker = GroundMonsters::Summoner(Make("{}"), {0, 0});
  auto& summoner = *walker.Get<ObjectMonsterMoveFlatSummon>();
  auto& body = *walker.Get<Rigidbody>();
  RunSeconds(0.3f);
  summoner.SummonBabyMonster({-5, 2});
  ASSERT_TRUE(summoner.IsSummoning());
  // The walker's collider has no friction, so its old pace could carry it along; from a
  // standstill, drift points to the pose driving it.
  body.SetVelocity({0, 0});  // the walking pace gone, as ground friction would take it
  const float posedAt = walker.Position().x;
  RunSeconds(1.5f);
  EXPECT_NEAR(walker.Position().x, posedAt, 0.05f) << "the pose sets no velocity";
  ASSERT_TRUE(RunUntil([&] { return !summoner.IsSummoning(); }, 1));
  RunSeconds(0.5f);
  // Half a second at speed 2 covers about 1 unit, so 0.5 leaves slack, and the absolute value
  // accepts either heading.
  EXPECT_GT(std::abs(walker.Position().x - posedAt), 0.5f) << "walking on at its speed";
}

/// The real hero, from the packed game.
class SummonBehindTheHero : public ShooterTest {
 protected:
  SummonBehindTheHero() {
    LoadPackedLevel();
    MainModel::modePlaying = ModeType::Normal;
    MainModel::InitGameInfo();
  }
};

TEST_F(SummonBehindTheHero, CopiesComeBehindTheWayTheHeroFaces) {
  Ground(-20, 0, 40, 1);
  auto& hero = SpawnPackedHero({3, 0.05f});
  RunFrames(10);
  // Read after the hero has had ten frames to settle from its spawn height of 0.05, as the
  // expected points are measured from here.
  const Vec2 at = hero.Position();
  for (const int facing : {1, -1}) {
    SCOPED_TRACE(facing);
    hero.UpdateFace(facing);
    // With the hero at x = 3, facing 1 expects x = 1 and facing -1 expects x = 5, both 2 units up.
    EXPECT_THAT(ObjectMonsterMoveFlatSummon::BehindPlayer(hero.object()),
                IsNear({at.x - 2.0f * static_cast<float>(facing), at.y + 2}, 0.01f));
  }
}

}  // namespace
