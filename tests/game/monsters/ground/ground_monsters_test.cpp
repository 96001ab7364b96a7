#include "ground_monsters.h"

#include "../flyers/flyer_kinds.h"
#include "game/combat/object_base.h"

REGISTER_COMPONENT(GroundTestCoins);
REGISTER_COMPONENT(GroundTestItems);

namespace {

/// A flyer of the flyers' tests hanging a unit above `at`, on this table's rig.
Object& Flyer(Object& level, const FlyerKinds::Kind& kind, Vec2 at, bool follow = false) {
  return FlyerKinds::Flyer(kind, at + Vec2{0, 1},
                           {.timeShoot = 1, .follow = follow, .path = false, .rig = "test-shooter", .level = &level});
}

/// A kind of monster as the shared life cycle sees it. Rows for more kinds take the same shape.
struct MonsterKind {
  const char* name;
  Object& (*make)(Object& level, Vec2 at);  // the monster standing on the floor at `at`
  float heroOffset;                         // units from the monster at which the hero is noticed and attacked
  int damage;       // health the first attack takes (the hero stand-in has no protection after a hurt)
  int coins;        // coins its death drops or credits
  bool countsKill;  // the challenge hub hears its death
  float goneAfter;  // seconds from the killing hit until its object is gone
};

// Not rows: the whirligig takes no hits and the flying bomb's attack is its end (the flyers' tests follow both); the
// spikes and the hanging monster only hurt by touch (the walkers' tests).
const MonsterKind kKinds[] = {
    {"walker", &GroundMonsters::Walker, 2, 20, 4, true, 1.0f},
    {"rolling brute", &GroundMonsters::Brute, -3, 20, 4, true, 0.9f},
    {"fire stove", &GroundMonsters::Fire, -3, 15, 4, true, 1.0f},
    {"walking shooter", &GroundMonsters::WalkingShooter, 3, 20, 4, true, 1.0f},
    {"acid turret",
     [](Object& level, Vec2 at) -> Object& { return GroundMonsters::Turret(level, "ObjectMonsterShooterAcid", at); }, 3,
     10, 0, false, 0.4f},
    {"twin-gun turret",
     [](Object& level, Vec2 at) -> Object& {
       return GroundMonsters::Turret(level, "ObjectMonsterShooterDoubleGun", at);
     },
     3, 10, 0, false, 0.4f},
    {"robot turret",
     [](Object& level, Vec2 at) -> Object& { return GroundMonsters::Turret(level, "ObjectMonsterShooterRobot", at); },
     3, 5, 0, false, 0.4f},
    {"staff fighter",
     [](Object& level, Vec2 at) -> Object& { return GroundMonsters::Stick(level, "ObjectStick1", at); }, 1.2f, 20, 4,
     true, 0.9f},
    {"gun fighter", [](Object& level, Vec2 at) -> Object& { return GroundMonsters::Stick(level, "ObjectStick2", at); },
     1.2f, 20, 4, true, 1.1f},
    {"summoning walker", &GroundMonsters::Summoner, 2, 20, 4, true, 1.0f},
    // The flyers hang a unit above the floor: the biter chases and bites, the others shoot across at the hero.
    {"snapper", [](Object& level, Vec2 at) -> Object& { return Flyer(level, FlyerKinds::kBiter, at, true); }, -2, 20, 4,
     true, 1.0f},
    {"carrier", [](Object& level, Vec2 at) -> Object& { return Flyer(level, FlyerKinds::kCarrier, at); }, -3, 20, 4,
     true, 1.0f},
    {"dropper's twin", [](Object& level, Vec2 at) -> Object& { return Flyer(level, FlyerKinds::kTwin, at); }, -3, 20, 4,
     true, 1.0f},
    {"gunship", [](Object& level, Vec2 at) -> Object& { return Flyer(level, FlyerKinds::kBigGun, at); }, -3, 5, 0,
     false, 1.0f},
    {"jester", [](Object& level, Vec2 at) -> Object& { return Flyer(level, FlyerKinds::kFun, at); }, -3, 5, 0, false,
     1.0f},
    {"bomber", [](Object& level, Vec2 at) -> Object& { return Flyer(level, FlyerKinds::kHugBomb, at); }, -3, 20, 0,
     true, 1.0f},
};

constexpr Vec2 kPost{0, 0};
constexpr float kAttackWithin = 5;  // seconds

using GroundMonsterLives = ShooterTest;

bool ShowsHit(const ObjectBase& monster) {
  for (int track = 0; track < SkeletonTracks::kTracks; ++track) {
    const TrackEntry* entry = monster.spine->Current(track);
    if (entry && entry->Name() == "hit") return true;
  }
  return false;
}

TEST_F(GroundMonsterLives, WaitNoticeAttackReactAndDieWithTheirDrop) {
  for (const MonsterKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    MainModel::health = MainModel::S_MAX_HEALTH;
    heals = 0;
    GroundTestCoins::credited = 0;
    Ground(-20, 0, 40, 1);
    Object& made = kind.make(Make("{}"), kPost);
    const Ref<Object> alive = &made;
    auto& monster = *made.Get<ObjectBase>();

    // Alone, it patrols or waits, and a hit shows.
    RunSeconds(0.3f);
    monster.Hurt(1);
    EXPECT_TRUE(ShowsHit(monster));
    RunSeconds(0.5f);
    EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);

    // It notices the hero and its attack lands.
    Object& hero = Hero({made.Position().x + kind.heroOffset, 0});
    ASSERT_TRUE(RunUntil([] { return MainModel::health < MainModel::S_MAX_HEALTH; }, kAttackWithin));
    EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH - kind.damage);

    // Killed in the middle of its attack, it drops its coins and goes.
    monster.Hurt(monster.health);
    EXPECT_TRUE(monster.isDead());
    EXPECT_EQ(heals, kind.countsKill ? 1 : 0);
    EXPECT_EQ(made.Find("drop")->Get<MonsterTestDrop>()->dropped + GroundTestCoins::credited, kind.coins);
    RunSeconds(kind.goneAfter - 0.05f);
    EXPECT_TRUE(alive);
    RunSeconds(0.1f);
    EXPECT_FALSE(alive);
    RunSeconds(1);  // whatever it fired runs out
    hero.DestroyNow();
    Scene::Clear();
  }
}

TEST_F(GroundMonsterLives, OutliveTheHeroAndTheLevelInTheMiddleOfAnAttack) {
  for (const MonsterKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    for (const bool leave : {false, true}) {
      MainModel::health = MainModel::S_MAX_HEALTH;
      Ground(-20, 0, 40, 1);
      Object& made = kind.make(Make("{}"), kPost);
      RunFrames(3);
      Object& hero = Hero({made.Position().x + kind.heroOffset, 0});
      ASSERT_TRUE(RunUntil([] { return MainModel::health < MainModel::S_MAX_HEALTH; }, kAttackWithin));
      if (leave) {
        Scene::Clear();
        RunFrames(3);
      } else {
        hero.DestroyNow();
        RunSeconds(2);
      }
      Scene::Clear();
    }
  }
}

}  // namespace
