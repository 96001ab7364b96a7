/*
 * Launches enemy bullets built from JSON and steps the simulation to check their flight, their
 * burst and the damage they do. A bullet hangs inert until Init gives it damage, an aim and a
 * speed, so the scene is set up first and the bullet armed last. Its end is watched through a Ref,
 * because a plain reference dangles once the object is destroyed.
 */
#include "game/monsters/shots/object_monster_bullet.h"
#include "shooter_fixture.h"

namespace {

/// An enemy bullet at `at`, with a puff to leave where it bursts.
ObjectMonsterBullet& Bullet(Vec2 at) {
  // The JSON braces are doubled because fmt reads single ones as slots; only the two position
  // slots are filled.
  Object& bullet = Make(fmt::format(R"({{"layer": "enemy-shot", "position": [{}, {}],
      "CircleCollider": {{"radius": 0.2, "trigger": true}},
      "ObjectMonsterBullet": {{"m_effect": "puff", "m_audio": "object-bullet"}},
      "children": {{"puff": {{"active": false}}}}}})",
                                    at.x, at.y));
  return *bullet.Get<ObjectMonsterBullet>();
}

using EnemyBullets = ShooterTest;

TEST_F(EnemyBullets, FlyTheirReachAlongTheAimAndAreGoneAtItsEnd) {
  struct Case {
    Vec2 direction;
    float angle;
    Vec2 after1s;  // from the origin, at 10 units a second
  };
  // The aim {0, 3} is three units long yet must still cover 10 units in a second, so only its
  // direction counts. A zero aim stays put at angle 0 but expires on the same clock.
  for (const Case& c : {Case{{0, 3}, 90, {0, 10}}, Case{{-1, 0}, 180, {-10, 0}}, Case{{0, 0}, 0, {0, 0}}}) {
    SCOPED_TRACE(c.angle);
    ObjectMonsterBullet& bullet = Bullet({0, 0});
    const Ref<Object> alive = &bullet.object();
    bullet.Init(20, c.direction, 10);
    EXPECT_NEAR(bullet.object().Rotation(), c.angle, 1e-3f);
    RunSeconds(1);
    EXPECT_THAT(bullet.Position(), IsNear(c.after1s, 0.05f));
    RunSeconds(8.9f);
    EXPECT_TRUE(alive) << "a 100-unit flight at 10 units a second lasts 10 s";
    // This moves the clock from 9.9 s to 10.1 s, either side of the expected end at 100 / 10 = 10
    // s.
    RunSeconds(0.2f);
    EXPECT_FALSE(alive);
  }
}

TEST_F(EnemyBullets, BurstOnWhateverTheyOverlapAndHurtOnlyThePlayerOnce) {
  Wall(3, -2, 4);
  ObjectMonsterBullet& atWall = Bullet({0, 0});
  const Ref<Object> first = &atWall.object();
  atWall.Init(20, {1, 0}, 10);
  ASSERT_TRUE(RunUntil([&] { return !first; }, 1));
  EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);
  EXPECT_EQ(Copies("puff").size(), 1u) << "its puff shows where it burst";
  RunSeconds(0.6f);
  EXPECT_TRUE(Copies("puff").empty()) << "and goes after half a second";

  // Two overlaps in one step, the hero's among them: the first spends it.
  Hero({-5, 0});
  Make(R"({"layer": "enemy", "position": [-5, 1], "BoxCollider": {"size": [1, 1], "trigger": true}})");
  ObjectMonsterBullet& atHero = Bullet({-5, 1});
  const Ref<Object> second = &atHero.object();
  atHero.Init(20, {-1, 0}, 10);
  RunFrames(3);
  // One hit of 20 leaves 80; a bullet that also acted on its second overlap could leave 60.
  EXPECT_EQ(MainModel::health, 80);
  EXPECT_FALSE(second);
}

TEST_F(EnemyBullets, IgnoreOverlapsUntilArmed) {
  Hero({0, 0});
  ObjectMonsterBullet& bullet = Bullet({0, 1});
  // Init is not called here, so the bullet must neither hurt the hero it overlaps nor move.
  RunFrames(3);
  EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);
  EXPECT_THAT(bullet.Position(), IsNear({0, 1}));
}

}  // namespace
