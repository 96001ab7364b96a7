// The bosses' attacks as the hero meets them: where the gunner lands, which way it faces, how many rockets the
// puncher fires (the rocket template of bosses 1 and 2 carries the first boss's rocket), and where the spike
// caster aims.
#include "boss_fixture.h"
#include "engine/scene/templates.h"
#include "game/bosses/boss1/object_boss1.h"
#include "game/bosses/boss2/object_boss2.h"
#include "game/bosses/boss3/object_boss3.h"
#include "game/core/config_assets.h"

namespace {

// Sets the bosses on a bare floor whose top is at y 0: a box 1 unit high centred at y -0.5,
// reaching from x -100 to 100.
class BossAttacks : public BossTest {
 protected:
  BossAttacks() {
    LoadPackedLevel();
    Make(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [200, 1]}})");
  }

  // Spawns the boss at the origin and runs two frames before handing out its component. `name`
  // must be a template that carries a T.
  template <class T>
  T& Boss(std::string_view name) {
    Object& boss = Spawn(*Templates::Find(name), nullptr, {0, 0});
    RunFrames(2);
    return *boss.Get<T>();
  }

  // Looks at top objects and not at their children, and skips inactive ones, so a rocket counts
  // while it is an active object of its own.
  static int Active(std::string_view component) {
    int count = 0;
    for (Object* top : Scene::TopObjects()) {
      for (Component* c : top->Components()) count += c->TypeName() == component && top->IsActive() ? 1 : 0;
    }
    return count;
  }
};

TEST_F(BossAttacks, TheGunnerLandsOnTheHeroWithinFiveUnitsAndFacesItPastAFifthOfAUnit) {
  struct Case {
    float hero;
    float landing;
  };
  // A hero at 4 is within the leap's reach of 5, so the boss lands on it. One at -12 is too far,
  // and the leap from 0 ends at -5.
  for (const Case c : {Case{4, 4}, Case{-12, -5}}) {
    SCOPED_TRACE(c.hero);
    Object& hero = Hero({c.hero, 0});
    auto& boss = Boss<ObjectBoss1>("boss-1");
    GameController::ReadyPlay();
    ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBoss1::State::Jump; }, 8));
    ASSERT_TRUE(RunUntil([&] { return boss.state() != ObjectBoss1::State::Jump; }, 3));
    EXPECT_NEAR(boss.Position().x, c.landing, 0.01f);
    EXPECT_FLOAT_EQ(boss.Position().y, 0);
    hero.DestroyNow();
    // Clearing the scene takes the floor with it, so the next round needs a new one.
    Scene::Clear();
    Make(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [200, 1]}})");
  }
  // On either side of the 0.2 limit: a hero 0.1 to the left does not turn the boss, one 0.3 to the
  // left does. A positive x scale means facing left.
  for (const auto& [offset, facesLeft] : {std::pair{-0.1f, false}, std::pair{-0.3f, true}}) {
    Hero({offset, 0});
    auto& boss = Boss<ObjectBoss1>("boss-1");
    RunFrames(1);
    EXPECT_EQ(boss.object().LocalScale().x > 0, facesLeft) << offset;
    Scene::Clear();
    Make(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [200, 1]}})");
  }
}

TEST_F(BossAttacks, TheGunnerCannotBeHurtWhileItGrowls) {
  Hero({-8, 0});
  auto& boss = Boss<ObjectBoss1>("boss-1");
  boss.Hurt(static_cast<int>(boss.m_power));  // a full meter: its next landing begins the growl
  GameController::ReadyPlay();
  ASSERT_TRUE(RunUntil([&] { return boss.readyPower(); }, 10));
  // Health is read once the growl has begun, so the hit that filled the meter is already included.
  const int hp = boss.CurrentHp();
  boss.Hurt(50);
  EXPECT_EQ(boss.CurrentHp(), hp);
  ASSERT_TRUE(RunUntil([&] { return !boss.readyPower(); }, 8));
  EXPECT_FLOAT_EQ(boss.meter(), 0);
  ASSERT_FALSE(hub.power.empty());
  EXPECT_FLOAT_EQ(hub.power.back(), 0);
}

TEST_F(BossAttacks, ThePuncherBelowItsThresholdFiresFourRocketsASeries) {
  Hero({-10, 0});
  auto& boss = Boss<ObjectBoss2>("boss-2");
  boss.m_powerAngry = 1e6f;  // the meter never fills: only the threshold doubles its punches
  // Takes 60 % of the health and leaves 40 %, which puts the boss below its threshold.
  boss.Hurt(static_cast<int>(boss.health * 0.6f));
  GameController::ReadyPlay();
  ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBoss2::State::Fire; }, 20));
  int most = 0;
  // The condition doubles as a sampler: it runs as time is stepped and keeps the highest number of
  // rockets in the air together. A single count at the end could miss those already gone. The
  // result of RunUntil is not needed, as the wait may end by state or by time.
  RunUntil(
      [&] {
        most = std::max(most, Active("ObjectBoss1BulletRocket"));
        return boss.state() == ObjectBoss2::State::Attack;
      },
      6);
  EXPECT_EQ(most, 4);
}

TEST_F(BossAttacks, TheSpikeCasterKeepsAtLeastOneGroundedPlaceOfTheHero) {
  Object& hero = Hero({-8, 0});
  auto& boss = Boss<ObjectBoss3>("boss-3");
  // Two seconds outlast the roughly one second of places the boss keeps, so the age check below
  // also shows that old entries are dropped.
  RunSeconds(2);
  EXPECT_GT(boss.playerPositions().size(), 1u);
  const double oldest = boss.playerPositions().front().time;
  EXPECT_LE(Clock::Now() - oldest, 1.05);
  hero.SetPosition({-5, 0});
  // One frame is enough to record the new place but not to age out the old one, so the latest and
  // the oldest must differ.
  RunFrames(1);
  EXPECT_THAT(boss.LatestPlace(), IsNear({-5, 0}));
  EXPECT_THAT(boss.OldestPlace(), IsNear({-8, 0})) << "where it stood a second ago";
}

}  // namespace
