// The effects of boosts on the hero: the boss boost items, the challenge boosters, the magnet, the skin-change cloud
// and the helicopter mode's start, ready state and finish.
#include <any>
#include <map>

#include "engine/scene/templates.h"
#include "game/core/animation_handler.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

namespace {

// The boost panel's item kinds, as it names them when it hands one over.
constexpr std::string_view kBoostDamage = "BoostDamageItem";
constexpr std::string_view kBoostHealth = "BoostHealthItem";
constexpr float kFullHealth = 100;

}  // namespace

// The pointer form of any_cast gives null for another payload type, which is ignored. A string
// that names neither item passes two falses, and since ChooseBoost only ORs its arguments in,
// earlier choices survive.
void Player::OnUseBoostItem(const std::any& item) {
  const std::string* kind = std::any_cast<std::string>(&item);
  if (!kind) return;
  ChooseBoost(*kind == kBoostDamage, *kind == kBoostHealth);
}

// Input stays locked while the chosen effects play, and DestroyBoostEffect releases it at the end
// of the chain. Damage goes first because its routine goes on to health when both are chosen; with
// neither, play is readied at once.
void Player::OnBoostItem() {
  m_controller->LockInput();
  if (m_boostDamage) {
    Run(IBoostDamage());
  } else if (m_boostHealth) {
    Run(IBoostHealth());
  } else {
    m_controller->UnLockInput();
    GameController::ReadyPlay();
  }
}

Routine Player::IBoostDamage() {
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_BOOST_DAMAGE, kSoundFar, false, Position());
  if (m_effectBoostDamage) {
    // Placed beside the hero instead of under it, the effect does not inherit the hero's movement
    // or turning.
    m_effectBoostDamage->SetParent(object().Parent());
    m_effectBoostDamage->SetActive(true);
  }
  co_await Seconds(kBoostSequence);
  // With both boosts the effects play one after the other, 2.5 + 2.5 = 5 seconds in all.
  // IBoostHealth then does the closing cleanup, so it must not be repeated here.
  if (m_boostHealth) {
    co_await IBoostHealth();
  } else {
    DestroyBoostEffect();
  }
}

Routine Player::IBoostHealth() {
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_BOOST_HEALTH, kSoundFar, false, Position());
  if (m_effectBoostHealth) {
    m_effectBoostHealth->SetParent(object().Parent());
    m_effectBoostHealth->SetActive(true);
  }
  co_await Seconds(kBoostSequence);
  DestroyBoostEffect();
}

// Ends the sequence begun in OnBoostItem: gives back the input lock, reports readiness and clears
// both choices so that a later call does not replay them.
void Player::DestroyBoostEffect() {
  m_controller->UnLockInput();
  GameController::ReadyPlay();
  m_boostDamage = m_boostHealth = false;
  if (m_effectBoostDamage) m_effectBoostDamage->Destroy();
  if (m_effectBoostHealth) m_effectBoostHealth->Destroy();
}

// Records the boosters in the shared challenge state, announces them, then starts the effects.
// Damage amounts add up over repeated use (10 and then 5 give 15), while the two healing
// percentages are overwritten. A type other than DamageUp and HealOnKill counts as a plain heal.
void Player::OnUseBoosterChallenge(const std::any& value) {
  using Boosters = std::map<BoosterType, float>;
  const Boosters* boosters = std::any_cast<Boosters>(&value);
  if (!boosters || !MainModel::boosterChallenge) return;
  BoosterChallenege& booster = *MainModel::boosterChallenge;
  for (const auto& [type, amount] : *boosters) {
    if (type == BoosterType::DamageUp) {
      booster.isDamageUp = true;
      booster.damageUp += amount;
    } else if (type == BoosterType::HealOnKill) {
      booster.isHealOnKill = true;
      booster.percentHealOnKill = amount;
    } else {
      booster.isHeal = true;
      booster.percentHeal = amount;
    }
  }
  // The hub calls come before the routine is started because the routine clears these same flags
  // as it shows each effect.
  if (booster.isDamageUp) ChallengeController::BoosterDamageUp(true, booster.damageUp);
  if (booster.isHealOnKill) ChallengeController::BoosterHealOnKill(true);
  if (booster.isHeal) ChallengeController::BoosterHeal(true, booster.percentHeal);
  Run(IBoosterChallenge());
}

