// The level in play: health, coins, keys, checkpoint, ammunition and the mode.

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"
#include "game/core/player_state.h"
#include "game/core/remote_config.h"

void MainModel::InitGameInfo() {
  levelCoin = 0;
  spinQuantityIngame = 0;
  keys.clear();
  health = S_MAX_HEALTH;
  savePoint.reset();
  levelTreasureKeys = keyQuantity;
  levelResult.emplace();
  boosterChallenge.emplace();
  // The Medic brings a spare heart into each level played on foot, spent on the first revive before the player's own.
  const bool medic = currentPetSkill == static_cast<int>(PetSkill::Heart);
  levelResult->bonusHeart = medic && IsNormal() ? GameConstant::MEDIC_BONUS_HEARTS : 0;
  countRiviveChallenge = 0;
  countRiviveCoin = 1;
  // A challenge revive's shield ends with its level, even when the level is left before the shield's own end.
  immortalRevivalChallenge = false;
  maxAmmoWeapon.Clear();
  currentAmmoWeapon.Clear();
  shards = 0;
  InitWeaponChallenge();
}

void MainModel::UpdateHealth(int value) { health = std::clamp(health + value, 0, S_MAX_HEALTH); }

void MainModel::BuffPetHeart() {
  if (levelResult) --levelResult->bonusHeart;
}

void MainModel::SetDefaultCharacter() {
  if (IsChallenge()) m_currentWeaponChallenge = currentWeapon();
  defaultSkin = currentSkin();
  defaultWeapon = IsChallenge() ? currentWeaponChallenge() : currentWeapon();
}

void MainModel::ReloadAllWeapon() {
  for (const auto& [weapon, size] : maxAmmoWeapon) currentAmmoWeapon.Set(weapon, size);
}

bool MainModel::HasKey(std::string_view key) { return std::ranges::find(keys, key) != keys.end(); }

void MainModel::RemoveKey(std::string_view key) {
  const auto found = std::ranges::find(keys, key);
  if (found != keys.end()) keys.erase(found);
}

bool MainModel::IsReduceHealth() {
  for (PlayerState* player : Scene::FindAll<PlayerState>()) {
    if (player->IsRider() == IsMoto()) return !player->Immortal();
  }
  return false;
}

bool MainModel::IsFullAmmo() { return currentAmmoWeapon.Get(defaultWeapon) == maxAmmoWeapon.Get(defaultWeapon); }

int MainModel::GetDamageUpChallenge(int baseDamage) {
  if (!boosterChallenge || boosterChallenge->damageUp <= 0) return 0;
  return RoundToEven(boosterChallenge->damageUp / 100.0f * static_cast<float>(baseDamage));
}

void MainModel::CheckModePlaying() {
  if (IsChallenge()) return;
  std::string name = LevelConfig::instance->GetLevelName(LevelConfig::instance->GetRealLevelIndex(GetMapLevel()));
  if (const std::string* test = RemoteConfig::testLevels.Find(name)) name = *test;
  modePlaying = LevelConfig::IsHelicopterLevel(name) ? ModeType::Helicopter
                : LevelConfig::IsMotoLevel(name)     ? ModeType::Moto
                                                     : ModeType::Normal;
}
