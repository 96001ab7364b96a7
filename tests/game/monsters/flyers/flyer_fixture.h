#pragma once

#include <string>

#include "../monster_fixture.h"
#include "engine/scene/scene.h"

/// Flyers over an empty sky: the rig their templates play, and the parts every flyer template carries.
class FlyerTest : public MonsterTest {
 protected:
  FlyerTest() {
    Clear();
    // "attack" fires its shot or bite 0.3 s in; the shot's own clip is its lifetime.
    Content::Add("rig/test-flyer", R"(bone root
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
)");
  }

  ~FlyerTest() override { Clear(); }

  /// The sky starts and ends empty, whatever other tests leave behind.
  static void Clear() {
    for (Object* object : std::vector<Object*>(Scene::TopObjects())) object->DestroyNow();
  }

 public:
  /// The children every flyer template here has: bar, centre, skeleton, coin drop, items, explosion, a muzzle and
  /// an inactive shot aimed from it, and a body.
  static std::string Parts(std::string_view body = R"({"layer": "enemy"})") {
    return fmt::format(R"(
      "bar": {{"position": [0, 1.5], "active": false, "children": {{
        "hp-progress-white": {{"SpriteRenderer": {{"drawMode": "Sliced", "size": [0.78125, 0.1]}}}},
        "hp-progress": {{"SpriteRenderer": {{"drawMode": "Sliced", "size": [0.78125, 0.1]}}}}}}}},
      "center": {{}},
      "skeleton": {{"SkeletonAnimation": {{"rig": "test-flyer", "clip": "fly"}}}},
      "drop": {{"MonsterTestDrop": {{}}}},
      "item": {{"active": false}},
      "boom": {{"active": false, "children": {{"smoke": {{}}}}}},
      "muzzle": {{"position": [-0.5, 0]}},
      "shot": {{"active": false, "layer": "enemy", "Rigidbody": {{"type": "Kinematic"}},
        "CircleCollider": {{"radius": 0.2, "trigger": true}},
        "ObjectMonsterFlyBullet": {{"m_shootPoint": "muzzle", "m_effectExplosion": "burst", "m_spine": "picture"}},
        "children": {{"burst": {{"active": false}}, "picture": {{"SkeletonAnimation": {{"rig": "test-flyer",
          "clip": "fx_enemi", "loop": false}}}}}}}},
      "body": {})",
                       body);
  }

  /// The fields every damageable flyer here shares.
  static constexpr const char* kCommon = R"("health": 30, "coin": 4, "healthProgress": "bar/hp-progress",
      "center": "center", "spine": "skeleton", "m_effectDead": "boom")";

  /// What the flyers fly in: their shots, explosions and items land here too.
  static Object& Level() {
    for (Object* object : Scene::TopObjects()) {
      if (object->Name() == "level") return *object;
    }
    Object& level = Make("{}");
    level.SetName("level");
    return level;
  }

  /// The live shots in the level.
  static std::vector<Object*> Shots() {
    std::vector<Object*> shots;
    for (Object* object : Level().Children()) {
      if (object->Name() == "shot" && object->IsActive()) shots.push_back(object);
    }
    return shots;
  }

  /// Copies of `name` that stand on their own in the level.
  static int Loose(std::string_view name) {
    int count = 0;
    for (Object* object : Level().Children()) count += object->Name() == name ? 1 : 0;
    return count;
  }

  /// Clears the level of everything but the given flyers.
  static void Sweep() { Level().DestroyNow(); }
};
