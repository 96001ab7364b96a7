#pragma once

#include <string>

#include "game/combat/effect_popups.h"
#include "shooter_fixture.h"

/// Stands in for the floating coin text: notes the coins it was asked to credit.
class GroundTestCoins : public CoinPopup {
 public:
  void Init(int coins, Object& /*parent*/) override { credited += coins; }
  static inline int credited = 0;
};

/// Stands in for the item drop of the turrets: notes whether it was told to drop nothing.
class GroundTestItems : public Component {
 public:
  void Describe(Fields& f) override { f.Action("Stop", &GroundTestItems::Stop); }
  void Stop(bool stop) { stopped = stop; }
  bool stopped = false;
};

namespace GroundMonsters {

/// What every monster of these tests carries: a bar, a centre, hit effects, the test rig, a coin drop and a coin
/// popup, a blast.
inline std::string Parts() {
  return R"("bar": {"position": [0, 2], "active": false, "children": {
        "hp-progress-white": {"SpriteRenderer": {"drawMode": "Sliced", "size": [0.78125, 0.1]}},
        "hp-progress": {"SpriteRenderer": {"drawMode": "Sliced", "size": [0.78125, 0.1]}}}},
      "center": {"position": [0, 0.6]},
      "blood": {"active": false},
      "number": {"active": false},
      "skeleton": {"SkeletonAnimation": {"rig": "test-shooter", "clip": "idle"}},
      "drop": {"MonsterTestDrop": {}},
      "coins": {"GroundTestCoins": {}},
      "boom": {"active": false, "children": {"smoke": {}}})";
}

/// The fields every monster of these tests sets on its `ObjectBase`.
inline constexpr const char* kBase =
    R"("health": 30, "coin": 4, "healthProgress": "bar/hp-progress", "center": "center",
      "spine": "skeleton", "coinEffect": "coins", "m_effectDead": "boom", "m_effectBlood": "blood", "m_effectDamage": "number")";

/// A round range child that calls the owner's `enter` and `exit` handlers (and `stay`, when given).
inline std::string Range(std::string_view name, float width, std::string_view enter, std::string_view exit,
                         std::string_view stay = "") {
  return fmt::format(R"("{}": {{"layer": "range", "BoxCollider": {{"size": [{}, 4], "offset": [0, 1], "trigger": true}},
      "Trigger2DHelper": {{"m_onTriggerEnter2D": [{{"gameObject": "..", "method": "{}"}}],
        "m_onTriggerExit2D": [{{"gameObject": "..", "method": "{}"}}],
        "m_onTriggerStay2D": [{{"gameObject": "..", "method": "{}"}}]}}}})",
                     name, width, enter, exit, stay);
}

/// Every builder puts its monster under `level`, as a level holds its monsters.

/// A fireball for a shooter whose muzzle is its child "muzzle"; its "fx_enemi" lasts 4 s.
inline constexpr const char* kFireball = R"("fireball": {"active": false, "layer": "enemy-shot",
      "Rigidbody": {"type": "Kinematic"}, "CircleCollider": {"radius": 0.2},
      "ObjectMonsterFireBullet": {"m_shootPoint": "muzzle", "m_spine": "look", "m_effectExplosion": "burst"},
      "children": {"look": {"SkeletonAnimation": {"rig": "test-shooter", "clip": "fx_enemi", "loop": false}},
        "burst": {"active": false}}})";

/// A gun round of the kind `component` names.
inline std::string Round(std::string_view component) {
  return fmt::format(R"("round": {{"active": false, "layer": "enemy-shot", "CircleCollider": {{"radius": 0.15,
      "trigger": true}}, "{}": {{"m_spine": "look", "m_effect": "burst"}},
      "children": {{"look": {{}}, "burst": {{"active": false}}}}}})",
                     component);
}

