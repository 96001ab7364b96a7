#pragma once

#include <functional>
#include <vector>

#include "../level/level_fixture.h"
#include "game/combat/object_base.h"
#include "game/core/hubs/challenge_controller.h"

/// An enemy of the arenas' tests: it dies on demand and reports its death as every enemy does.
class StandInEnemyForChallengeTests : public ObjectBase {
 public:
  void Kill() {
    m_currentHp = 0;
    Dead();
  }
};

/// What a stand-in enemy's object holds: the parts every damageable enemy has, on a bare rig.
inline const std::string kStandInEnemy = R"("StandInEnemyForChallengeTests": {"center": ".", "spine": "skeleton",
      "m_effectBlood": "hit", "m_effectDamage": "hit"},
    "children": {"skeleton": {"SkeletonAnimation": {"rig": "test-stand-in"}}, "hit": {"active": false}})";

/// An arena in play: the challenge mode, its counters as the screen sets them, and a record of the hub's signals.
class ChallengeTest : public LevelTest {
 protected:
  ChallengeTest() {
    Content::Add("rig/test-stand-in", "bone root\nclip hit length=0.2\n  rotate root 0=0 0.2=5\n");
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::waveChallenge = 1;
    MainModel::countRiviveChallenge = 0;
    MainModel::countRiviveCoin = 1;
    ChallengeController::onSlowMotionEvent.Subscribe(recorder, [this](float seconds, std::function<void()> done) {
      slowMotions.push_back(seconds);
      afterSlowMotion = std::move(done);
    });
    GameController::triggerEvent.Subscribe(recorder, [this](const std::string& key, bool state) {
      if (state) keys.push_back(key);
    });
    ChallengeController::updateCameraEvent.Subscribe(recorder, [this](Vec2 at) { pans.push_back(at); });
  }

  std::vector<float> slowMotions;
  std::function<void()> afterSlowMotion;
  std::vector<std::string> keys;
  std::vector<Vec2> pans;
};
