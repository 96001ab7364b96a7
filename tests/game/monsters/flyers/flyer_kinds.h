#pragma once

#include <string>

#include "../monster_fixture.h"
#include "engine/scene/scene.h"

/// The flying monsters as tests build them: each kind's template in a small form, with the parts all share. The
/// ground monsters' shared table builds its flyer rows from here too, on its own rig, which has the same clips.
namespace FlyerKinds {

/// "attack" fires its shot or bite 0.3 s in; the shot's own clip is its lifetime.
inline constexpr const char* kRig = R"(bone root
bone body parent=root
clip fly length=0.6
  rotate body 0=0 0.6=10
clip attack length=0.6
  rotate body 0=0 0.6=-10
  event 0.3 attack
clip hit length=0.4
  rotate body 0=0 0.4=10
clip dead length=0.9
  rotate body 0=0 0.9=10
clip fx_enemi length=5
  rotate body 0=0 5=10
)";

/// What the flyers fly in when a test gives no level: their shots, explosions and items land here too.
inline Object& Level() {
  for (Object* object : Scene::TopObjects()) {
    if (object->Name() == "level") return *object;
  }
  Object& level = Make("{}");
  level.SetName("level");
  return level;
}

/// The fields every damageable flyer here shares.
inline constexpr const char* kCommon = R"("health": 30, "coin": 4, "healthProgress": "bar/hp-progress",
      "center": "center", "spine": "skeleton", "m_effectDead": "boom", "m_effectBlood": "blood", "m_effectDamage": "number")";

/// The children every flyer here has: bar, centre, hit effects, skeleton, coin drop, an item, explosion, a muzzle and
/// an inactive shot of the component `shot` aimed from it (none without), and a body.
inline std::string Parts(std::string_view body, std::string_view shot, std::string_view rig) {
  // A fireball meets the hero as a solid body; the vehicle-mode shot as a trigger.
  const std::string shotPart =
      shot.empty() ? std::string()
                   : fmt::format(R"("shot": {{"active": false, "layer": "enemy", "Rigidbody": {{"type": "Kinematic"}},
        "CircleCollider": {{"radius": 0.2, "trigger": {}}},
        "{}": {{"m_shootPoint": "muzzle", "m_effectExplosion": "burst", "m_spine": "picture"}},
        "children": {{"burst": {{"active": false}}, "picture": {{"SkeletonAnimation": {{"rig": "{}",
          "clip": "fx_enemi", "loop": false}}}}}}}},)",
                                 shot == "ObjectMonsterFlyBullet", shot, rig);
  return fmt::format(R"(
      "bar": {{"position": [0, 1.5], "active": false, "children": {{
        "hp-progress-white": {{"SpriteRenderer": {{"drawMode": "Sliced", "size": [0.78125, 0.1]}}}},
        "hp-progress": {{"SpriteRenderer": {{"drawMode": "Sliced", "size": [0.78125, 0.1]}}}}}}}},
      "center": {{}},
      "blood": {{"active": false}},
      "number": {{"active": false}},
      "skeleton": {{"SkeletonAnimation": {{"rig": "{}", "clip": "fly"}}}},
      "drop": {{"MonsterTestDrop": {{}}}},
      "item": {{"active": false}},
      "boom": {{"active": false, "children": {{"smoke": {{}}}}}},
      "muzzle": {{"position": [-0.5, 0]}}, {}
      "body": {})",
                     rig, shotPart, body);
}

/// A path flyer kind, as the shared tests see it.
struct Kind {
  const char* name;
  /// The component and its own fields; the path, the shot's timing and the rest come from the test.
  const char* component;
  const char* fields;
  /// The root's collider and items, its body child, its shot's component and its sight's relay (none if empty).
  const char* root;
  const char* body;
  const char* shot;
  const char* range;
  int contactDamage;
  int shotDamage;
  bool countsKill;  // heard by the challenge hub
  bool dropsCoins;  // bursts coins as it dies
  bool dropsItems;  // leaves items when its object goes
  bool slowsOnHit;  // its patrol halves its pace while it reacts
  bool helicopter;  // the helicopter hub reaches it
};

