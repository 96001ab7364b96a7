/*
 * Runs a level's life in the model and tells the rest of the game about it. Operations such as
 * UpdateCoin and PickupKey change MainModel before they raise their event, so listeners read the
 * new values. Init prepares the run, LevelReady or ChallengeReady sets the count still to be
 * cleared, and the ways out meet in Quit, which sets s_leaving. Until the next Init that flag
 * turns away a late death, revival or completion. The levelResult in the model carries the
 * outcome, and what a restart needs, over to that Init.
 */
#include "game/core/hubs/game_controller.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"

namespace {

constexpr float kFullHealth = 1.0f;
}  // namespace

GameController::Point GameController::MainModelSavePoint() { return MainModel::savePoint; }

void GameController::Init() {
  s_leaving = false;
  s_opened = false;
  // Health and spare hearts are read before InitGameInfo, because the lines after it weigh these
  // old values against the new ones. With 1 spare heart left and 3 after InitGameInfo, a restart
  // keeps min(3, 1) = 1.
  const int health = MainModel::health;
  const bool restart = MainModel::levelResult && MainModel::levelResult->restarting;
  const int spareHearts = MainModel::levelResult ? MainModel::levelResult->bonusHeart : 0;
  MainModel::InitGameInfo();
  // A level reached from another keeps its health, unless the player left it dead: then it starts afresh.
  if (!MainModel::fromHome && health > 0) MainModel::health = health;
  // Played again after a death, the level brings no new spare hearts: only those it had left.
  if (restart) MainModel::levelResult->bonusHeart = std::min(MainModel::levelResult->bonusHeart, spareHearts);
  updateHealthEvent.Raise(MainModel::GetRemainHealth(), true);
  loadMapEvent.Raise();
  updateTreasureKeyEvent.Raise(MainModel::levelTreasureKeys, std::nullopt, 0);
}

void GameController::LevelReady() {
  // Counts the stars present at this moment, so the map must be in the scene by now. With none,
  // the count is 0 and updatePointEvent is not raised.
  MainModel::remainPoint = static_cast<int>(Scene::FindAllTagged(GameConstant::TAG_STAR).size());
  initUIEvent.Raise(MainModel::remainPoint);
  if (MainModel::remainPoint >= 1) updatePointEvent.Raise(MainModel::remainPoint, std::nullopt, 0);
  levelLoadedEvent.Raise();
  MainController::UpdateHeart(0);
}

void GameController::ChallengeReady() {
  MainModel::remainPoint = static_cast<int>(ChallengeController::CountWaves());
  MainModel::maxWaveChallenge = MainModel::remainPoint;
  initUIEvent.Raise(MainModel::remainPoint);
  if (MainModel::remainPoint >= 1) updatePointEvent.Raise(MainModel::remainPoint, std::nullopt, 0);
  levelLoadedEvent.Raise();
  MainController::UpdateHeart(0);
}

void GameController::UpdateCoin(int value) {
  MainModel::levelCoin += value;
  updateCoinAnimaEvent.Raise(MainModel::levelCoin * GameConstant::COIN_RATIO);
}

void GameController::UpdatePoint(int value, Point itemPos, int direction) {
  MainModel::remainPoint -= value;
  updatePointEvent.Raise(MainModel::remainPoint, itemPos, direction);
}

void GameController::UpdateKeyTreasure(int value, Vec2 itemPos, int direction) {
  MainModel::levelTreasureKeys += value;
  updateTreasureKeyEvent.Raise(MainModel::levelTreasureKeys, itemPos, direction);
}

void GameController::UpdateSpinQuantityIngame(int quantity, Point itemPos) {
  MainModel::UpdateSpinInGame(quantity);
  onUpdateSpinEvent.Raise(itemPos);
}

void GameController::PickupKey(const std::string& key) {
  MainModel::AddKey(key);
  keyPickupEvent.Raise(static_cast<int>(MainModel::keys.size()));
}

void GameController::RemoveKey(const std::string& key) {
  MainModel::RemoveKey(key);
  keyPickupEvent.Raise(static_cast<int>(MainModel::keys.size()));
}

void GameController::ActiveKey(const std::string& key, Vec2 position) {
  if (MainModel::HasKey(key)) keyActiveEvent.Raise(key, position);
}

void GameController::SavePoint(Vec2 position) { MainModel::savePoint = position; }

void GameController::UpdateHealth(int health) {
  // Both kinds of change stop here, so a heal cannot bring back a player whose health has reached
  // 0.
  if (MainModel::health <= 0 || MainModel::immortalRevivalChallenge) return;
  if (health <= 0 && !MainModel::IsReduceHealth()) return;
  MainModel::UpdateHealth(health);
  updateHealthEvent.Raise(MainModel::GetRemainHealth(), health > 0);
}

void GameController::RestartLevel() {
  if (s_leaving) return;
  StopPlayer(false);
  const int bonusHeart = MainModel::levelResult ? MainModel::levelResult->bonusHeart : 0;
  // Either kind of heart is enough: 0 in total and 1 spare goes on, while 0 of both ends the call
  // here with nothing charged.
  if (MainModel::totalHeart <= 0 && bonusHeart <= 0) {
    if (!MainModel::canRivive) reviveEvent.Raise(MainModel::S_TIME_RIVIVE);
    return;
  }
  // A spare heart is used before the total is touched. With a checkpoint set it is not charged
  // here, because BuffHeart does that; charging in both places would cost two.
  if (bonusHeart <= 0) {
    MainController::UpdateHeart(-1);
  } else if (!MainModel::savePoint) {
    // With no checkpoint to fly back to, the level starts again at once: the spare heart pays for that here.
    MainModel::BuffPetHeart();
  }
  Revive();
  if (MainModel::IsChallenge()) ChallengeController::UpdateRiviveChallenge();
}

