/*
 * Plays the flying monsters through whole fights in simulated time: patrols, contact, hits, shots,
 * chases, bombs, the vehicle hubs' orders and attacks cut short. Several tests loop over the kind
 * tables, so one body checks each listed kind against its own expected numbers, and SCOPED_TRACE
 * names the kind that failed. The waits follow from the test data, above all the rig's clip
 * lengths and the four-unit path. Player health and the kill count outlast a round, so loops that
 * read them set them back, and the level is swept between kinds.
 */
#include "engine/physics/rigidbody.h"
#include "flyer_fixture.h"
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/monsters/flyers/object_monster_fly1.h"
#include "game/monsters/flyers/object_monster_fly2.h"
#include "game/monsters/flyers/object_monster_fly3.h"
#include "game/monsters/flyers/object_monster_fly_big_gun.h"
#include "game/monsters/flyers/object_monster_fly_bomb.h"
#include "game/monsters/flyers/object_monster_fly_bullet.h"
#include "game/monsters/flyers/object_monster_fly_hug_bomb.h"
#include "game/monsters/shots/object_monster_fire_bullet.h"

/// The motorbike's rider as the flying bomb sees it.
class FlyerTestRider : public Component, public PlayerState {
 public:
  bool Immortal() const override { return false; }
  // This answer sets the rider apart from the hero on foot: the bomb aims ahead of it instead of
  // straight at it.
  bool IsRider() const override { return true; }
};
// Registration lets the rider test name this component in its template text.
REGISTER_COMPONENT(FlyerTestRider);

namespace {

using namespace FlyerKinds;

// Reaches the base class that the damageable kinds share, so a test can hurt a flyer or ask
// whether it is dead without knowing its kind. The component must be there, as the pointer is not
// checked.
ObjectBase& Base(Object& flyer) { return *flyer.Get<ObjectBase>(); }

/// A fireball or a vehicle-mode shot that has burst.
bool Spent(const Object& shot) {
  // A shot that is no fireball must carry ObjectMonsterFlyBullet, since the second lookup is used
  // unchecked.
  if (auto* fireball = shot.Get<ObjectMonsterFireBullet>()) return fireball->IsSpent();
  return shot.Get<ObjectMonsterFlyBullet>()->IsSpent();
}

// Gives an empty name when nothing plays on track 0, so a comparison fails in the ordinary way
// instead of reading through a null entry.
std::string_view Clip(Object& flyer) {
  TrackEntry* playing = Base(flyer).spine->Current(0);
  return playing ? playing->Name() : "";
}

using Flyers = FlyerTest;

TEST_F(Flyers, PatrolHurtOnContactReactToHitsAndDieWithTheirDrops) {
  for (const Kind& kind : kPathKinds) {
    SCOPED_TRACE(kind.name);
    MainModel::health = MainModel::S_MAX_HEALTH;
    heals = waves = 0;
    Object& flyer = Flyer(kind, {0, 5});
    // Turns false once the flyer is destroyed, which lets the test check its end without touching
    // the object.
    const Ref<Object> alive = &flyer;

    // Two seconds a pass, there and back.
    RunFrames(2);
    // Four units in two seconds is 2 units a second: x is about 2 after one second. After 2.5 s
    // the flyer has turned at 4 and come back one unit, to 3.
    RunSeconds(1);
    EXPECT_NEAR(flyer.Position().x, 2, 0.2f);
    RunSeconds(1.5f);
    EXPECT_NEAR(flyer.Position().x, 3, 0.2f) << "on its way back";

    Object& hero = Hero({flyer.Position().x, 4});
    RunFrames(2);
    EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH - kind.contactDamage);
    // With the hero gone, no further contact can disturb the hit reaction measured next.
    hero.DestroyNow();

    const float before = flyer.Position().x;
    Base(flyer).Hurt(1);
    RunSeconds(0.2f);
    EXPECT_EQ(Clip(flyer), "hit");
    // At 2 units a second, 0.2 s covers 0.4 units. The kinds that slow down on a hit cover half of
    // that.
    EXPECT_NEAR(std::abs(flyer.Position().x - before), kind.slowsOnHit ? 0.2f : 0.4f, 0.06f);

    Base(flyer).Hurt(100);
    EXPECT_EQ(waves, kind.countsKill ? 1 : 0);
    // The shared fields give a flyer 4 coins, and a kind that bursts none must leave the counter
    // at 0.
    EXPECT_EQ(flyer.Find("drop")->Get<MonsterTestDrop>()->dropped, kind.dropsCoins ? 4 : 0);
    EXPECT_FALSE(flyer.Find("skeleton") == nullptr);
    EXPECT_EQ(Clip(flyer), "dead");
    const float deadAt = flyer.Position().x;
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(flyer.Position().x, deadAt) << "the patrol ends with it";
    // Together with the half second above this makes 1.05 s, just past the 1.0 s after which the
    // object goes.
    RunSeconds(0.55f);
    EXPECT_FALSE(alive) << "gone 0.1 s after its 0.9 s \"dead\"";
    // The flyer's own "item" child does not count here, because Loose looks at the level's direct
    // children. The two come from the m_value of 2.
    EXPECT_EQ(Loose("item"), kind.dropsItems ? 2 : 0);
    Sweep();
  }
}

