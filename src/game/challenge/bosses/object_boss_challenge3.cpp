#include "game/challenge/bosses/object_boss_challenge3.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBossChallenge3);
REGISTER_COMPONENT(ObjectBossChallenge3Bullet);
REGISTER_COMPONENT(ObjectBossChallenge3Child);
void ObjectBossChallenge3::Describe(Fields& f) {
  ObjectBossChallenge::Describe(f);
  f.Required("m_collider", m_collider).Required("m_body", m_body).Required("m_hand", m_hand);
}

void ObjectBossChallenge3::OnDestroy() {
  ObjectBossChallenge::OnDestroy();
  m_bullet.DestroyAll();
}

void ObjectBossChallenge3::Init() {
  if (effectStun) effectStun->SetActive(false);
  OnClipComplete(&ObjectBossChallenge3::OnAnimComplete);
}

void ObjectBossChallenge3::OnUpdate() {
  ObjectBase::OnUpdate();
  if (m_state == State::Dead || !player) return;
  CheckExpirePlayerPos();
  if (!player.IsDead() && player.IsGround()) m_playerPos.push_back({player.Position(), Clock::Now()});
}

void ObjectBossChallenge3::CheckExpirePlayerPos() {
  const double oldest = Clock::Now() - kMemorySeconds;
  while (m_playerPos.size() > 1 && m_playerPos.front().time < oldest) m_playerPos.pop_front();
}

Routine ObjectBossChallenge3::StartBoss() {
  m_state = State::Idle;
  Loop(animIdle);
  co_await Seconds(kStartWait);
  RunLoop(Attack());
}

Routine ObjectBossChallenge3::Attack() {
  static constexpr std::array kStrikes{ANIM_ATTACK_1, ANIM_ATTACK_3, ANIM_ATTACK_2};
  for (std::string_view strike : kStrikes) {
    if (IsStopped()) co_return;
    m_state = State::Attack;
    const float length = PlayOnce(strike);
    co_await Seconds(kWindUp);
    if (IsStopped()) co_return;
    SoundManager::PlaySound(GameConstant::AUDIO_BOSS_LANDING, false);
    GameController::ShakeCamera();
    RunLoop(EffectAttack());
    co_await Seconds(std::max(0.0f, length - kWindUp));
  }
  if (IsStopped()) co_return;
  RunLoop(StartStun());
}

Routine ObjectBossChallenge3::EffectAttack() {
  if (IsStopped()) co_return;
  co_await Seconds(kHandDelay);
  // No grounded place of the hero is known yet (it has not stood since the boss was made): nowhere to strike.
  if (m_playerPos.empty() || !m_hand) co_return;
  const Vec2 at = m_playerPos.front().pos;
  Ref<Object> hand = &m_bullet.Spawn(*m_hand, object().Parent(), at);
  Arm(*hand);
  co_await Seconds(BossHands::Play(*hand, ANIM_HAND));
  if (!hand) co_return;
  hand->Destroy(BossHands::Play(*hand, ANIM_HAND_CLOSE));
  m_bullet.Release(*hand);
}

Routine ObjectBossChallenge3::StartStun() {
  if (IsStopped()) co_return;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_STUN, kHearing, false, Position());
  m_state = State::Stun;
  if (effectStun) effectStun->SetActive(true);
  Loop(kStun);
  co_await Seconds(timeStun);
  if (IsStopped()) co_return;
  if (effectStun) effectStun->SetActive(false);
  RunLoop(Attack());
}

void ObjectBossChallenge3::OnAnimComplete(TrackEntry& entry) {
  const std::string_view name = entry.Name();
  if (name == kDead) {
    object().Destroy();
  } else if (name == kHit) {
    if (m_state == State::Stun) Loop(kStun);
    if (m_state == State::Idle) Loop(animIdle);
  }
}

void ObjectBossChallenge3::Hurt(int damage) {
  if (TakeBossHit(damage, false) || isDead()) return;
  if (m_state == State::Idle || m_state == State::Stun) PlayOnce(kHit);
}

void ObjectBossChallenge3::Dead() {
  ObjectBossChallenge::Dead();
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  KillTweens(object());
  m_state = State::Dead;
  if (m_collider) m_collider->SetEnabled(false);
  if (m_body) m_body->SetActive(false);
  PlayOnce(kDead);
}

void ObjectBossChallenge3::OnFinish(bool /*isFinish*/) {
  if (!stateBoss) return;
  m_bullet.DestroyAll();
  StopLoop();
  if (m_state == State::Dead) return;
  m_state = State::Dead;
  Loop(animIdle);
  if (effectStun) effectStun->SetActive(false);
}

void ObjectBossChallenge3::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (!stateBoss || isDead()) return;
  m_bullet.DestroyAll();
  if (effectStun) effectStun->SetActive(false);
  Restart();
}
