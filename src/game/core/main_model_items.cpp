// Currencies, owned and chosen items, and trials.

#include <algorithm>

#include "game/core/config_assets.h"
#include "game/core/main_model.h"
#include "game/core/online_hooks.h"
#include "game/core/remote_config.h"

namespace {

bool Holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

/// The first entry unlocked by the level just completed.
template <class Entry>
int SkinAfterLevel(const std::vector<Entry>& entries) {
  const int next = MainModel::GetMapLevel();
  for (const Entry& entry : entries) {
    // The map level is the last one passed plus one, so an entry for level 4 matches while the
    // next level is 5.
    if (entry.level + 1 == next) return entry.skin;
  }
  return -1;
}

}  // namespace

// The amount is added as it stands, so a caller that spends coins with a negative value must check
// the balance first.
void MainModel::UpdateTotalCoin(int coin) {
  totalCoin += coin;
  SaveAllInfo();
  OnlineHooks::UpdateLeaderboard();
}

void MainModel::UpdateHeart(int heart) {
  totalHeart += heart;
  SaveAllInfo();
}

void MainModel::UpdateSpin(int value) {
  // Stops at zero: one spin and a change of -3 leave 0.
  spinQuatity = std::max(0, spinQuatity + value);
  SaveAllInfo();
}

void MainModel::UpdateKeyTreasure(int count) {
  keyQuantity += count;
  SaveAllInfo();
}

// Only records ownership. Taking the price and putting the skin on are separate calls,
// UpdateTotalCoin and SelectSkin.
void MainModel::BuySkin(int skin) {
  unlockSkins.push_back(skin);
  SaveAllInfo();
  OnlineHooks::UpdateLeaderboard();
}

void MainModel::BuyWeapon(int weapon) {
  unlockWeapons.push_back(weapon);
  SaveAllInfo();
  OnlineHooks::UpdateLeaderboard();
}

void MainModel::UnlockTeam(int team) {
  unlockTeams.push_back(team);
  SaveAllInfo();
}

void MainModel::ChangeTeam(int team) {
  m_currentTeam = team;
  SaveAllInfo();
}

void MainModel::SelectSkin(int skin) {
  m_currentSkin = skin;
  // A running trial takes precedence in currentSkin(), so it has to end for the choice to show.
  // Nothing is saved here; the choice is stored with the next SaveAllInfo.
  m_trySkin = -1;
}

void MainModel::SelectWeapon(int skin) {
  m_currentWeapon = skin;
  m_tryWeapon = -1;
}

std::string MainModel::GetCurrentWeapon() { return "gun_" + std::to_string(currentWeapon()); }

void MainModel::TrySkin(int skin) { m_trySkin = skin; }

void MainModel::TryWeapon(int skin) {
  m_tryWeapon = skin;
  // Each trial starts with the full configured time, whatever was left of an earlier one.
  timeTryWeapon = RemoteConfig::timeTryWeaponMax;
  SaveAllInfo();
}

void MainModel::TryTeam(int team) { m_tryTeam = team; }

void MainModel::UpdateTryWeaponTime(int time) {
  timeTryWeapon = time;
  // When the time runs out, currentWeapon() falls back to the player's own weapon.
  if (time <= 0) m_tryWeapon = -1;
  SaveAllInfo();
}

void MainModel::CompleteLevelTryWeapon() {
  m_tryWeapon = -1;
  timeTryWeapon = 0;
  SaveAllInfo();
}

void MainModel::CompleteLevelTryTeam() { m_tryTeam = -1; }

// Changes nothing. The skin returned is the player's own even during a trial, while
// UpdateTryWeaponLevel returns the weapon on trial.
std::pair<bool, int> MainModel::UpdateTrySkinLevel() { return {m_trySkin > 0, m_currentSkin}; }

std::pair<bool, int> MainModel::UpdateTryWeaponLevel() { return {m_tryWeapon > 0, currentWeapon()}; }

void MainModel::InitWeaponChallenge() {
  // InitGameInfo calls this, so no challenge weapon or trial carries over from one level to the
  // next.
  timeTryWeaponChallenge = 0;
  m_currentWeaponChallenge = 1;
  m_tryWeaponChallenge = -1;
  SaveAllInfo();
}

void MainModel::TryWeaponChallenge(int skin) {
  m_tryWeaponChallenge = skin;
  // The time must be set first, through UpdateTryWeaponChallengeTime: with 0 seconds left, trying
  // weapon 7 ends at -1, no trial.
  if (timeTryWeaponChallenge <= 0) m_tryWeaponChallenge = -1;
  SaveAllInfo();
}

void MainModel::UpdateTryWeaponChallengeTime(int time) {
  timeTryWeaponChallenge = time;
  SaveAllInfo();
}

int MainModel::GetUnlockRescueSkin() { return SkinAfterLevel(storeConfig.rescue_skins); }

int MainModel::GetUnlockCoinSkin() { return SkinAfterLevel(storeConfig.coin_skins); }

void MainModel::RemoveUnlockNewCoinSkin(int newSkin) {
  const auto found = std::ranges::find(unlockNewSkins, newSkin);
  // An unknown skin returns early and spares a save.
  if (found == unlockNewSkins.end()) return;
  unlockNewSkins.erase(found);
  SaveAllInfo();
}

void MainModel::UpdateCurrentOpenStore() {
  currentLevelOpenSkin = mapLevel;
  SaveAllInfo();
}

int MainModel::GetPieceCollectionWeapon(int skin) {
  for (const CoinWeaponConfig& weapon : storeConfig.coin_weapons) {
    if (weapon.skin == skin) return weapon.collection;
  }
  return 0;
}

void MainModel::UpdateCollectionPieceSkin(int skin, int total) {
  // `total` is a change, not the new total: 2 pieces and -5 leave 0.
  collectionPieceSkin.Set(skin, std::max(0, collectionPieceSkin.Get(skin, 0) + total));
  SaveAllInfo();
}

void MainModel::UpdateAllCollectionPieceSkin(int value) {
  if (!ConfigLoader::instance) return;
  for (const WeaponInfo& weapon : ConfigLoader::instance->games.weapons) UpdateCollectionPieceSkin(weapon.id, value);
}

bool MainModel::IsCollectionPieceSkin() {
  return std::ranges::any_of(storeConfig.coin_weapons, [](const CoinWeaponConfig& weapon) {
    // A weapon that needs 0 pieces would pass the second test with none collected, so the first
    // test rules it out. Owned weapons no longer count.
    return weapon.collection > 0 && GetCollectionPieceSkin(weapon.skin) >= weapon.collection &&
           !Holds(unlockWeapons, weapon.skin);
  });
}