Routine Player::IBoosterChallenge() {
  // Dereferenced without a test because OnUseBoosterChallenge has already returned if the pointer
  // is null.
  BoosterChallenege& booster = *MainModel::boosterChallenge;
  auto show = [this](const Ref<Object>& effect, std::string_view sound) {
    SoundManager::PlaySound3D(sound, kSoundFar, false, Position());
    if (effect) effect->SetActive(true);
  };
  if (booster.isDamageUp) {
    show(m_effectDamageUp, GameConstant::AUDIO_BOSS_BOOST_DAMAGE);
    // Only the flag is cleared, so the effect is not shown again by the next booster; the damageUp
    // amount stays in force.
    booster.isDamageUp = false;
    co_await Seconds(kBoostSequence);
  }
  if (booster.isHealOnKill) {
    show(m_effectHealOnKill, GameConstant::AUDIO_BOSS_BOOST_HEALTH);
    booster.isHealOnKill = false;
    co_await Seconds(kBoostSequence);
  }
  if (booster.isHeal) {
    show(m_effectHeal, GameConstant::AUDIO_BOSS_BOOST_HEALTH);
    booster.isHeal = false;
    co_await Seconds(kBoostSequence);
  }
  // Effects shown earlier stay on until this point, so with all three boosters the first is
  // visible for 7.5 seconds and the last for 2.5.
  DestroyBoostEffectChallenge();
}

// Switches the effects off without destroying them, so they can be shown again. Only percentHeal
// is reset; percentHealOnKill must remain, as OnBoostHealOnKill reads it later.
void Player::DestroyBoostEffectChallenge() {
  if (MainModel::boosterChallenge) MainModel::boosterChallenge->percentHeal = 0;
  for (const Ref<Object>& effect : {m_effectDamageUp, m_effectHealOnKill, m_effectHeal}) {
    if (effect) effect->SetActive(false);
  }
}

void Player::OnBoostHealOnKill() {
  if (!MainModel::boosterChallenge || MainModel::boosterChallenge->percentHealOnKill == 0) return;
  // The cast drops the fraction: 12.5 percent passes 12.
  GameController::UpdateHealth(
      static_cast<int>(MainModel::boosterChallenge->percentHealOnKill / kFullHealth * kFullHealth));
}

void Player::OnActiveShield(bool active) {
  if (m_effectShield) m_effectShield->SetActive(active);
}

void Player::ActiveMagnet(bool active) {
  m_magnet->SetActive(active);
  // The animator flag also serves as memory: death hides the magnet object, and OnResetSavePoint
  // reads this flag to decide whether to show it again.
  m_animator->SetBool(StateParam::IS_MAGNET, active);
}

void Player::OnChangeSkin() {
  // The cloud hangs under the hero's parent, so it stays where the change happened while the hero
  // moves on.
  if (Object* cloud = Spawn(m_effectCloud, object().Parent(), Position() + Vec2{0, kCloudLift})) {
    cloud->Destroy(kCloudLife);
  }
}

void Player::OnInitHelicopter() { GameController::StopPlayer(false); }

// Undoes the stop made by OnInitHelicopter, with horizontal movement frozen before the player is
// resumed.
void Player::OnReadyHelicopter() {
  m_controller->FreezeX();
  GameController::ResumePlayer();
  ActiveLineLaserGun(true);
}

void Player::OnFinishHelicopter() {
  m_spine->visible = false;
  GameController::StopPlayer(false);
  Run(IWaitingHelicopterFinish(kHelicopterWait, CompleteAction::Home));
}
