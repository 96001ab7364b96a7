#pragma once

#include <string>
#include <vector>

#include "../core/game_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/player_state.h"

/// The hero as a boss sees it: tagged, with a player state, standing wherever the test puts it.
class BossTestPlayer : public Component, public PlayerState {
 public:
  bool Immortal() const override { return false; }
};

/// Counts what the bosses tell the hub, and the hero's health as it loses it.
struct BossHubLog {
  int warnings = 0;
  int activeBoss = 0;
  bool offered = false;
  std::vector<float> bossHp;
  std::vector<float> power;
  int hidden = 0;
  int shakes = 0;
  int hurts = 0;
  int lost = 0;
  std::vector<std::string> triggers;
};

/// A level with the game's layers, ground and a stand-in hero; the hub's boss events noted in `hub`.
class BossTest : public GameTest {
  ScopedEntry m_layers{"config/layers",
                       R"({"ground": ["ground", "wall", "player", "enemy", "enemy-shot"], "wall": ["player", "enemy"],
        "player": ["enemy", "enemy-shot", "hazard"], "enemy": ["player-bullet"], "player-bullet": ["enemy-shot"],
        "enemy-shot": [], "hazard": []})"};

 protected:
  BossTest() {
    MainModel::health = MainModel::S_MAX_HEALTH;
    MainModel::paused = false;
    Clock::SetTimeScale(1);
    GameController::activeWarningBossEvent.Subscribe(&m_owner, [this](bool on) { hub.warnings += on ? 1 : 0; });
    GameController::activeBossEvent.Subscribe(&m_owner, [this](const Sprite*, bool offered) {
      ++hub.activeBoss;
      hub.offered = offered;
    });
    GameController::updateBossHpEvent.Subscribe(&m_owner, [this](float hp) { hub.bossHp.push_back(hp); });
    GameController::updateProgressBossPowerEvent.Subscribe(&m_owner, [this](float p) { hub.power.push_back(p); });
    GameController::hideBossEvent.Subscribe(&m_owner, [this] { ++hub.hidden; });
    GameController::shakeCameraEvent.Subscribe(&m_owner, [this] { ++hub.shakes; });
    GameController::triggerEvent.Subscribe(&m_owner,
                                           [this](const std::string& key, bool) { hub.triggers.push_back(key); });
  }
  ~BossTest() override {
    Scene::Clear();
    Clock::SetTimeScale(1);
    MainModel::paused = false;
  }

  /// A solid floor whose top is at y 0, from x -30 to 30.
  static Object& Floor() {
    return Make(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [60, 1]}})");
  }

  /// The stand-in hero with its feet at `at`.
  static Object& Hero(Vec2 at) {
    return Make(fmt::format(R"({{"layer": "player", "tag": "Player", "position": [{}, {}],
        "Rigidbody": {{"type": "Kinematic"}}, "BoxCollider": {{"size": [0.8, 2], "offset": [0, 1]}},
        "BossTestPlayer": {{}}}})",
                            at.x, at.y));
  }

  /// Health the hero has lost since the test began.
  static int HealthLost() { return MainModel::S_MAX_HEALTH - MainModel::health; }

  BossHubLog hub;

 private:
  Tracked m_owner;
};
