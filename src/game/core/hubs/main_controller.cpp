/*
 * Carries out what the screens outside a level ask for: spending, rewards, trials, selections and
 * changes to pets and teams. The common path is to change MainModel and then raise an event; some
 * events carry no value and leave the listener to read the model. Where an event tells of a change
 * from old to new, the old value is read before the model changes. Level code calls some of these
 * too, such as UpdateHeart and SelectWeapon, so both sides share one set of events.
 */
#include "game/core/hubs/main_controller.h"

#include "engine/core/log.h"
#include "game/core/game_constant.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"

namespace {}  // namespace

bool MainController::ConfigLoaded() {
  // An empty std::function throws when called, so reloadBoot is tested first in case it has not
  // been set.
  if (!MainModel::configLoaded && reloadBoot) reloadBoot();
  return MainModel::configLoaded;
}

void MainController::UpdateUI() {
  // This is a refresh and not a change of skin, so a fixed 0 goes out in the place of the old one.
  changeSkinEvent.Raise(0, MainModel::currentSkin());
  updateLevelResultEvent.Raise(MainModel::levelResult);
  updateHeartEvent.Raise(MainModel::totalHeart, std::nullopt);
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
  MainModel::UpdateTotalCoin(coin);
  updateCoinEvent.Raise(MainModel::totalCoin);
}

void MainController::BonusCoin(int coin, Point finishPosition) {
  MainModel::UpdateTotalCoin(coin);
  bonusCoinEvent.Raise(coin, finishPosition);
}

void MainController::UpdateHeart(int heart, Point itemPos) {
  MainModel::UpdateHeart(heart);
  updateHeartEvent.Raise(MainModel::totalHeart, itemPos);
}

void MainController::BonusHeart(int heart) {
  MainModel::UpdateHeart(heart);
  bonusHeartEvent.Raise(heart);
}

void MainController::UpdateShard(int value, Point itemPos) {
  MainModel::shards += value;
  updateShardEvent.Raise(itemPos);
}

void MainController::X2LevelReward() {
  // In an ordinary level CompleteLevel has already paid coin times COIN_RATIO, so paying it once
  // more doubles the reward. Without a result this is 0.
  BonusCoin(MainModel::levelResult ? MainModel::levelResult->coin * GameConstant::COIN_RATIO : 0);
  resetUiEvent.Raise();
}

void MainController::ClaimChestReward(int ratio) {
  BonusCoin(ratio * RemoteConfig::chestReward);
  claimChestEvent.Raise();
}

void MainController::ClaimPetCoin() {
  // Worked out before ResetPetCoin, so the reset cannot affect the sum that is paid.
  const int coins = MainModel::petInfo.CalculateTotalCoin();
  MainModel::ResetPetCoin();
  BonusCoin(coins);
}

void MainController::BuyCoinSkin(int coin, int skin, bool) {
  // A price equal to the total is allowed: 500 coins buy a skin for 500 and leave 0. With too few,
  // nothing changes and no event is raised.
  if (MainModel::totalCoin < coin) return;
  MainModel::BuySkin(skin);
  UpdateCoin(-coin);
  updateStoreSkinEvent.Raise(skin);
  TrackingManager::UnlockSkin(skin);
}

void MainController::BuyCoinWeapon(int coin, int weapon, bool) {
  if (MainModel::totalCoin < coin) return;
  MainModel::BuyWeapon(weapon);
  UpdateCoin(-coin);
  updateStoreWeaponEvent.Raise(weapon);
  TrackingManager::UnlockWeapon(weapon);
}

void MainController::TrySkin(int skin, bool tracking) {
  const int old = MainModel::currentSkin();
  MainModel::TrySkin(skin);
  changeSkinEvent.Raise(old, skin);
  updateStoreSkinEvent.Raise(skin);
  // Without tracking the trial still takes full effect; only the log line and the tracking call
  // are left out.
  if (!tracking) return;
  Log::Info("try skin: {}", skin);
  TrackingManager::WatchAdsTrySkin(skin);
}

void MainController::TryWeapon(int weapon, bool tracking) {
  const int old = MainModel::currentWeapon();
  MainModel::TryWeapon(weapon);
  changeWeaponEvent.Raise(old, weapon);
  updateStoreWeaponEvent.Raise(weapon);
  if (tracking) TrackingManager::WatchAdsTryWeapon(weapon);
}

