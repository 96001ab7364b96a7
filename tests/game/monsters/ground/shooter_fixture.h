#pragma once

#include <string>

#include "../monster_fixture.h"
#include "engine/scene/templates.h"

/// A level for monsters that shoot: the game's own layer table (shots, ranges and sensors included) and a rig with
/// every clip, event and bone the shooting and fighting monsters look for. Rows of the shared monster table build
/// their monster from this rig.
class ShooterTest : public MonsterTest {
  ScopedEntry m_layers{"config/layers", R"({
      "default": ["default", "ground", "platform", "wall"],
      "ground": ["ground", "platform", "wall", "player", "ignore-hurt", "enemy", "player-bullet", "enemy-shot", "sensor"],
      "platform": ["player", "ignore-hurt", "enemy", "sensor"],
      "wall": ["player", "ignore-hurt", "enemy", "enemy-shot", "sensor"],
      "player": ["enemy", "enemy-shot", "hazard", "pickup", "zone", "range"],
      "ignore-hurt": ["pickup", "zone", "range"],
      "enemy": ["player-bullet", "targeting", "zone", "sensor"],
      "player-bullet": ["enemy-shot"], "enemy-shot": [], "hazard": [], "pickup": ["magnet"], "magnet": [],
      "zone": ["ground"], "range": [], "targeting": [], "sensor": [], "inert": []})"};
  ScopedEntry m_rig{"rig/test-shooter", R"(bone root
bone body parent=root at=0,0.5
bone aim parent=root at=1.5,1
bone tt_3_1 parent=body at=0.6,0.5
bone tp_3_1 parent=body at=0.6,0.5
bone bone_fire_L parent=body at=0.6,0.5
bone bone_fire_R parent=body at=0.6,0.5
bone bone_fire parent=body at=0.6,0.5
box weapon bone=body 0.3,0 1.3,0 1.3,1 0.3,1
clip idle length=1
  rotate body 0=0 1=2
clip fly length=0.6
  rotate body 0=0 0.6=3
clip walk length=0.8
  rotate body 0=0 0.8=4
clip run length=0.5
  rotate body 0=0 0.5=4
clip aim length=0.5
  rotate body 0=0 0.5=1
clip attack length=0.6
  rotate body 0=0 0.6=6
  event 0.3 attack
clip fight_1_mix length=0.3
  rotate body 0=0 0.3=3
clip hit length=0.4
  rotate body 0=0 0.4=10
clip dead length=0.9
  rotate body 0=0 0.9=10
clip die length=0.6
  rotate body 0=0 0.6=10
clip fx_enemi length=4
  rotate body 0=0 4=10
)"};

 protected:
  /// The active copies of a template or object named `name`, apart from the original itself.
  static std::vector<Object*> Copies(std::string_view name, const Object* except = nullptr) {
    std::vector<Object*> found;
    for (Object* object : Scene::TopObjects()) {
      if (object != except && object->Name() == name && object->IsActive()) found.push_back(object);
    }
    return found;
  }

  /// A solid, shot-stopping wall tagged "wall" of 1 x `height` whose left side is at `left`.
  static Object& Wall(float left, float bottom, float height) {
    return Make(fmt::format(R"({{"layer": "ground", "tag": "wall", "position": [{}, {}],
        "BoxCollider": {{"size": [1, {}]}}}})",
                            left + 0.5f, bottom + height / 2, height));
  }
};