TEST_F(Flyers, ShootOncePerAttackAlongTheirFacingAndTheShotHurtsOnce) {
  for (const Kind& kind : kShooters) {
    SCOPED_TRACE(kind.name);
    MainModel::health = MainModel::S_MAX_HEALTH;
    // No path: it hangs at (0, 5), facing left, its muzzle at (-0.5, 5).
    Object& flyer = Flyer(kind, {0, 5}, {.timeShoot = 1, .path = false});
    // In the line of fire, but far enough away that the shot is still in the air at the first
    // checks.
    Object& hero = Hero({-6, 4});
    RunFrames(2);
    // The attack starts after 1 s and fires 0.3 s into its clip, so 1.2 s falls between the two,
    // and the 0.15 s further down passes the event.
    RunSeconds(1.2f);
    EXPECT_EQ(Clip(flyer), "attack");
    EXPECT_EQ(Shots().size(), 0u) << "the shot leaves at the clip's event";
    Base(flyer).Hurt(1);
    RunFrames();
    EXPECT_EQ(Clip(flyer), "attack") << "no hit reaction cuts an attack short";
    RunSeconds(0.15f);
    ASSERT_EQ(Shots().size(), 1u);
    const Ref<Object> shot = Shots().front();
    RunSeconds(0.5f);
    EXPECT_LT(shot->Position().x, -2) << "to the left, at 5 units a second";
    // The next round: a second of flying, then the next attack.
    EXPECT_EQ(Clip(flyer), "fly");
    // By now the shot has flown for about 1.1 s, enough for the 5.5 units from the muzzle to the
    // hero at 5 units a second.
    RunSeconds(0.6f);
    EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH - kind.shotDamage);
    EXPECT_TRUE(Spent(*shot));
    RunSeconds(0.7f);
    EXPECT_FALSE(shot) << "the burst is over";
    // The first attack ends at about 1.6 s. A second of flying and 0.3 s of the next attack put
    // the next shot at about 2.9 s, and this check comes at about 3.15 s.
    EXPECT_EQ(Shots().size(), 1u) << "the next round's";
    hero.DestroyNow();
    flyer.DestroyNow();
    Sweep();
  }
}

TEST_F(Flyers, TheCarrierLetsItsPrizeGoAsItDies) {
  Object& flyer = Flyer(kCarrier, {0, 5},
                        {.children = R"(, "dummy": {"ObjectDummy": {"dummyObject": "prize", "m_isDestroy": false}},
                             "prize": {"active": false})",
                         .fields = R"("m_objectDummy": "dummy")"});
  RunFrames(3);
  Base(flyer).Hurt(100);
  int prizes = 0;
  // The prize starts inactive, so being active is what tells one let go from one still held.
  for (Object* child : flyer.Children()) prizes += child->Name() == "prize" && child->IsActive() ? 1 : 0;
  EXPECT_EQ(prizes, 1) << "at once, not when the carrier goes";
  EXPECT_EQ(flyer.Find("drop")->Get<MonsterTestDrop>()->dropped, 4);
}

