/*
 * Fires monster shots and kills turrets in levels built from JSON, then reads back positions,
 * scales, states and child objects. The fireball tests call `Init` on a shot themselves, with no
 * shooter firing it. The turret tests drive guns through the static calls of the helicopter and
 * moto hubs, which take no turret as argument. Tests that loop over cases end each round with
 * `Scene::Clear`, so nothing from one case is left to meet the next.
 */
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/monsters/ground/object_monster_shooter.h"
#include "game/monsters/shots/object_monster_fire_bullet.h"
#include "ground_monsters.h"

namespace {

using ShotsAndTurrets = ShooterTest;

TEST_F(ShotsAndTurrets, FireballsFlyAwayFromTheirShootersDrawnFacing) {
  struct Case {
    float shooterScale;
    float after1s;  // x, from a muzzle at 10 at 5 units a second
    float lookScale;
  };
  // An unmirrored shooter fires to the left: from 10 the ball gets to 10 - 5 * 1 = 5, with its
  // look at -1. A mirrored one fires right, to 15.
  for (const Case c : {Case{1, 5, -1}, Case{-1, 15, 1}}) {
    SCOPED_TRACE(c.shooterScale);
    Object& shooter = Make(fmt::format(R"({{"scale": [{}, 1], "children": {{"muzzle": {{}},
        "fireball": {{"layer": "enemy-shot", "Rigidbody": {{"type": "Kinematic"}}, "CircleCollider": {{"radius": 0.2}},
          "ObjectMonsterFireBullet": {{"m_shootPoint": "muzzle", "m_spine": "look", "m_effectExplosion": "burst"}},
          "children": {{"look": {{"SkeletonAnimation": {{"rig": "test-shooter", "clip": "fx_enemi", "loop": false}}}},
            "burst": {{"active": false}}}}}}}}}})",
                                       c.shooterScale));
    shooter.Find("muzzle")->SetPosition({10, 1});
    // Shooters put their shot under their own parent, unmirrored.
    Object& ball = *shooter.Find("fireball");
    ball.SetParent(nullptr);
    // Reset before `Init`, so that the -1 or 1 read at the end comes from the shot's own code and
    // not from the mirrored shooter it hung under.
    ball.SetLocalScale(1);
    ball.Get<ObjectMonsterFireBullet>()->Init(20, 5, ObjectMonsterFireBullet::kHorizontal, "", false);
    RunSeconds(1);
    EXPECT_NEAR(ball.Position().x, c.after1s, 0.1f);
    EXPECT_FLOAT_EQ(ball.LocalScale().x, c.lookScale) << "its look points the way it flies";
    Scene::Clear();
  }
}

TEST_F(ShotsAndTurrets, OnlyTheHeavyFireballStopsOnWood) {
  for (const char* kind : {"ObjectMonsterFireBullet", "ObjectMonsterFireBullet1"}) {
    SCOPED_TRACE(kind);
    // The wood spans x from -2.25 to -1.75. A ball of radius 0.2 flying left at 5 units a second
    // touches it at 0.31 s and, if not stopped, is clear of it at 0.49 s, before the check at 0.6
    // s.
    Make(R"({"layer": "ground", "tag": "wood", "position": [-2, 0], "BoxCollider": {"size": [0.5, 3]}})");
    Object& holder = Make(fmt::format(R"({{"children": {{"muzzle": {{"position": [0, 0]}},
        "fireball": {{"layer": "enemy-shot", "Rigidbody": {{"type": "Kinematic"}}, "CircleCollider": {{"radius": 0.2}},
          "{}": {{"m_shootPoint": "muzzle", "m_spine": "look", "m_effectExplosion": "burst"}},
          "children": {{"look": {{"SkeletonAnimation": {{"rig": "test-shooter", "clip": "fx_enemi", "loop": false}}}},
            "burst": {{"active": false}}}}}}}}}})",
                                      kind));
    // Asking for the base type finds both kinds.
    auto& ball = *holder.Find("fireball")->Get<ObjectMonsterFireBullet>();
    ball.Init(20, 5, ObjectMonsterFireBullet::kHorizontal, "", false);
    RunSeconds(0.6f);  // it reaches the wood in a third of a second
    EXPECT_EQ(ball.IsSpent(), std::string_view(kind) == "ObjectMonsterFireBullet1");
    Scene::Clear();
  }
}

TEST_F(ShotsAndTurrets, TurretsKilledByAHubDieQuietlyWithTwoBlastsAndNoItems) {
  struct Case {
    const char* kind;
    void (*kill)();
  };
  for (const Case& c : {Case{"ObjectMonsterShooterAcid", [] { HelicopterController::KillAllMonsterAndBullet(); }},
                        Case{"ObjectMonsterShooterRobot", [] { MotoController::Finish(); }}}) {
    SCOPED_TRACE(c.kind);
    Ground(-20, 0, 40, 1);
    Object& level = Make("{}");
    Object& turret = GroundMonsters::Turret(level, c.kind, {0, 0});
    // Turns false once the turret is destroyed; `turret` itself must not be used after that.
    const Ref<Object> alive = &turret;
    RunFrames(3);
    c.kill();
    auto& gun = *turret.Get<ObjectMonsterShooter>();
    EXPECT_EQ(gun.bodyState(), ObjectMonsterShooter::BodyState::Dead);
    EXPECT_TRUE(turret.Get<GroundTestItems>()->stopped) << "its items stay inside";
    EXPECT_EQ(heals, 0) << "a turret's death is not counted for a challenge wave";
    c.kill();  // a second kill finds it dying
    // Counted after both kills, so a second pair of blasts would show up as four.
    std::size_t blasts = 0;
    for (Object* child : level.Children()) blasts += child->Name() == "boom" ? 1 : 0;
    EXPECT_EQ(blasts, 2u);
    RunSeconds(0.45f);
    EXPECT_FALSE(alive) << "gone a third into its 0.9 s \"dead\", and 0.1 s more";
    Scene::Clear();
  }
}

TEST_F(ShotsAndTurrets, AStoppedTurretStaysAliveAndSilentUntilKilled) {
  Ground(-20, 0, 40, 1);
  Object& level = Make("{}");
  Object& turret = GroundMonsters::Turret(level, "ObjectMonsterShooterDoubleGun", {0, 0});
  auto& gun = *turret.Get<ObjectMonsterShooter>();
  RunFrames(3);
  // Stopped before the hero appears, so the gun has no target while it is still active.
  HelicopterController::StopAllMonster();
  Hero({3, 0});
  RunSeconds(2);
  EXPECT_FALSE(gun.isDead());
  EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH) << "stopped, it never fires";
  gun.Hurt(1);
  EXPECT_FALSE(gun.hurting) << "nor reacts to hits";
  // This is a different hub from the one that stopped it.
  MotoController::Finish();
  EXPECT_EQ(gun.bodyState(), ObjectMonsterShooter::BodyState::Dead) << "a later kill still kills it";
}

}  // namespace
