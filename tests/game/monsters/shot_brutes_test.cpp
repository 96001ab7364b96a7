/*
 * Shoots a rolling brute with real bullets and follows its health down to death, for several
 * resting times and rotations. `Kettle` builds the brute, `Shoot` sends one bullet off, and the
 * test lets time run so that physics brings the two together.
 */
#include "game/monsters/object_monster_follow.h"
#include "game/player/player_bullet.h"
#include "monster_fixture.h"

namespace {

constexpr float kRadius = 0.82f;
constexpr int kHealth = 100;
constexpr int kDamage = 12;

/// A brute shaped like the kettle: its origin the centre of a ball that rolls freely.
Object& Kettle(Vec2 at) {
  return Make(fmt::format(R"({{"layer": "enemy", "position": [{}, {}],
      "Rigidbody": {{"mass": 2, "gravityScale": 5.5, "linearDamping": 2.5, "angularDamping": 0.5}},
      "CircleCollider": {{"radius": {}, "friction": 0.8}},
      "ObjectMonsterFollow": {{"m_playerLayer": ["player"], "m_collider": ".", "m_rigidbody": ".", "m_body": "body",
        "m_force": 36, "health": {}, "healthProgress": "bar/hp-progress", "center": "center", "spine": "skeleton",
        "m_effectDead": "boom", {}}},
      "children": {{{}, "boom": {{"active": false}}}}}})",
                          at.x, at.y, kRadius, kHealth, kHitEffects, kBarChildren));
}

/// A pistol shot fired from `from` along `direction`.
void Shoot(Vec2 from, Vec2 direction) {
  Object& shot = Make(fmt::format(R"({{"layer": "player-bullet", "tag": "player-bullet", "position": [{}, {}],
      "CircleCollider": {{"radius": 0.15, "trigger": true}}, "PlayerBullet": {{}}}})",
                                  from.x, from.y));
  WeaponInfo pistol;
  pistol.damage = kDamage;
  pistol.moveSpeed = 18;
  pistol.range = 9;
  pistol.effectSize = 1;
  pistol.bulletSize = 1;
  shot.Get<PlayerBullet>()->Init(direction, nullptr, nullptr, pistol);
}

using ShotBrutes = MonsterTest;

TEST_F(ShotBrutes, AKettleShotWhileItRestsOrRollsLosesHealthAndDies) {
  struct Case {
    const char* name;
    float rest;   // seconds on the ground before the first shot
    float angle;  // degrees it has rolled
  };
  // The rotation turns the children along with the root. At 900 = 2 * 360 + 180 degrees the brute
  // is upside down, and its "body" box, which normally reaches up from the origin, hangs below it.
  for (const Case& c :
       {Case{"fresh", 0.1f, 0}, Case{"settled", 4, 0}, Case{"rolled", 0.1f, 137}, Case{"rolled over", 0.1f, 900}}) {
    SCOPED_TRACE(c.name);
    Ground(-20, 0, 40, 1);
    Object& kettle = Kettle({2, kRadius});
    kettle.SetRotation(c.angle);
    RunSeconds(c.rest);
    auto* brute = kettle.Get<ObjectMonsterFollow>();
    // The gap to the ball is about 4 units, which a shot at 18 units a second crosses in some 0.22
    // s, well inside the wait.
    Shoot({-3, 1}, {1, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(brute->CurrentHp(), kHealth - kDamage);
    // 100 / 12 gives 8 more shots. With the first that makes 9 and 108 damage, enough to kill;
    // after 8 in all, 4 health would be left. Each is aimed from the brute's current place, as it
    // may have rolled.
    for (int shot = 0; shot < kHealth / kDamage && !brute->isDead(); ++shot) {
      Shoot({kettle.Position().x - 3, 1}, {1, 0});
      RunSeconds(0.3f);
    }
    EXPECT_TRUE(brute->isDead());
    Scene::Clear();
  }
}

}  // namespace
