/*
 * Turns the hub's request for a map into a level in the scene. The load event starts one of two
 * coroutines, which work out a level name and hand it to a shared loading routine. That routine
 * reports back through the level handle and a problem text, so its callers test the handle after
 * waiting for it. With a level in place the hub is told to go on; without one the level is quit.
 * The finish event then records the progress for the mode being played.
 */
#include "game/level/level_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"
#include "game/level/camera_movement.h"

REGISTER_COMPONENT(LevelManager);

void LevelManager::OnCreate() {
  GameController::loadMapEvent.Subscribe(this, &LevelManager::OnLoad);
  GameController::finishEvent.Subscribe(this, &LevelManager::OnFinish);
}

// Only a bundle whose name ends with the level's own name is released; one under another name
// stays mounted.
void LevelManager::OnDestroy() {
  if (m_handle) m_handle->Destroy();
  // The next level's bundle is read afresh rather than from what this one left mounted.
  if (!m_bundle.empty() && m_bundle.ends_with(m_levelFullName)) Assets::Release(m_bundle);
}

void LevelManager::OnLoad() {
  if (MainModel::IsChallenge()) {
    Run(IChallengeLevel());
  } else {
    Run(INormalLevel());
  }
}

Routine LevelManager::INormalLevel() {
  co_await Frames(kFramesBeforeLoad);
  const LevelConfig& config = *LevelConfig::instance;
  if (config.loadFromCache) {
    m_levelStart = MainModel::GetMapLevel();
  } else {
    // The configured start number is also written to the model, so that code reading the map level
    // sees the one being loaded.
    m_levelStart = config.levelStart;
    MainModel::mapLevel = m_levelStart;
  }
  const int realLevel = config.GetRealLevelIndex(m_levelStart);
  if (MainModel::levelResult) MainModel::levelResult->realMapLevel = realLevel;
  const std::string baseName = config.GetLevelName(realLevel);
  // The base name is both the key and the default, so a level without an override keeps its name
  // and needs no second attempt below.
  const std::string name = RemoteConfig::testLevels.Get(baseName, baseName);

  co_await IInstantiate(std::string(kLevelPrefix) + name);
  // A test override that is missing falls back to the list's own level.
  if (!m_handle && name != baseName) {
    Log::Warning("test level {} is not there: {}; playing {}", name, m_problem, baseName);
    // The second attempt overwrites the problem text, so the first failure has to be logged before
    // it.
    co_await IInstantiate(std::string(kLevelPrefix) + baseName);
  }
  if (!m_handle) {
    // The level's bundle is damaged or missing: nothing is saved, and the player is back home to be told so.
    Log::Warning("level {} is not there: {}", m_levelFullName, m_problem);
    MainController::HoldNotice(std::string(GameConstant::MESSAGE_LEVEL_BROKEN));
    GameController::QuitLevel();
    co_return;
  }
  GameController::LevelReady();
  TrackingManager::StartLevel(m_levelStart);
  if (MainModel::IsHelicopter()) TrackingManager::StartLevelHelicopter(m_levelStart);
}

Routine LevelManager::IChallengeLevel() {
  co_await Frames(kFramesBeforeLoad);
  m_levelStart = MainModel::challengeLevel;
  const ChallengeLevelInfo* challenge =
      ConfigLoader::instance ? ConfigLoader::instance->challenges.GetLeveLChallenge(std::to_string(m_levelStart))
                             : nullptr;
  if (!challenge || challenge->levelInfo.empty()) {
    // The selection offers only numbers that the table holds, so this is the table's fault.
    Log::Error("challenge level {} is not in the challenge table", m_levelStart);
    GameController::QuitLevel();
    co_return;
  }
  const auto [found, done] = MainModel::GetStatsChallengeLevel(m_levelStart);
  // One step above the stored result: no record gives 0, a stored 0 gives 1, and a stored 2 gives
  // 3, clamped back to 2.
  const int difficulty = std::clamp(found ? done + 1 : 0, 0, kHardestChallenge);
  // The first entry stands in when none has the wanted difficulty; the check for an empty list
  // above makes front() valid.
  std::string name = challenge->levelInfo.front().name;
  for (const LevelInfo& info : challenge->levelInfo) {
    if (info.challengeType != difficulty) continue;
    name = info.name;
    break;
  }
  MainModel::levelNameChallenge = name;
  co_await IInstantiate(std::string(kChallengePrefix) + name);
  if (m_handle) {
    GameController::ChallengeReady();
  } else {
    Log::Warning("level {} is not there: {}", m_levelFullName, m_problem);
    MainController::HoldNotice(std::string(GameConstant::MESSAGE_LEVEL_BROKEN));
    GameController::QuitLevel();
  }
}

// The name is taken by value, so the coroutine's own frame keeps it across the wait.
Routine LevelManager::IInstantiate(std::string name) {
  m_levelFullName = name;
  m_handle = nullptr;
  m_problem.clear();
  const AssetLoad load = Assets::Load("template/" + name);
  co_await load;
  if (!load.Failed()) m_bundle = load.BundleName();
  // This lookup decides success, not the load: a template that is already there is used even after
  // a failed load.
  Object* original = Templates::Find(name);
  if (!original) {
    m_problem = load.Failed() ? load.Error() : "no such template";
    co_return;
  }
  m_handle = &Instantiate(*original, &object());
  if (auto* rig = Scene::Find<CameraMovement>()) rig->FitLevel(*m_handle);
}

void LevelManager::OnFinish(Vec2 /*startFinishPoint*/, Vec2 /*finishPoint*/) {
  if (MainModel::IsChallenge()) {
    const auto [found, done] = MainModel::GetStatsChallengeLevel(MainModel::challengeLevel);
    ChallengeController::CompleteChallengeLevels(MainModel::challengeLevel,
                                                 std::clamp(done + (found ? 1 : 0), 0, kHardestChallenge));
  } else if (LevelConfig::instance && LevelConfig::instance->loadFromCache) {
    // Only a level number that came from the saved progress is saved, so a start level set in the
    // config leaves that progress alone.
    MainModel::SaveMapLevel(m_levelStart);
  }
}
