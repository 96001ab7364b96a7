#pragma once

#include <string>
#include <vector>

#include "../stand_in_hero.h"
#include "engine/core/content.h"
#include "game/core/main_model.h"
#include "game/core/player_state.h"

/// The hero as traps see it: a tagged body that the hub can hurt.
class TrapTestPlayer : public Component, public PlayerState {
 public:
  bool Immortal() const override { return false; }
};

/// A bare level: ground under the origin, a hero to carry about at full health, and a note of every key raised.
class TrapTest : public StandInHeroTest {
  ScopedEntry m_layers{"config/layers", R"({
      "ground": ["ground", "player", "zone", "enemy", "player-bullet", "default"],
      "player": ["hazard", "zone", "enemy"], "hazard": [], "zone": [], "enemy": ["player-bullet"],
      "player-bullet": [], "default": []})"};

 protected:
  TrapTest()
      : StandInHeroTest(R"({"tag": "Player", "layer": "player", "position": [-15, 0],
        "Rigidbody": {"type": "Kinematic"}, "BoxCollider": {"size": [0.8, 1.8], "offset": [0, 0.9]},
        "TrapTestPlayer": {}})") {
    MainModel::health = MainModel::S_MAX_HEALTH;
    MainModel::levelCoin = 0;
  }
  /// A solid floor whose top is at y = 0, from x = -20 to 20.
  Object& Floor() {
    return Place(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [40, 1]}})");
  }
};
