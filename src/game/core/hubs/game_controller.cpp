#include "game/core/hubs/game_controller.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"

namespace {

constexpr float kFullHealth = 1.0f;

using M = MainModel;

}  // namespace

GameController::Point GameController::MainModelSavePoint() { return M::savePoint; }

void GameController::Init() {
  s_leaving = false;
  s_opened = false;
  const int health = M::health;
  const bool restart = M::levelResult && M::levelResult->restarting;
  const int spareHearts = M::levelResult ? M::levelResult->bonusHeart : 0;
  M::InitGameInfo();
  // A level reached from another keeps its health, unless the player left it dead: then it starts afresh.
  if (!M::fromHome && health > 0) M::health = health;
  // Played again after a death, the level brings no new spare hearts: only those it had left.
  if (restart) M::levelResult->bonusHeart = std::min(M::levelResult->bonusHeart, spareHearts);
  updateHealthEvent.Raise(M::GetRemainHealth(), true);
  loadMapEvent.Raise();
  updateTreasureKeyEvent.Raise(M::levelTreasureKeys, std::nullopt, 0);
}

void GameController::LevelReady() {
  M::remainPoint = static_cast<int>(Scene::FindAllTagged(GameConstant::TAG_STAR).size());
  initUIEvent.Raise(M::remainPoint);
  if (M::remainPoint >= 1) updatePointEvent.Raise(M::remainPoint, std::nullopt, 0);
  levelLoadedEvent.Raise();
  MainController::UpdateHeart(0);
}

void GameController::ChallengeReady() {
  M::remainPoint = static_cast<int>(ChallengeController::CountWaves());
  M::maxWaveChallenge = M::remainPoint;
  initUIEvent.Raise(M::remainPoint);
  if (M::remainPoint >= 1) updatePointEvent.Raise(M::remainPoint, std::nullopt, 0);
  levelLoadedEvent.Raise();
  MainController::UpdateHeart(0);
}

void GameController::UpdateCoin(int value) {
  M::levelCoin += value;
  updateCoinAnimaEvent.Raise(M::levelCoin * GameConstant::COIN_RATIO);
}

void GameController::UpdatePoint(int value, Point itemPos, int direction) {
  M::remainPoint -= value;
  updatePointEvent.Raise(M::remainPoint, itemPos, direction);
}

void GameController::UpdateKeyTreasure(int value, Vec2 itemPos, int direction) {
  M::levelTreasureKeys += value;
  updateTreasureKeyEvent.Raise(M::levelTreasureKeys, itemPos, direction);
}

void GameController::UpdateSpinQuantityIngame(int quantity, Point itemPos) {
  M::UpdateSpinInGame(quantity);
  onUpdateSpinEvent.Raise(itemPos);
}

void GameController::PickupKey(const std::string& key) {
  M::AddKey(key);
  keyPickupEvent.Raise(static_cast<int>(M::keys.size()));
}

void GameController::RemoveKey(const std::string& key) {
  M::RemoveKey(key);
  keyPickupEvent.Raise(static_cast<int>(M::keys.size()));
}

void GameController::ActiveKey(const std::string& key, Vec2 position) {
  if (M::HasKey(key)) keyActiveEvent.Raise(key, position);
}

void GameController::SavePoint(Vec2 position) { M::savePoint = position; }

void GameController::UpdateHealth(int health) {
  if (M::health <= 0 || M::immortalRevivalChallenge) return;
  if (health <= 0 && !M::IsReduceHealth()) return;
  M::UpdateHealth(health);
  updateHealthEvent.Raise(M::GetRemainHealth(), health > 0);
}

void GameController::RestartLevel() {
  if (s_leaving) return;
  StopPlayer(false);
  const int bonusHeart = M::levelResult ? M::levelResult->bonusHeart : 0;
  if (M::totalHeart <= 0 && bonusHeart <= 0) {
    if (!M::canRivive) reviveEvent.Raise(MainModel::S_TIME_RIVIVE);
    return;
  }
  if (bonusHeart <= 0) {
    MainController::UpdateHeart(-1);
  } else if (!M::savePoint) {
    // With no checkpoint to fly back to, the level starts again at once: the spare heart pays for that here.
    M::BuffPetHeart();
  }
  Revive();
  if (M::IsChallenge()) ChallengeController::UpdateRiviveChallenge();
}