TEST_F(Flyers, EnabledAgainTheyListenOnceAndKeepOnePatrol) {
  for (const Kind& kind : kShooters) {
    SCOPED_TRACE(kind.name);
    Object& flyer = Flyer(kind, {0, 5}, {.timeShoot = 1});
    RunFrames(3);
    for (int i = 0; i < 3; ++i) {
      // Keeps the tween of the current start. The classes hold their paths separately, so there
      // are three lookups, and the last is unchecked: a kind added to kShooters must fit one of
      // them.
      const Tween earlier = [&] {
        if (auto* fly3 = flyer.Get<ShootingPathFlyer>()) return fly3->path().tween();
        if (auto* gun = flyer.Get<GunFlyer>()) return gun->path().tween();
        return flyer.Get<ObjectMonsterFlyHugBomb>()->path().tween();
      }();
      ASSERT_TRUE(earlier.IsAlive());
      // A restart that left the old tween running would have two patrols moving the same object.
      flyer.SetActive(false);
      RunFrames();
      flyer.SetActive(true);
      RunFrames(3);
      EXPECT_FALSE(earlier.IsAlive()) << "the patrol of the earlier start is gone";
    }
    ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 3));
    // Listeners left over from earlier starts would answer the same attack event, up to four shots
    // after three restarts. The extra frames give them time to show.
    RunFrames(2);
    EXPECT_EQ(Shots().size(), 1u) << "one shot an attack";
    flyer.DestroyNow();
    Sweep();
  }
}

TEST_F(Flyers, ObeyTheVehicleHubs) {
  struct Hub {
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*raise)();
    bool helicopter;
    bool kills;
  };
  const Hub hubs[] = {
      {"helicopter kill", [] { HelicopterController::onKillMonsterEvent.Raise(); }, true, true},
      {"motorbike kill", [] { MotoController::onKillMonsterEvent.Raise(); }, false, true},
      {"helicopter stop", [] { HelicopterController::onStopAllMonsterEvent.Raise(); }, true, false},
      {"motorbike stop", [] { MotoController::onStopAllMonsterEvent.Raise(); }, false, false},
  };
  for (const Kind& kind : kVehicleKinds) {
    for (const Hub& hub : hubs) {
      SCOPED_TRACE(fmt::format("{}, {}", kind.name, hub.name));
      Sweep();
      heals = waves = 0;
      // With half a second of flying before each 0.6 s attack, a stop that failed would let shots
      // out at about 0.8 and 1.9 s, within the two seconds waited below.
      Object& flyer = Flyer(kind, {0, 5}, {.timeShoot = 0.5f});
      const Ref<Object> alive = &flyer;
      RunFrames(3);
      hub.raise();
      // The motorbike's events reach the three kinds in this table; the helicopter's pass kHugBomb
      // by, which must then stay alive.
      const bool heard = kind.helicopter || !hub.helicopter;
      if (!heard) {
        EXPECT_FALSE(Base(flyer).isDead());
        flyer.DestroyNow();
        continue;
      }
      if (hub.kills) {
        EXPECT_TRUE(Base(flyer).isDead());
        EXPECT_EQ(Clip(flyer), "dead");
        RunSeconds(1.1f);
        EXPECT_FALSE(alive);
        EXPECT_EQ(Loose("item"), 0) << "the hub's kill leaves nothing";
        // Leaving no items does not mean going uncounted: kHugBomb still reports its death.
        EXPECT_EQ(waves, kind.countsKill ? 1 : 0);
        continue;
      }
      // Stopped: alive, flying, patrolling on, never shooting again.
      EXPECT_EQ(Clip(flyer), "fly");
      const float x = flyer.Position().x;
      // Two seconds are one full pass, so a flyer that starts near 0 ends near 4, well beyond the
      // one unit asked for.
      RunSeconds(2);
      EXPECT_FALSE(Base(flyer).isDead());
      EXPECT_EQ(Clip(flyer), "fly");
      EXPECT_EQ(Shots().size(), 0u);
      EXPECT_GT(std::abs(flyer.Position().x - x), 1) << "it patrols on";
      (hub.helicopter ? HelicopterController::onKillMonsterEvent : MotoController::onKillMonsterEvent).Raise();
      EXPECT_TRUE(Base(flyer).isDead()) << "a later kill still ends it";
      RunSeconds(1.1f);
      EXPECT_FALSE(alive);
      EXPECT_EQ(Loose("item"), 0);
    }
  }
}

