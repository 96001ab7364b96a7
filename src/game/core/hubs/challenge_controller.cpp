/*
 * Carries out the challenge mode's actions by updating MainModel, raising the hub's events and
 * calling the other hubs. Order matters throughout, since a listener that reads the model sees
 * whatever has been stored by then.
 */
#include "game/core/hubs/challenge_controller.h"

#include "engine/scene/scene.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"

namespace {
// Passed as the skin when only the weapon is to change.
constexpr int kKeepSkin = -1;

}  // namespace

std::size_t ChallengeController::CountWaves() { return Scene::FindAll<ChallengeWave>().size(); }

void ChallengeController::UpdateWaveChallenge(int wave) {
  // Going from wave 2 to 3 raises 2, and listeners still read 2 from the model.
  onUpdateWaveEvent.Raise(MainModel::waveChallenge);
  MainModel::waveChallenge = wave;
}

void ChallengeController::PlayLevelChallenge() {
  TrackingManager::ChallengePlay();
  TrackingManager::ChallengePlayLevel(MainModel::challengeLevel);
  onPlayChallengeEvent.Raise();
}

void ChallengeController::UpdateMonstersWave() { onUpdateMonstersEvent.Raise(MainModel::waveChallenge); }

void ChallengeController::CompleteChallengeLevels(int level, int challenge) {
  MainModel::UpdateStarChallengeLevels(level, challenge);
}

void ChallengeController::ClaimRewardChallengeLevels(int level, int challenge) {
  MainModel::UpdateRewardChallengeLevels(level, challenge);
}

void ChallengeController::RefreshChallengeLevels() {
  MainModel::UpdateTimeResetChallenge();
  MainModel::ClearChallengeLevels();
}

void ChallengeController::UpdateTryWeaponChallengeTime(int time) {
  MainModel::UpdateTryWeaponChallengeTime(time);
  // At zero or below the trial is over, and the model's stored weapon is put back in the hero's
  // hands.
  if (time <= 0) SelectWeaponChallenge(MainModel::m_currentWeaponChallenge);
}

void ChallengeController::SelectWeaponChallenge(int weapon) {
  onChangeWeaponEvent.Raise(MainModel::currentWeaponChallenge(), weapon);
  MainController::SwapMainCharacter(kKeepSkin, weapon);
}

void ChallengeController::TryWeaponChallenge(int weapon) {
  // Read before the trial time is set, so the event's first value is the weapon held before the
  // trial.
  const int old = MainModel::currentWeaponChallenge();
  MainModel::timeTryWeaponChallenge = RemoteConfig::timeTryWeaponChallengeMax;
  onChangeWeaponEvent.Raise(old, weapon);
  MainController::SwapMainCharacter(kKeepSkin, weapon);
}

void ChallengeController::UpdateRiviveCoin(int coin) {
  // Counts the paid revive on its own; UpdateRiviveChallenge then adds it to the count of all
  // revives.
  MainModel::UpdateCountRiviveCoin();
  GameController::UpdateCoin(coin);
  UpdateRiviveChallenge();
}

void ChallengeController::BonusRiviveChallenge() {
  MainController::UpdateHeart(1);
  UpdateRiviveChallenge();
}

void ChallengeController::UpdateRiviveChallenge() {
  // Counted before the event, so listeners find this revive included.
  MainModel::UpdateCountRiviveChallenge();
  onBonusGachaRiviveEvent.Raise();
}