/// The fire stove, drawn facing left: it spits towards -x.
inline Object& Fire(Object& level, Vec2 at) {
  return Make(fmt::format(R"({{"layer": "enemy", "position": [{}, {}],
      "BoxCollider": {{"size": [1, 1.2], "offset": [0, 0.6], "trigger": true}},
      "ObjectMonsterFire": {{{}, "m_bullet": "fireball", "m_timeShoot": 0.5, "m_damageBullet": 15, "m_bulletSpeed": 6,
        "m_body": "body", "m_dropCoinMonster": "drop"}},
      "children": {{{}, "body": {{}}, "muzzle": {{"position": [-0.7, 0.6]}}, {}}}}})",
                          at.x, at.y, kBase, Parts(), kFireball),
              &level);
}

/// The two-gun walker: it walks at 2, runs at 4 and shoots when the hero is within 4.
inline Object& WalkingShooter(Object& level, Vec2 at) {
  return Make(
      fmt::format(R"({{"layer": "enemy", "position": [{}, {}],
      "Rigidbody": {{"freezeRotation": true, "gravityScale": 5}},
      "BoxCollider": {{"size": [1, 1.4], "offset": [0, 0.7], "friction": 0}},
      "ObjectMonsterMoveFlatShooter": {{{}, "m_coin": 4, "m_speedWalk": 2, "m_speedRun": 4, "m_timeShoot": 0.5,
        "m_damageBullet": 10, "m_bulletSpeed": 12, "m_wallLayer": ["ground", "wall"], "m_rigidbody": ".",
        "m_collider": ".", "m_body": "body", "m_bullet": "round", "m_rangeFollow": "follow", "m_rangeShoot": "sight",
        "m_dropCoinMonster": "drop"}},
      "children": {{{}, "body": {{}}, {}, {}, {}}}}})",
                  at.x, at.y, kBase, Parts(), Range("follow", 16, "", "OnFollowTriggerExit2D", "OnFollowTriggerStay2D"),
                  Range("sight", 8, "OnShootTriggerEnter2D", "OnShootTriggerExit2D"),
                  Round("ObjectMonsterShootBullet")),
      &level);
}

/// A turret of class `kind` on its plinth, with its body relay and an item drop; it shoots within 4.
inline Object& Turret(Object& level, std::string_view kind, Vec2 at) {
  return Make(fmt::format(R"({{"layer": "enemy", "position": [{}, {}],
      "BoxCollider": {{"size": [1.2, 1.4], "offset": [0, 0.7]}},
      "{}": {{{}, "m_healthReduce": 20, "m_bulletDamage": 5, "m_timeShoot": 0.5, "m_collider": ".",
        "m_colliderRange": "sight", "m_body": "body", "m_bullet": "round"}},
      "GroundTestItems": {{}},
      "children": {{{}, "body": {{"layer": "hazard", "BoxCollider": {{"size": [1.2, 1.4], "offset": [0, 0.7],
        "trigger": true}}, "{}Body": {{"m_monster": ".."}}}}, {}, {}}}}})",
                          at.x, at.y, kind, kBase, Parts(), kind,
                          Range("sight", 8, "OnShootTriggerEnter2D", "OnShootTriggerExit2D"),
                          Round("ObjectMonsterShooterBullet")),
              &level);
}

