// The hero's answer to a change of the level's health: the hurt, the short invulnerability, the heal effect, the death
// and the respawn at the save point.
#include "engine/core/random.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"
#include "game/core/animation_handler.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

void Player::OnUpdateHp(float, bool isPlus) {
  if (MainModel::IsHelicopter()) return;
  if (!isPlus) {
    m_startImmortal = Clock::Now();
    m_controller->ActiveLockX(false);
    m_controller->LockInput();
    if (!m_ignoreHurt) Run(IIgnoreHurt());
  }
  if (MainModel::health <= 0) {
    if (m_aimAnim) m_aimAnim->object().SetActive(false);
    m_magnet->SetActive(false);
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_BALL_DEAD, kSoundNear, false, Position());
    m_controller->LockDie();
    Run(IDead());
    return;
  }
  if (isPlus) {
    m_effectBuffHp->SetActive(false);
    m_effectBuffHp->SetActive(true);
    return;
  }
  PlayHurtCry();
  m_animator->SetTrigger(StateParam::HIT);
  Run(OnImmortal(m_immortalTime));
}

void Player::PlayHurtCry() {
  // Skins outside the table cry as the rig guide's genders say: the brass knight is male, the storm pilot female.
  GenderType gender = MainModel::currentSkin() == 8 ? GenderType::Female : GenderType::Male;
  for (const auto& [skin, type] : GameConstant::GENDER_CHARACTERS) {
    if (skin == MainModel::currentSkin()) gender = type;
  }
  const std::vector<std::string>& cries = gender == GenderType::Female ? m_soundsHurtFemale : m_soundsHurtMale;
  SoundManager::PlaySound3D(Random::Pick(cries), kSoundNear, false, Position());
}

Routine Player::IIgnoreHurt() {
  GameController::IgnoreHurtPlayer(true);
  co_await Seconds(kIgnoreHurt);
  GameController::IgnoreHurtPlayer(false);
}

void Player::OnIgnorePlayer(bool ignoreHurt) {
  m_ignoreHurt = ignoreHurt;
  object().SetLayer(Layers::Index(ignoreHurt ? m_layerIgnoreHurt : m_layerPlayer));
}

void Player::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() != GameConstant::PLAYER_ANIMATION_HURT) return;
  m_controller->UnLockInput();
  m_controller->ActiveLockX(true);
}

Routine Player::OnImmortal(float duration) {
  while (duration > 0) {
    m_spine->visible = false;
    co_await Seconds(kBlink);
    m_spine->visible = true;
    co_await Seconds(kBlink);
    duration -= 2 * kBlink;
  }
}

Routine Player::IDead() {
  m_controller->Stop(false);
  m_animator->SetBool(StateParam::IS_DEAD, true);
  co_await Seconds(kDeathWait);
  m_spine->visible = false;
  // The effect takes itself away once it has played out, and only then does the hero go on to the revive.
  Ref<Object> effect = &::Spawn(*m_effectDead, object().Parent(), Position());
  co_await Until([&effect] { return !effect; });
  OnDead();
}

void Player::OnDead() {
  GameController::StopPlayer(false);
  Run(IRestart());
}

Routine Player::IRestart() {
  co_await Seconds(kRestartWait);
  GameController::RestartLevel();
}

void Player::OnResetSavePoint(std::optional<Vec2> position) {
  m_animator->SetBool(StateParam::IS_DEAD, false);
  object().SetLocalRotation(0);
  if (position) SetPosition({position->x, position->y - kRespawnDrop});
  m_magnet->SetActive(m_animator->GetBool(StateParam::IS_MAGNET));
  Run(IRevive());
  Spawn(m_effectRevival, object().Parent(), Position());
}

Routine Player::IRevive() {
  co_await Seconds(kReviveShow);
  m_spine->visible = true;
  ChallengeController::ActiveImmortal();
  GameController::ResumePlayer();
}