TEST_F(Flyers, TheFlyingBombObeysBothVehicleHubs) {
  struct Hub {
    const char* name;
    // References, so that a raise goes to the hub's own event, where the bomb listens.
    Event<>& kill;
    Event<>& stop;
  };
  const Hub hubs[] = {
      {"helicopter", HelicopterController::onKillMonsterEvent, HelicopterController::onStopAllMonsterEvent},
      {"motorbike", MotoController::onKillMonsterEvent, MotoController::onStopAllMonsterEvent},
  };
  for (const Hub& hub : hubs) {
    for (const bool stopFirst : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", hub.name, stopFirst ? "stopped, then killed" : "killed"));
      Sweep();
      waves = 0;
      Object& bomb = Bomb({0, 5}, true);
      const Ref<Object> alive = &bomb;
      RunFrames(3);
      if (stopFirst) {
        hub.stop.Raise();
        EXPECT_EQ(Clip(bomb), "fly");
        // Both circles have to be off: the sight starts the homing and the fuse circle the
        // countdown.
        EXPECT_FALSE(bomb.Find("sight")->Get<Collider>()->IsEnabled());
        EXPECT_FALSE(bomb.Find("fuse")->Get<Collider>()->IsEnabled());
        // A hero who flies right past it neither draws it nor lights its fuse.
        Object& hero = Hero({0.5f, 4});
        // Longer than the 0.4 s fuse, so a bomb that had noticed the hero would have moved or gone
        // off by now.
        RunSeconds(1);
        EXPECT_FALSE(Base(bomb).isDead());
        EXPECT_NEAR(bomb.Position().x, 0, 0.01f);
        EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);
        hero.DestroyNow();
      }
      hub.kill.Raise();
      EXPECT_TRUE(Base(bomb).isDead());
      EXPECT_EQ(Clip(bomb), "dead");
      RunSeconds(1.1f);
      EXPECT_FALSE(alive);
      EXPECT_EQ(Loose("item"), 0) << "the hub's kill leaves nothing";
      EXPECT_EQ(Loose("flash"), 0) << "and sets off no blast";
      EXPECT_EQ(waves, 0) << "nor tells the challenge hub";
    }
  }
}

TEST_F(Flyers, VehicleShotsGoAtTheKillBulletEventAndAtTheEndOfTheirClip) {
  // Facing right: the shot flies right, 5 units a second, measured from its start.
  Object& flyer = Flyer(kBigGun, {0, 5}, {.timeShoot = 0.2f, .path = false, .scale = {-1, 1}});
  ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 2));
  Object* shot = Shots().front();
  const Ref<Object> first = shot;
  const float start = shot->Position().x;
  // The muzzle is at -0.5 in the flyer's own space, and the scale of -1 mirrors it to 0.5.
  EXPECT_NEAR(start, 0.5f, 0.05f) << "from the mirrored muzzle";
  RunSeconds(1);
  EXPECT_NEAR(shot->Position().x, start + 5, 0.15f);
  RunSeconds(1);
  EXPECT_NEAR(shot->Position().x, start + 10, 0.15f);
  flyer.Get<GunFlyer>()->OnStopMonster();
  // The shot has already flown for two seconds, so this brings it to 5.2 s, just past its clip.
  RunSeconds(3.2f);
  EXPECT_FALSE(first) << "its five-second clip is its life";

  // A player's shot bursts it without harm; the hub removes the live ones at once.
  flyer.DestroyNow();
  Object& gunner = Flyer(kBigGun, {0, 5}, {.timeShoot = 0.2f, .path = false});
  ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 2));
  // A still target in the shot's way. Radii of 0.2 and 0.3 meet when the centres are 0.5 apart, at
  // x -1.5, which the shot reaches 0.2 s after leaving the muzzle.
  Make(R"({"layer": "player-bullet", "tag": "player-bullet", "position": [-2, 5],
      "Rigidbody": {"type": "Kinematic"}, "CircleCollider": {"radius": 0.3, "trigger": true}})");
  RunSeconds(0.5f);
  EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);
  ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 2));
  RunSeconds(0.05f);
  // Shots that have already burst may be among these and may stay, so the test asks for a smaller
  // count with nothing unspent left, not for zero.
  const std::size_t live = Shots().size();
  HelicopterController::onKillBulletEvent.Raise();
  RunFrames();
  EXPECT_LT(Shots().size(), live);
  for (Object* left : Shots()) EXPECT_TRUE(left->Get<ObjectMonsterFlyBullet>()->IsSpent());
  gunner.DestroyNow();
}