void GameController::Revive() {
  if (s_leaving) return;
  // Copied before ResetSavePoint, so the choice below and the camera go by the point as it was on
  // entry.
  const Point checkpoint = MainModel::savePoint;
  MainModel::ResetSavePoint();
  updateHealthEvent.Raise(kFullHealth, true);
  if (!checkpoint) return Quit(QuitGameReason::Restart);
  updateRevivalCameraEvent.Raise(*checkpoint);
}

void GameController::BuffHeart() {
  if (s_leaving) return;
  const Vec2 checkpoint = MainModel::savePoint.value_or(Vec2{});
  // Mirrors the test in RestartLevel: with 1 or more spare hearts the total was left alone there,
  // and the spare is used up now.
  if (MainModel::levelResult && MainModel::levelResult->bonusHeart >= 1) {
    buffPetHeartEvent.Raise(checkpoint, MainModel::levelResult->petPosition);
    MainModel::BuffPetHeart();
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
  // isComplete lets the rewards be paid once per result: a second call returns before it reaches
  // them. A replay marked by RestartGame stops here as well.
  if (s_leaving || !MainModel::levelResult || MainModel::levelResult->isComplete || MainModel::levelResult->isReplay)
    return;
  LevelResult& result = *MainModel::levelResult;
  result.isComplete = true;
  // Taken before UpdateTotalCoin below, so the result keeps the total from before this level's
  // reward.
  result.oldCoin = MainModel::totalCoin;
  result.mapLevel = MainModel::GetMapLevel();
  result.coin = MainModel::levelCoin;
  // Passes the change, not the total: 5 keys at the end of the level against a stock of 3 gives 2.
  MainModel::UpdateKeyTreasure(MainModel::levelTreasureKeys - MainModel::keyQuantity);
  if (!MainModel::IsChallenge()) {
    MainModel::UpdateTotalCoin(MainModel::levelCoin * GameConstant::COIN_RATIO);
    MainModel::UpdateAllCollectionPieceSkin(MainModel::shards);
    if (action == CompleteAction::Home) {
      MainModel::CompleteLevelTryWeapon();
      MainModel::CompleteLevelTryTeam();
    }
    TrackingManager::CompleteLevel(result.mapLevel - 1);
    if (MainModel::IsHelicopter()) TrackingManager::CompleteLevelHelicopter(result.mapLevel - 1);
  }
  if (action == CompleteAction::NextLevel) {
    // The next level is reached without the home screen, and goes on with this one's health.
    const int health = MainModel::health;
    MainModel::InitGameInfo();
    MainModel::health = health;
    Quit(QuitGameReason::Next);
  } else {
    Quit(QuitGameReason::Win);
  }
}

void GameController::FailLevel() {
  if (s_leaving) return;
  if (!MainModel::levelResult) MainModel::levelResult.emplace();
  LevelResult& result = *MainModel::levelResult;
  result.isComplete = false;
  result.mapLevel = MainModel::GetMapLevel();
  result.oldCoin = MainModel::totalCoin;
  // With 0 here, MainController::X2LevelReward pays nothing for a failed level.
  result.coin = 0;
  TrackingManager::FailLevel(result.mapLevel);
  if (MainModel::IsHelicopter()) TrackingManager::FailLevelHelicopter(result.mapLevel);
}

void GameController::QuitLevel() {
  if (s_leaving) return;
  MainModel::levelResult.reset();
  Quit(QuitGameReason::Back);
}

void GameController::RestartGame() {
  if (s_leaving) return;
  if (MainModel::levelResult) MainModel::levelResult->isReplay = true;
  Quit(QuitGameReason::Restart);
}

void GameController::SkipLevel() {
  if (s_leaving) return;
  MainModel::SaveMapLevel(MainModel::mapLevel);
  Quit(QuitGameReason::Skip);
}

void GameController::Quit(QuitGameReason reason) {
  if (s_leaving) return;
  // Set before the event goes out, so that a listener which calls Quit, or another guarded
  // operation, is turned away.
  s_leaving = true;
  // Written for every reason, so a restart mark from an earlier exit does not linger: Next or Win
  // sets it back to false, and Init then leaves the spare hearts alone.
  if (MainModel::levelResult) MainModel::levelResult->restarting = reason == QuitGameReason::Restart;
  quitEvent.Raise(reason);
}

void GameController::ChangeAmmoWeapon(int weapon, int maxAmmo) {
  // The first call for a weapon stores its maximum and announces it as the ammo, say 30. After
  // that the maxAmmo passed in is ignored and the current ammo is announced, say 12.
  if (!MainModel::maxAmmoWeapon.Contains(weapon)) {
    MainModel::maxAmmoWeapon.Set(weapon, maxAmmo);
    onUpdateAmmoWeaponEvent.Raise(weapon, maxAmmo);
  } else {
    onUpdateAmmoWeaponEvent.Raise(weapon, MainModel::currentAmmoWeapon.Get(weapon));
  }
}

void GameController::UpdateTryWeapon() {
  const auto [trying, weapon] = MainModel::UpdateTryWeaponLevel();
  if (!trying) MainController::SelectWeapon(weapon);
}

void GameController::UpdateTrySkin() {
  const auto [trying, skin] = MainModel::UpdateTrySkinLevel();
  if (trying) MainController::SelectSkin(skin);
}

void GameController::UpdateTryWeaponTime(int time) {
  MainModel::UpdateTryWeaponTime(time);
  if (time <= 0) MainController::SelectWeapon(MainModel::currentWeapon());
}

void GameController::SwitchModePlaying(ModeType mode) { MainModel::modePlaying = mode; }