void MainController::SelectSkin(int skin) {
  const int old = MainModel::currentSkin();
  MainModel::SelectSkin(skin);
  changeSkinEvent.Raise(old, skin);
  updateStoreSkinEvent.Raise(skin);
}

void MainController::SelectWeapon(int weapon) {
  const int old = MainModel::currentWeapon();
  MainModel::SelectWeapon(weapon);
  changeWeaponEvent.Raise(old, weapon);
  updateStoreWeaponEvent.Raise(weapon);
}

void MainController::BonusPuzzle(int skin, int puzzle) {
  UpdatePieceWeapon(skin, puzzle);
  bonusWeaponEvent.Raise(puzzle);
}

void MainController::UpdateSpin(int quantity) {
  MainModel::UpdateSpin(quantity);
  updateSpinEvent.Raise();
}

void MainController::UpdateKeyTreasure(int key) {
  MainModel::UpdateKeyTreasure(key);
  updateKeyTreasureEvent.Raise();
}

void MainController::UnlockPetSkill(int skillId) {
  MainModel::UnlockPetSkill(skillId);
  updatePetSkillEvent.Raise();
}

void MainController::SelectPetSkill(int skillId) {
  MainModel::ChangePetSkill(skillId);
  updatePetSkillEvent.Raise();
}

void MainController::UnlockPetSkin(int skin) {
  MainModel::UnlockPetSkin(skin);
  updatePetSkinEvent.Raise();
}

void MainController::ChangePetSkin(int skin) {
  MainModel::ChangePetSkin(skin);
  updatePetSkinEvent.Raise();
}

void MainController::BuyTeam(int team) {
  MainModel::UnlockTeam(team);
  updateTeamEvent.Raise(team);
}

void MainController::SelectTeam(int team) {
  MainModel::ChangeTeam(team);
  updateTeamEvent.Raise(team);
}

void MainController::TryTeam(int team) {
  MainModel::TryTeam(team);
  // Raised besides updateTeamEvent so that a listener can tell a trial from BuyTeam and
  // SelectTeam, which raise only the second.
  tryTeamEvent.Raise(team);
  updateTeamEvent.Raise(team);
}

void MainController::SkipLevel() {
  // Read once before SaveMapLevel, so the tracking call names the level that was skipped even if
  // saving moves the current level on.
  const int level = MainModel::GetMapLevel();
  MainModel::SaveMapLevel(level);
  TrackingManager::SkipLevel(level);
}

void MainController::ChangeCharacter(int skin, int weapon) {
  MainModel::defaultSkin = skin;
  MainModel::defaultWeapon = weapon;
  changeCharacterEvent.Raise(skin, weapon);
}

void MainController::SwapCombo(int skin, int weapon) {
  MainModel::defaultWeapon = weapon;
  MainModel::defaultSkin = skin;
  // A challenge has a trial call of its own; SwapWeapon makes the same choice.
  MainModel::IsChallenge() ? MainModel::TryWeaponChallenge(weapon) : MainModel::TryWeapon(weapon);
  UpdateWeaponAvatar(weapon);
  // Set directly rather than through MainController::TrySkin, so changeSkinEvent does not go out;
  // swapComboEvent announces skin and weapon together.
  MainModel::m_trySkin = skin;
  swapComboEvent.Raise(MainModel::defaultSkin, MainModel::defaultWeapon);
}

void MainController::SwapWeapon(int weapon) {
  MainModel::defaultWeapon = weapon;
  MainModel::IsChallenge() ? MainModel::TryWeaponChallenge(weapon) : MainModel::TryWeapon(weapon);
  UpdateWeaponAvatar(weapon);
  swapComboEvent.Raise(MainModel::defaultSkin, MainModel::defaultWeapon);
}

void MainController::SwapSkin(int skin) {
  MainModel::defaultSkin = skin;
  MainModel::m_trySkin = skin;
  // Both defaults are sent although just the skin changed, so a listener can redraw the whole
  // pair.
  swapComboEvent.Raise(MainModel::defaultSkin, MainModel::defaultWeapon);
}