inline constexpr const char* kTrigger = R"("BoxCollider": {"size": [1, 1], "trigger": true},)";
inline constexpr const char* kItems = R"("ItemExtension": {"m_active": true, "m_value": 2, "m_item": "item"},)";
inline constexpr const char* kPlain = R"({"layer": "enemy"})";

// clang-format off
inline const Kind kBiter{.name = "Fly2", .component = "ObjectMonsterFly2",
    .fields = R"("m_moveTime": 2, "m_body": "body", "m_rigidbody": ".", "m_dropCoinMonster": "drop",
        "m_rangeFollow": "sight")",
    .root = "", .body = R"({"layer": "enemy", "BoxCollider": {"size": [1, 1], "trigger": true},
        "ObjectMonsterFly2Body": {"_monster": ".."}})",
    .shot = "", .range = "ObjectMonsterFly2Range",
    .contactDamage = 20, .shotDamage = 0, .countsKill = true, .dropsCoins = true, .dropsItems = false,
    .slowsOnHit = true, .helicopter = false};
inline const Kind kCarrier{.name = "Fly3", .component = "ObjectMonsterFly3",
    .fields = R"("m_moveTime": 2, "m_body": "body", "m_bullet": "shot", "m_dropCoinMonster": "drop")",
    .root = kTrigger, .body = kPlain, .shot = "ObjectMonsterFireBullet", .range = "",
    .contactDamage = 20, .shotDamage = 20, .countsKill = true, .dropsCoins = true, .dropsItems = false,
    .slowsOnHit = true, .helicopter = false};
inline const Kind kTwin{.name = "Fly4", .component = "ObjectMonsterFly4",
    .fields = R"("m_moveTime": 2, "m_body": "body", "m_bullet": "shot", "m_dropCoinMonster": "drop")",
    .root = kTrigger, .body = kPlain, .shot = "ObjectMonsterFireBullet1", .range = "",
    .contactDamage = 20, .shotDamage = 20, .countsKill = true, .dropsCoins = true, .dropsItems = false,
    .slowsOnHit = true, .helicopter = false};
inline const Kind kBigGun{.name = "FlyBigGun", .component = "ObjectMonsterFlyBigGun",
    .fields = R"("m_moveSpeed": 2, "m_healthReduce": 10, "m_body": "body", "m_bullet": "shot", "m_rigidbody": ".")",
    .root = kItems, .body = R"({"layer": "enemy", "BoxCollider": {"size": [1, 1], "trigger": true},
        "ObjectMonsterFlyBigGunBody": {"m_monster": ".."}})",
    .shot = "ObjectMonsterFlyBullet", .range = "ObjectMonsterFlyBigGunRange",
    .contactDamage = 10, .shotDamage = 5, .countsKill = false, .dropsCoins = false, .dropsItems = true,
    .slowsOnHit = false, .helicopter = true};
inline const Kind kFun{.name = "FlyFun", .component = "ObjectMonsterFlyFun",
    .fields = R"("m_moveTime": 2, "m_healthReduce": 10, "m_bullet": "shot", "m_rigidbody": ".")",
    .root = kItems, .body = R"({"layer": "enemy", "BoxCollider": {"size": [1, 1], "trigger": true},
        "ObjectMonsterFlyFunBody": {"m_monster": ".."}})",
    .shot = "ObjectMonsterFlyBullet", .range = "ObjectMonsterFlyFunRange",
    .contactDamage = 10, .shotDamage = 5, .countsKill = false, .dropsCoins = false, .dropsItems = true,
    .slowsOnHit = false, .helicopter = true};
inline const Kind kHugBomb{.name = "FlyHugBomb", .component = "ObjectMonsterFlyHugBomb",
    .fields = R"("m_moveSpeed": 2, "m_body": "body", "m_bullet": "shot")",
    .root = R"("BoxCollider": {"size": [1, 1], "trigger": true},
        "ItemExtension": {"m_active": true, "m_value": 2, "m_item": "item"},)",
    .body = kPlain, .shot = "ObjectMonsterFlyBullet", .range = "",
    .contactDamage = 20, .shotDamage = 20, .countsKill = true, .dropsCoins = false, .dropsItems = true,
    .slowsOnHit = true, .helicopter = false};
// clang-format on

inline const Kind kPathKinds[] = {kBiter, kCarrier, kTwin, kBigGun, kFun, kHugBomb};
inline const Kind kShooters[] = {kCarrier, kTwin, kBigGun, kFun, kHugBomb};
inline const Kind kVehicleKinds[] = {kBigGun, kFun, kHugBomb};

