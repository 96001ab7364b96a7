/*
 * Runs one swap button: a press exchanges the character it holds with the one in play, then blocks
 * further presses until a cool-down ends. Init fills the slot from the team table before the
 * button can be of use. canSwap is the gate shared by the press, the countdown, the win and
 * disabling, so whatever stops the countdown must also settle canSwap.
 */
#include "game/player/team/change_player.h"

#include "engine/core/clock.h"
#include "game/core/config_assets.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ChangePlayer);

namespace {

constexpr std::string_view kEffectClip = "animation";

const GameConfigObject* Games() { return ConfigLoader::instance ? &ConfigLoader::instance->games : nullptr; }

}  // namespace

void ChangePlayer::OnCreate() { GameController::stopPlayerEvent.Subscribe(this, &ChangePlayer::OnWin); }

void ChangePlayer::OnStart() { Init(MainModel::currentTeam()); }

void ChangePlayer::OnWin(bool isFinish) {
  if (!isFinish) return;
  // A cool-down still running must not hand the button back after the win.
  StopRoutines();
  canSwap = false;
}

void ChangePlayer::OnDisable() {
  StopRoutines();
  // Stopping the routine keeps it from reaching its own last line, so the button is made ready
  // here for its next showing.
  canSwap = true;
  countdownImage->fillAmount = 0;
}

// Returns a reference, so Init can write the flag of this button's own slot through it.
bool& ChangePlayer::SlotFlag() const {
  return type == SwapButton::p1 ? MainModel::buttonSwap1 : MainModel::buttonSwap2;
}

void ChangePlayer::Init(int team) {
  const GameConfigObject* games = Games();
  const TeamInfo* info = games ? games->GetTeam(team) : nullptr;
  if (!info) {
    SlotFlag() = false;
    object().SetActive(false);
    return;
  }
  SlotFlag() = true;
  currentSkin = type == SwapButton::p1 ? info->skin1 : info->skin2;
  currentWeapon = type == SwapButton::p1 ? info->weapon1 : info->weapon2;
  // Each member's weapon starts the level with a full magazine.
  if (const auto weapon = games->GetWeapon(currentWeapon)) {
    MainModel::maxAmmoWeapon.Set(weapon->id, weapon->totalAmmo);
    MainModel::currentAmmoWeapon.Set(weapon->id, weapon->totalAmmo);
  }
  ShowAvatar(currentSkin);
}

void ChangePlayer::ShowAvatar(int skin) {
  const GameConfigObject* games = Games();
  if (games) avatar->SetSprite(games->GetPlayerAvatar(skin));
}

// A challenge keeps its weapon choice apart from the normal game, so the comparison must use the
// matching one.
bool ChangePlayer::IsDefault() const {
  const int weapon = MainModel::IsChallenge() ? MainModel::currentWeaponChallenge() : MainModel::currentWeapon();
  return currentSkin == MainModel::currentSkin() && currentWeapon == weapon;
}

void ChangePlayer::SwapOnClick() {
  if (!canSwap) return;
  if (swapSound) SoundManager::PlaySound(swapSound, false);
  MainController::UpdateHandTutorial();
  // The pair in play is read before ChangeCharacter is called. If 1/3 is in play and the button
  // holds 2/5, the press sends out 2/5 and the button keeps 1/3.
  const int skin = MainModel::defaultSkin;
  const int weapon = MainModel::defaultWeapon;
  GameController::ShowEffectChangeSkinInGame();
  MainController::ChangeCharacter(currentSkin, currentWeapon);
  GameController::Swap(type);
  currentSkin = skin;
  currentWeapon = weapon;
  ShowAvatar(skin);
  canSwap = false;
  countdownImage->fillAmount = 1;
  Run(ICountdown());
}

Routine ChangePlayer::ICountdown() {
  float remaining = countdown;
  while (remaining > 0) {
    co_await EndOfFrame();
    remaining -= Clock::Delta();
    // The fill is the share of time left: 0.9 s of 1.5 s shows 0.6. The last frame can overshoot
    // below zero, hence the clamp.
    countdownImage->fillAmount = std::max(0.0f, remaining / countdown);
  }
  canSwap = true;
}

void ChangePlayer::PlayEffect() {
  if (!fx) return;
  fx->object().SetActive(true);
  fx->SetAnimation(0, kEffectClip, false);
  After(kEffectSeconds, [this] {
    // The effect is tested again because it may have gone during the wait.
    if (fx) fx->object().SetActive(false);
  });
}