TEST_F(Flyers, GunFlyersChaseOnceAndSpeedUpOutOfSight) {
  Object& flyer = Flyer(kFun, {0, 5}, {.follow = true});
  RunFrames(3);
  auto& gun = *flyer.Get<GunFlyer>();
  Object& hero = Hero({flyer.Position().x + 1, 3});
  RunFrames(3);
  EXPECT_FLOAT_EQ(gun.m_baseSpeed, 6) << "in sight";
  // Ten units is outside the sight's radius of 4, yet the chase must go on, and faster.
  hero.SetPosition({flyer.Position().x + 10, 3});
  RunFrames(3);
  EXPECT_FLOAT_EQ(gun.m_baseSpeed, 7) << "out of sight";
  const Vec2 from = flyer.Position();
  RunSeconds(0.5f);
  // Half a second at 7 would give 3.5 units and at 6 just 3, so this bound also tells the two
  // speeds apart.
  EXPECT_GT(flyer.Position().x, from.x + 3) << "it closes in on the player";
  EXPECT_LT(flyer.LocalScale().x, 0) << "facing right, toward them";
}

TEST_F(Flyers, TheSimpleFlyerFallsToAWeaponAndExplodesWhereItLands) {
  // Without ground the fall would not end, and the wait for the landing would time out.
  Ground(-10, 0, 20, 1);
  // Written out in full because this component's fields differ from the shared ones, with m_spine
  // in place of spine, for example.
  Object& flyer = Make(R"({"layer": "enemy", "position": [0, 5],
      "Rigidbody": {"type": "Kinematic"}, "BoxCollider": {"size": [1, 1], "trigger": true},
      "ObjectMonsterFly1": {"m_path": [[0, 5], [4, 5]], "m_moveTime": 2, "m_body": "body", "m_spine": "skeleton",
        "m_effectDead": "boom", "m_effectBlood": "blood", "m_rigidbody": "."},
      "children": {"body": {"position": [0, 0.2]}, "skeleton": {"SkeletonAnimation": {"rig": "test-flyer", "clip": "fly"}},
        "boom": {"active": false}, "blood": {"active": false}, "bolt": {"ObjectMonsterFly1Child": {}}}})",
                       &Level());
  const Ref<Object> alive = &flyer;
  // The template gives "bolt" no fields, so the child has to find its monster by itself.
  EXPECT_EQ(flyer.Find("bolt")->Get<ObjectMonsterFly1Child>()->m_monster.Get(), flyer.Get<ObjectMonsterFly1>());
  RunSeconds(1);
  EXPECT_NEAR(flyer.Position().x, 2, 0.2f);
  Object& hero = Hero({flyer.Position().x, 4});
  RunFrames(2);
  EXPECT_EQ(MainModel::health, 80);
  hero.DestroyNow();

  // A blade from its right throws it left; a second blow does nothing.
  Object& blade = Make(fmt::format(R"({{"layer": "player", "tag": "weapon", "position": [{}, 5],
      "Rigidbody": {{"type": "Kinematic"}}, "BoxCollider": {{"size": [0.6, 0.6], "trigger": true}}}})",
                                   flyer.Position().x + 0.6f));
  // Half widths of 0.5 and 0.3 overlap at a distance of 0.6, so the blow lands without the blade
  // moving.
  RunFrames(2);
  auto& fly1 = *flyer.Get<ObjectMonsterFly1>();
  ASSERT_TRUE(fly1.IsDead());
  EXPECT_FALSE(flyer.Find("body")->IsActiveSelf());
  blade.DestroyNow();
  const float struckAt = flyer.Position().x;
  // Stands on the side the flyer is thrown to, so a fall that still hurt would show in the health.
  Object& later = Hero({struckAt - 2, 0.5f});
  // The landing shows as a body that is no longer simulated. The check of alive comes first
  // because the flyer may be gone while this condition is still being polled.
  ASSERT_TRUE(RunUntil(
      [&] { return alive && flyer.Get<ObjectMonsterFly1>()->IsDead() && !flyer.Get<Rigidbody>()->IsSimulated(); }, 3));
  EXPECT_LT(flyer.Position().x, struckAt - 0.5f);
  EXPECT_EQ(MainModel::health, 80) << "a falling flyer hurts nobody";
  later.DestroyNow();
  EXPECT_EQ(flyer.Find("skeleton")->Get<SkeletonAnimation>()->Current(0)->Name(), "dead");
  RunSeconds(1);
  EXPECT_FALSE(alive) << "gone at the end of \"dead\"";
  // The explosion has to outlive the flyer, so it is looked for in the level.
  EXPECT_EQ(Loose("boom"), 1);
}