/// A stick fighter of class `kind` ("ObjectStick1" or "ObjectStick2") patrolling 4 units about its post, with its
/// follow box (8 wide), attack box (3 wide) and, for the staff, the staff's hitbox in front of it.
inline Object& Stick(Object& level, std::string_view kind, Vec2 at, std::string_view extra = "") {
  const bool staff = kind == "ObjectStick1";
  return Make(
      fmt::format(R"({{"layer": "enemy", "position": [{}, {}],
      "Rigidbody": {{"freezeRotation": true, "gravityScale": 5}},
      "CapsuleCollider": {{"size": [0.8, 1.6], "offset": [0, 0.8], "friction": 0}},
      "{}": {{{}, "m_moveSpeed": 4, "m_rangeMoveAuto": 4, "m_rigidbody": ".", "m_body": ".", "m_boxFollow": "follow",
        "m_boxAttack": "reach", {}{}}},
      "children": {{{},
        "follow": {{"layer": "range", "BoxCollider": {{"size": [8, 3], "offset": [0, 1], "trigger": true}},
          "{}Range": {{"m_monster": ".."}}}},
        "reach": {{"layer": "range", "BoxCollider": {{"size": [3, 3], "offset": [0, 1], "trigger": true}},
          "{}AttackRange": {{"m_monster": ".."}}}},
        "staff": {{"layer": "hazard", "BoxCollider": {{"size": [1.2, 1], "offset": [0.9, 1], "trigger": true}}{}}},
        "muzzle": {{"position": [0.6, 1], "scale": [-1, 1]}}, {}}}}})",
                  at.x, at.y, kind, kBase,
                  staff ? R"("m_timeAttack": 1, "m_boundingBoxFollower": "staff")"
                        : R"("m_timeShoot": 1, "m_bulletSpeed": 6, "m_shootPoint": "muzzle", "m_bullet": "fireball")",
                  extra, Parts(), kind, kind, staff ? R"(, "ObjectStick1Weapon": {"m_monster": ".."})" : "", kFireball),
      &level);
}

/// The summoning walker, with a pool of copies and a summon range 6 wide.
inline Object& Summoner(Object& level, Vec2 at) {
  return Make(fmt::format(R"({{"layer": "enemy", "position": [{}, {}],
      "Rigidbody": {{"freezeRotation": true, "gravityScale": 5}},
      "BoxCollider": {{"size": [1, 1], "offset": [0, 0.5], "friction": 0}},
      "ObjectMonsterMoveFlatSummon": {{{}, "m_speed": 2, "m_maximumSummon": 2, "m_timeNextSummon": 1,
        "m_wallLayer": ["ground", "wall"], "m_rigidbody": ".", "m_collider": ".", "m_body": "body", "m_range": "range",
        "m_dropCoinMonster": "drop", "m_ghost": "ghost"}},
      "ObjectMonsterSummon": {{"m_quantity": 2}},
      "children": {{{}, "body": {{}}, "ghost": {{"SkeletonGhost": {{"skeleton": "../skeleton"}}}},
        "range": {{"layer": "range", "BoxCollider": {{"size": [6, 3], "offset": [0, 1], "trigger": true}},
          "ObjectMonsterMoveFlatSummonRange": {{"m_monster": ".."}}}}}}}})",
                          at.x, at.y, kBase, Parts()),
              &level);
}

/// The flat walker, walking right at 2 and hurting by contact.
inline Object& Walker(Object& level, Vec2 at) {
  return Make(fmt::format(R"({{"layer": "enemy", "position": [{}, {}],
      "Rigidbody": {{"freezeRotation": true, "gravityScale": 5}},
      "BoxCollider": {{"size": [1, 1], "offset": [0, 0.5], "friction": 0}},
      "ObjectMonsterMoveFlat": {{{}, "m_speed": 2, "m_direction": "Right", "m_wallLayer": ["ground", "wall"],
        "m_rigidbody": ".", "m_collider": ".", "m_body": "body", "m_dropCoinMonster": "drop"}},
      "children": {{{}, "body": {{}}}}}})",
                          at.x, at.y, kBase, Parts()),
              &level);
}

/// The rolling brute, pushed at the hero once it is level with it and hitting again every second of touch.
inline Object& Brute(Object& level, Vec2 at) {
  return Make(fmt::format(R"({{"layer": "enemy", "position": [{}, {}],
      "Rigidbody": {{"mass": 1, "gravityScale": 5}}, "CircleCollider": {{"radius": 0.5, "offset": [0, 0.5]}},
      "ObjectMonsterFollow": {{{}, "m_coin": 4, "m_playerLayer": ["player"], "m_collider": ".", "m_rigidbody": ".",
        "m_body": "body", "m_timeWaitToHit": 1, "m_force": 20}},
      "children": {{{}, "body": {{}}}}}})",
                          at.x, at.y, kBase, Parts()),
              &level);
}

}  // namespace GroundMonsters
