#include "game/core/hubs/main_controller.h"

#include "engine/core/log.h"
#include "game/core/game_constant.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"

namespace {

using M = MainModel;

}  // namespace

bool MainController::ConfigLoaded() {
  if (!M::configLoaded && reloadBoot) reloadBoot();
  return M::configLoaded;
}

void MainController::UpdateUI() {
  changeSkinEvent.Raise(0, M::currentSkin());
  updateLevelResultEvent.Raise(M::levelResult);
  updateHeartEvent.Raise(M::totalHeart, std::nullopt);
  updateSpinEvent.Raise();
  updateKeyTreasureEvent.Raise();
  updatePetSkinEvent.Raise();
}

void MainController::ShowNoticeWhenSeen(const std::string& message) {
  if (noticeEvent.HasSubscribers()) {
    ShowNotice(message);
  } else {
    HoldNotice(message);
  }
}

void MainController::UpdateCoin(int coin) {
  M::UpdateTotalCoin(coin);
  updateCoinEvent.Raise(M::totalCoin);
}

void MainController::BonusCoin(int coin, Point finishPosition) {
  M::UpdateTotalCoin(coin);
  bonusCoinEvent.Raise(coin, finishPosition);
}

void MainController::UpdateHeart(int heart, Point itemPos) {
  M::UpdateHeart(heart);
  updateHeartEvent.Raise(M::totalHeart, itemPos);
}

void MainController::BonusHeart(int heart) {
  M::UpdateHeart(heart);
  bonusHeartEvent.Raise(heart);
}

void MainController::UpdateShard(int value, Point itemPos) {
  M::shards += value;
  updateShardEvent.Raise(itemPos);
}

void MainController::X2LevelReward() {
  BonusCoin(M::levelResult ? M::levelResult->coin * GameConstant::COIN_RATIO : 0);
  resetUiEvent.Raise();
}

void MainController::ClaimChestReward(int ratio) {
  BonusCoin(ratio * RemoteConfig::chestReward);
  claimChestEvent.Raise();
}

void MainController::ClaimPetCoin() {
  const int coins = M::petInfo.CalculateTotalCoin();
  M::ResetPetCoin();
  BonusCoin(coins);
}

void MainController::BuyCoinSkin(int coin, int skin, bool) {
  if (M::totalCoin < coin) return;
  M::BuySkin(skin);
  UpdateCoin(-coin);
  updateStoreSkinEvent.Raise(skin);
  TrackingManager::UnlockSkin(skin);
}

void MainController::BuyCoinWeapon(int coin, int weapon, bool) {
  if (M::totalCoin < coin) return;
  M::BuyWeapon(weapon);
  UpdateCoin(-coin);
  updateStoreWeaponEvent.Raise(weapon);
  TrackingManager::UnlockWeapon(weapon);
}

void MainController::TrySkin(int skin, bool tracking) {
  const int old = M::currentSkin();
  M::TrySkin(skin);
  changeSkinEvent.Raise(old, skin);
  updateStoreSkinEvent.Raise(skin);
  if (!tracking) return;
  Log::Info("try skin: {}", skin);
  TrackingManager::WatchAdsTrySkin(skin);
}

void MainController::TryWeapon(int weapon, bool tracking) {
  const int old = M::currentWeapon();
  M::TryWeapon(weapon);
  changeWeaponEvent.Raise(old, weapon);
  updateStoreWeaponEvent.Raise(weapon);
  if (tracking) TrackingManager::WatchAdsTryWeapon(weapon);
}

void MainController::SelectSkin(int skin) {
  const int old = M::currentSkin();
  M::SelectSkin(skin);
  changeSkinEvent.Raise(old, skin);
  updateStoreSkinEvent.Raise(skin);
}

void MainController::SelectWeapon(int weapon) {
  const int old = M::currentWeapon();
  M::SelectWeapon(weapon);
  changeWeaponEvent.Raise(old, weapon);
  updateStoreWeaponEvent.Raise(weapon);
}

void MainController::BonusPuzzle(int skin, int puzzle) {
  UpdatePieceWeapon(skin, puzzle);
  bonusWeaponEvent.Raise(puzzle);
}

void MainController::UpdateSpin(int quantity) {
  M::UpdateSpin(quantity);
  updateSpinEvent.Raise();
}

void MainController::UpdateKeyTreasure(int key) {
  M::UpdateKeyTreasure(key);
  updateKeyTreasureEvent.Raise();
}

void MainController::UnlockPetSkill(int skillId) {
  M::UnlockPetSkill(skillId);
  updatePetSkillEvent.Raise();
}

void MainController::SelectPetSkill(int skillId) {
  M::ChangePetSkill(skillId);
  updatePetSkillEvent.Raise();
}

void MainController::UnlockPetSkin(int skin) {
  M::UnlockPetSkin(skin);
  updatePetSkinEvent.Raise();
}

void MainController::ChangePetSkin(int skin) {
  M::ChangePetSkin(skin);
  updatePetSkinEvent.Raise();
}

void MainController::BuyTeam(int team) {
  M::UnlockTeam(team);
  updateTeamEvent.Raise(team);
}

void MainController::SelectTeam(int team) {
  M::ChangeTeam(team);
  updateTeamEvent.Raise(team);
}

void MainController::TryTeam(int team) {
  M::TryTeam(team);
  tryTeamEvent.Raise(team);
  updateTeamEvent.Raise(team);
}

void MainController::SkipLevel() {
  const int level = M::GetMapLevel();
  M::SaveMapLevel(level);
  TrackingManager::SkipLevel(level);
}

void MainController::ChangeCharacter(int skin, int weapon) {
  M::defaultSkin = skin;
  M::defaultWeapon = weapon;
  changeCharacterEvent.Raise(skin, weapon);
}

void MainController::SwapCombo(int skin, int weapon) {
  M::defaultWeapon = weapon;
  M::defaultSkin = skin;
  M::IsChallenge() ? M::TryWeaponChallenge(weapon) : M::TryWeapon(weapon);
  UpdateWeaponAvatar(weapon);
  M::m_trySkin = skin;
  swapComboEvent.Raise(M::defaultSkin, M::defaultWeapon);
}

void MainController::SwapWeapon(int weapon) {
  M::defaultWeapon = weapon;
  M::IsChallenge() ? M::TryWeaponChallenge(weapon) : M::TryWeapon(weapon);
  UpdateWeaponAvatar(weapon);
  swapComboEvent.Raise(M::defaultSkin, M::defaultWeapon);
}

void MainController::SwapSkin(int skin) {
  M::defaultSkin = skin;
  M::m_trySkin = skin;
  swapComboEvent.Raise(M::defaultSkin, M::defaultWeapon);
}