void GameController::Revive() {
  if (s_leaving) return;
  const Point checkpoint = M::savePoint;
  M::ResetSavePoint();
  updateHealthEvent.Raise(kFullHealth, true);
  if (!checkpoint) return Quit(QuitGameReason::Restart);
  updateRevivalCameraEvent.Raise(*checkpoint);
}

void GameController::BuffHeart() {
  if (s_leaving) return;
  const Vec2 checkpoint = M::savePoint.value_or(Vec2{});
  if (M::levelResult && M::levelResult->bonusHeart >= 1) {
    buffPetHeartEvent.Raise(checkpoint, M::levelResult->petPosition);
    M::BuffPetHeart();
  } else {
    buffHeartEvent.Raise(checkpoint);
  }
}

void GameController::Finish(Vec2 startFinishPoint, Vec2 finishPoint) {
  if (s_leaving) return;
  finishEvent.Raise(startFinishPoint, finishPoint);
  StopPlayer(true);
}

void GameController::CompleteLevel(CompleteAction action) {
  if (s_leaving || !M::levelResult || M::levelResult->isComplete || M::levelResult->isReplay) return;
  LevelResult& result = *M::levelResult;
  result.isComplete = true;
  result.oldCoin = M::totalCoin;
  result.mapLevel = M::GetMapLevel();
  result.coin = M::levelCoin;
  M::UpdateKeyTreasure(M::levelTreasureKeys - M::keyQuantity);
  if (!M::IsChallenge()) {
    M::UpdateTotalCoin(M::levelCoin * GameConstant::COIN_RATIO);
    M::UpdateAllCollectionPieceSkin(M::shards);
    if (action == CompleteAction::Home) {
      M::CompleteLevelTryWeapon();
      M::CompleteLevelTryTeam();
    }
    TrackingManager::CompleteLevel(result.mapLevel - 1);
    if (M::IsHelicopter()) TrackingManager::CompleteLevelHelicopter(result.mapLevel - 1);
  }
  if (action == CompleteAction::NextLevel) {
    // The next level is reached without the home screen, and goes on with this one's health.
    const int health = M::health;
    M::InitGameInfo();
    M::health = health;
    Quit(QuitGameReason::Next);
  } else {
    Quit(QuitGameReason::Win);
  }
}

void GameController::FailLevel() {
  if (s_leaving) return;
  if (!M::levelResult) M::levelResult.emplace();
  LevelResult& result = *M::levelResult;
  result.isComplete = false;
  result.mapLevel = M::GetMapLevel();
  result.oldCoin = M::totalCoin;
  result.coin = 0;
  TrackingManager::FailLevel(result.mapLevel);
  if (M::IsHelicopter()) TrackingManager::FailLevelHelicopter(result.mapLevel);
}

void GameController::QuitLevel() {
  if (s_leaving) return;
  M::levelResult.reset();
  Quit(QuitGameReason::Back);
}

void GameController::RestartGame() {
  if (s_leaving) return;
  if (M::levelResult) M::levelResult->isReplay = true;
  Quit(QuitGameReason::Restart);
}

void GameController::SkipLevel() {
  if (s_leaving) return;
  M::SaveMapLevel(M::mapLevel);
  Quit(QuitGameReason::Skip);
}

void GameController::Quit(QuitGameReason reason) {
  if (s_leaving) return;
  s_leaving = true;
  if (M::levelResult) M::levelResult->restarting = reason == QuitGameReason::Restart;
  quitEvent.Raise(reason);
}

void GameController::ChangeAmmoWeapon(int weapon, int maxAmmo) {
  if (!M::maxAmmoWeapon.Contains(weapon)) {
    M::maxAmmoWeapon.Set(weapon, maxAmmo);
    onUpdateAmmoWeaponEvent.Raise(weapon, maxAmmo);
  } else {
    onUpdateAmmoWeaponEvent.Raise(weapon, M::currentAmmoWeapon.Get(weapon));
  }
}

void GameController::UpdateTryWeapon() {
  const auto [trying, weapon] = M::UpdateTryWeaponLevel();
  if (!trying) MainController::SelectWeapon(weapon);
}

void GameController::UpdateTrySkin() {
  const auto [trying, skin] = M::UpdateTrySkinLevel();
  if (trying) MainController::SelectSkin(skin);
}

void GameController::UpdateTryWeaponTime(int time) {
  M::UpdateTryWeaponTime(time);
  if (time <= 0) MainController::SelectWeapon(M::currentWeapon());
}

void GameController::SwitchModePlaying(ModeType mode) { M::modePlaying = mode; }
