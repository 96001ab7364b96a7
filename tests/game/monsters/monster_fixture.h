#pragma once

#include <string>

#include "../core/game_fixture.h"
#include "engine/core/content.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/main_model.h"
#include "game/core/player_state.h"

/// The hero as monsters see it: a tagged body the hubs can hurt.
class MonsterTestPlayer : public Component, public PlayerState {
 public:
  bool Immortal() const override { return false; }
};

/// Stands in for the coin drop: notes what it was asked to drop.
class MonsterTestDrop : public Component {
 public:
  void Describe(Fields& f) override { f.Action("Drop", &MonsterTestDrop::Drop); }
  void Drop(int coins) { dropped += coins; }
  int dropped = 0;
};

/// The parts every damageable monster needs: a bar with its trailing white part, a centre and the hit effects.
inline constexpr const char* kBarChildren = R"(
      "bar": {"position": [0, 1.5], "active": false, "children": {
        "hp-progress-white": {"SpriteRenderer": {"drawMode": "Sliced", "size": [0.78125, 0.1]}},
        "hp-progress": {"SpriteRenderer": {"drawMode": "Sliced", "size": [0.78125, 0.1]}}}},
      "center": {"position": [0, 0.5]},
      "blood": {"active": false},
      "number": {"active": false},
      "skeleton": {"SkeletonAnimation": {"rig": "test-monster", "clip": "walk"}},
      "drop": {"MonsterTestDrop": {}},
      "body": {"layer": "enemy", "BoxCollider": {"size": [1, 1], "offset": [0, 0.5], "trigger": true}})";

/// The fields that name the hit effects of `kBarChildren`.
inline constexpr const char* kHitEffects = R"("m_effectBlood": "blood", "m_effectDamage": "number")";

/// A level with ground and a hero at full health; counts the kills the challenge hub hears.
class MonsterTest : public GameTest {
  // The game's own layers, as far as monsters meet them.
  ScopedEntry m_layers{"config/layers",
                       R"({"ground": ["ground", "wall", "player", "enemy"], "wall": ["player", "enemy"],
        "player": ["enemy"], "enemy": ["player-bullet"], "player-bullet": []})"};

 protected:
  MonsterTest() {
    // A rig with the clips the hit reaction and the death wait on.
    Content::Add("rig/test-monster", R"(bone root
bone body parent=root
clip walk length=0.8
  rotate body 0=0 0.8=10
clip hit length=0.4
  rotate body 0=0 0.4=10
clip dead length=0.9
  rotate body 0=0 0.9=10
clip die length=0.9
  rotate body 0=0 0.9=10
clip rise length=0.6
  rotate body 0=0 0.6=10
)");
    MainModel::health = MainModel::S_MAX_HEALTH;
    ChallengeController::onBoostHealOnKillEvent.Subscribe(&m_counter, [this] { ++heals; });
    ChallengeController::onUpdateMonstersEvent.Subscribe(&m_counter, [this](int) { ++waves; });
  }

  /// A solid block whose top left corner is at (left, top).
  static Object& Ground(float left, float top, float width, float height) {
    return Make(fmt::format(R"({{"layer": "ground", "tag": "ground", "position": [{}, {}],
        "BoxCollider": {{"size": [{}, {}]}}}})",
                            left + width / 2, top - height / 2, width, height));
  }

  /// The hero standing at `at`, as a kinematic box.
  static Object& Hero(Vec2 at) {
    return Make(fmt::format(R"({{"layer": "player", "tag": "Player", "position": [{}, {}],
        "Rigidbody": {{"type": "Kinematic"}}, "BoxCollider": {{"size": [0.8, 2], "offset": [0, 1]}},
        "MonsterTestPlayer": {{}}}})",
                            at.x, at.y));
  }

  int heals = 0;
  int waves = 0;

 private:
  Tracked m_counter;
};
