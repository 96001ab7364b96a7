#pragma once

#include <string>

#include "flyer_kinds.h"

/// Flyers in an empty sky, with the rig their test templates play.
class FlyerTest : public MonsterTest {
 protected:
  FlyerTest() {
    Clear();
    Content::Add("rig/test-flyer", FlyerKinds::kRig);
  }

  ~FlyerTest() override { Clear(); }

  /// The sky starts and ends empty, whatever other tests leave behind.
  static void Clear() { Scene::Clear(); }

  static Object& Level() { return FlyerKinds::Level(); }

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

  /// Clears the level and everything in it.
  static void Sweep() { Level().DestroyNow(); }
};