TEST_F(Flyers, TheBiterChasesBesideThePlayerBitesAtItsEventAndGoesBackWhenThePlayerDies) {
  Object& flyer = Flyer(kBiter, {0, 5}, {.follow = true});
  RunSeconds(0.5f);
  // About x 1 after half a second of patrol. The return after the chase is measured against this
  // point.
  const Vec2 paused = flyer.Position();
  Object& hero = Hero({paused.x + 3, 2});
  RunSeconds(0.3f);
  EXPECT_LT(flyer.LocalScale().x, 0) << "it faces the player to its right";
  // It hovers one unit on its side of the player and two above: within reach, it bites once per "attack".
  ASSERT_TRUE(RunUntil([&] { return flyer.Get<ObjectMonsterFly2>()->m_attack; }, 3));
  ASSERT_TRUE(RunUntil([] { return MainModel::health < MainModel::S_MAX_HEALTH; }, 1));
  EXPECT_EQ(MainModel::health, 80);
  // The bite comes 0.3 s into a 0.6 s clip, so bites are 0.6 s apart and this wait has room for
  // one more: 80 becomes 60.
  RunSeconds(0.65f);
  EXPECT_EQ(MainModel::health, 60);
  EXPECT_NEAR(flyer.Position().x, hero.Position().x - 1, 0.6f);

  // The dead hero's body leaves its reach; the flyer sees the death when it next moves.
  MainModel::health = 0;
  hero.SetPosition(hero.Position() + Vec2{0, -6});
  ASSERT_TRUE(RunUntil([&] { return std::abs(flyer.Position().x - paused.x) < 0.1f; }, 1))
      << "back where it left its path";
  EXPECT_NEAR(flyer.Position().y, 5, 0.1f);
  MainModel::health = MainModel::S_MAX_HEALTH;
  hero.DestroyNow();
  RunFrames(2);
  EXPECT_TRUE(flyer.Find("sight")->Get<Collider>()->IsEnabled()) << "its sight is armed again";
}

TEST_F(Flyers, TheFlyingBombHomesLightsItsFuseOnceAndItsBlastHurtsOnce) {
  Object& bomb = Bomb({0, 5}, true);
  const Ref<Object> alive = &bomb;
  Object& hero = Hero({3, 3});
  RunSeconds(0.3f);
  EXPECT_FALSE(bomb.Find("sight")->Get<Collider>()->IsEnabled()) << "it has seen the player";
  EXPECT_LT(bomb.LocalScale().x, 0);
  // The fuse burns for "hit", 0.4 s, then the blast: the hero inside it loses 20, once.
  ASSERT_TRUE(RunUntil([] { return MainModel::health < MainModel::S_MAX_HEALTH; }, 3));
  EXPECT_EQ(MainModel::health, 80);
  // The fuse circle has a radius of 1 and can light before the bomb reaches its aim point, hence
  // the wide margin.
  EXPECT_NEAR((bomb.Position() - (hero.Position() + Vec2{0, 1})).Length(), 0, 1.2f) << "it homed at chest height";
  // Leaves the blast time to hurt the hero a second time, which it must not do.
  RunSeconds(0.6f);
  EXPECT_FALSE(alive);
  EXPECT_EQ(MainModel::health, 80);
  EXPECT_EQ(Loose("item"), 0) << "a bomb that goes off leaves nothing";
  EXPECT_EQ(waves, 0);
  EXPECT_EQ(Loose("flash"), 1);
}