/// How a test wants its flyer.
struct Options {
  float timeShoot = 0;  // for the kinds that shoot
  bool follow = false;  // for the kinds that chase
  bool path = true;     // from where it starts to four units right; else it hangs where it is
  Vec2 scale{1, 1};
  /// More children, each starting with a comma.
  std::string_view children;
  std::string_view rig = "test-flyer";
  Object* level = nullptr;
  /// More fields of the flyer's component.
  std::string_view fields;
};

/// A flyer of `kind` at `at`; with a sight of radius 4 if the kind has one, and, when it follows, a reach of 1.2
/// for the biter.
inline Object& Flyer(const Kind& kind, Vec2 at, const Options& options = {}) {
  std::string fields = options.path ? fmt::format(R"("m_path": [[{}, {}], [{}, {}]])", at.x, at.y, at.x + 4, at.y)
                                    : std::string(R"("m_path": [])");
  if (kind.shotDamage > 0) fields += fmt::format(R"(, "m_timeShoot": {})", options.timeShoot);
  if (*kind.range) fields += fmt::format(R"(, "m_isFollowPlayer": {}, "m_colliderRange": "sight")", options.follow);
  if (!options.fields.empty()) fields += fmt::format(", {}", options.fields);
  std::string children(options.children);
  if (*kind.range) {
    children +=
        fmt::format(R"(, "sight": {{"layer": "enemy", "CircleCollider": {{"radius": 4, "trigger": true}},
        "{}": {{"{}": ".."}}}})",
                    kind.range, kind.component == std::string_view("ObjectMonsterFly2") ? "_monster" : "m_monster");
  }
  if (options.follow && kind.component == std::string_view("ObjectMonsterFly2")) {
    children += R"(, "reach": {"layer": "enemy", "CircleCollider": {"radius": 1.2, "trigger": true},
        "Trigger2DHelper": {"m_onTriggerEnter2D": [{"gameObject": "..", "method": "OnAttackTriggerEnter"}],
          "m_onTriggerExit2D": [{"gameObject": "..", "method": "OnAttackTriggerExit"}]}})";
  }
  return Make(fmt::format(R"({{"layer": "enemy", "position": [{}, {}], "scale": [{}, {}],
      "Rigidbody": {{"type": "Kinematic"}}, {}
      "{}": {{{}, {}, {}}},
      "children": {{{}{}}}}})",
                          at.x, at.y, options.scale.x, options.scale.y, kind.root, kind.component, kCommon, kind.fields,
                          fields, Parts(kind.body, kind.shot, options.rig), children),
              options.level ? options.level : &Level());
}

/// A flying bomb at `at`, homing when `follow`, with its sight of radius 4 and its fuse circle of 1.
inline Object& Bomb(Vec2 at, bool follow) {
  return Make(fmt::format(R"({{"layer": "enemy", "position": [{}, {}], "Rigidbody": {{"type": "Kinematic"}},
      "ItemExtension": {{"m_active": true, "m_value": 2, "m_item": "item"}},
      "ObjectMonsterFlyBomb": {{{}, "m_isFollowPlayer": {}, "m_body": "body", "m_rigidbody": ".",
        "m_colliderRangeFollow": "sight", "m_colliderRangeBomb": "fuse", "m_bombExplosion": "blast"}},
      "children": {{{},
        "sight": {{"layer": "enemy", "CircleCollider": {{"radius": 4, "trigger": true}},
          "ObjectMonsterFlyBombRange": {{"m_monster": ".."}}}},
        "fuse": {{"layer": "enemy", "CircleCollider": {{"radius": 1, "trigger": true}},
          "ObjectMonsterFlyBombBody": {{"m_monster": ".."}}}},
        "blast": {{"active": false, "layer": "enemy", "CircleCollider": {{"radius": 2.5, "trigger": true}},
          "ObjectMonsterFlyBombExplosion": {{"m_effectExplosion": "flash"}}}},
        "flash": {{"active": false}}}}}})",
                          at.x, at.y, kCommon, follow, Parts(kPlain, "", "test-flyer")),
              &Level());
}

}  // namespace FlyerKinds
