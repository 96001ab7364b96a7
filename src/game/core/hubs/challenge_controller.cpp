#include "game/core/hubs/challenge_controller.h"

#include "engine/scene/scene.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"

namespace {

using M = MainModel;

constexpr int kKeepSkin = -1;

}  // namespace

std::size_t ChallengeController::CountWaves() { return Scene::FindAll<ChallengeWave>().size(); }

void ChallengeController::UpdateWaveChallenge(int wave) {
  onUpdateWaveEvent.Raise(M::waveChallenge);
  M::waveChallenge = wave;
}

void ChallengeController::PlayLevelChallenge() {
  TrackingManager::ChallengePlay();
  TrackingManager::ChallengePlayLevel(M::challengeLevel);
  onPlayChallengeEvent.Raise();
}

void ChallengeController::UpdateMonstersWave() { onUpdateMonstersEvent.Raise(M::waveChallenge); }

void ChallengeController::CompleteChallengeLevels(int level, int challenge) {
  M::UpdateStarChallengeLevels(level, challenge);
}

void ChallengeController::ClaimRewardChallengeLevels(int level, int challenge) {
  M::UpdateRewardChallengeLevels(level, challenge);
}

void ChallengeController::RefreshChallengeLevels() {
  M::UpdateTimeResetChallenge();
  M::ClearChallengeLevels();
}

void ChallengeController::UpdateTryWeaponChallengeTime(int time) {
  M::UpdateTryWeaponChallengeTime(time);
  if (time <= 0) SelectWeaponChallenge(M::m_currentWeaponChallenge);
}

void ChallengeController::SelectWeaponChallenge(int weapon) {
  onChangeWeaponEvent.Raise(M::currentWeaponChallenge(), weapon);
  MainController::SwapMainCharacter(kKeepSkin, weapon);
}

void ChallengeController::TryWeaponChallenge(int weapon) {
  const int old = M::currentWeaponChallenge();
  M::timeTryWeaponChallenge = RemoteConfig::timeTryWeaponChallengeMax;
  onChangeWeaponEvent.Raise(old, weapon);
  MainController::SwapMainCharacter(kKeepSkin, weapon);
}

void ChallengeController::UpdateRiviveCoin(int coin) {
  M::UpdateCountRiviveCoin();
  GameController::UpdateCoin(coin);
  UpdateRiviveChallenge();
}

void ChallengeController::BonusRiviveChallenge() {
  MainController::UpdateHeart(1);
  UpdateRiviveChallenge();
}

void ChallengeController::UpdateRiviveChallenge() {
  M::UpdateCountRiviveChallenge();
  onBonusGachaRiviveEvent.Raise();
}