TEST_F(Flyers, TheFlyingBombHomesOnAPointAheadOfTheRider) {
  Object& bomb = Bomb({0, 5}, true);
  // Seen from three units away, behind it: the point four ahead of the rider is half a unit in front of the bomb.
  Object& rider = Make(R"({"layer": "player", "tag": "Player", "position": [-3.5, 4],
      "Rigidbody": {"type": "Kinematic"}, "BoxCollider": {"size": [0.8, 2], "offset": [0, 1]},
      "FlyerTestRider": {}})");
  RunFrames(3);
  EXPECT_LT(bomb.LocalScale().x, 0) << "turned toward the point ahead";
  RunSeconds(1);
  // The aim point is (0.5, 5). The rider stays four units behind it, outside the fuse's radius of
  // 1, so the bomb hangs there and does not go off.
  EXPECT_NEAR((bomb.Position() - (rider.Position() + Vec2{4, 1})).Length(), 0, 0.1f);
}

TEST_F(Flyers, AFlyingBombShotDuringItsFuseOrStoppedSetsOffNoBlast) {
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stopped" : "shot");
    MainModel::health = MainModel::S_MAX_HEALTH;
    // Not homing, so the hero next to it lights the fuse while the bomb stays in place.
    Object& bomb = Bomb({0, 5}, false);
    Object& hero = Hero({0.5f, 4});
    RunFrames(3);
    ASSERT_EQ(Clip(bomb), "hit") << "the fuse burns";
    if (stop) {
      MotoController::onStopAllMonsterEvent.Raise();
      EXPECT_EQ(Clip(bomb), "fly");
      EXPECT_FALSE(bomb.Find("sight")->Get<Collider>()->IsEnabled());
      EXPECT_FALSE(bomb.Find("fuse")->Get<Collider>()->IsEnabled());
    } else {
      Base(bomb).Hurt(100);
    }
    // Covers what is left of the 0.4 s fuse as well as the second or so that a bomb shot down
    // takes to disappear.
    RunSeconds(1.2f);
    EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);
    EXPECT_EQ(Loose("flash"), 0);
    hero.DestroyNow();
    if (stop) {
      EXPECT_FALSE(Base(bomb).isDead());
      bomb.DestroyNow();
    } else {
      EXPECT_EQ(Loose("item"), 2) << "shot down, it leaves its items";
    }
    Sweep();
  }
}

TEST_F(Flyers, EndingAnAttackHalfwayIsClean) {
  enum class End { KillMonster, KillHero, LeaveLevel };
  // Eighteen rounds with no expectations of their own: the test passes if they run through, even
  // when timers, tweens or listeners come due after their owner has gone.
  for (const Kind& kind : kPathKinds) {
    for (const End end : {End::KillMonster, End::KillHero, End::LeaveLevel}) {
      SCOPED_TRACE(fmt::format("{} {}", kind.name, static_cast<int>(end)));
      MainModel::health = MainModel::S_MAX_HEALTH;
      Object& flyer = Flyer(kind, {0, 5}, {.timeShoot = 0.3f, .follow = true});
      Object& hero = Hero({-3, 4});
      Object& bomb = Bomb({-2, 5}, true);
      // On its plain timing a shooter attacks from 0.3 s to 0.9 s and fires at 0.6 s, so at 0.75 s
      // the clip still plays and the shot is in the air.
      RunSeconds(0.75f);
      switch (end) {
        case End::KillMonster:
          Base(flyer).Hurt(100);
          Base(bomb).Hurt(100);
          break;
        case End::KillHero:
          // Health drops to zero before the object goes, so the monsters have to cope with a
          // player who is both dead and missing.
          MainModel::health = 0;
          hero.DestroyNow();
          break;
        case End::LeaveLevel:
          // Takes the flyer and the bomb along, so their references must not be used after this
          // point.
          Sweep();
          break;
      }
      // Longer than the second a dying flyer needs, so that what was due after the end gets its
      // chance to run.
      RunSeconds(1.5f);
      // Loops over a copy, because destroying an object changes the scene's own list.
      for (Object* object : std::vector<Object*>(Scene::TopObjects())) object->DestroyNow();
      RunFrames();
    }
  }
}

}  // namespace
