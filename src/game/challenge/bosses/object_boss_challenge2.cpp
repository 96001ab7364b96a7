/*
 * Drives the fight mostly from finished clips: the end of "attack_1" starts the wind-up, which
 * leads to the slam, and the end of "attack_2" starts the stun, after which Attack1 begins again.
 * EffectAttack2 runs beside the slam clip and raises the hand on its own timing. State::Dead also
 * marks a fight that has merely finished, so IsStopped covers both, while isDead tells a real
 * death apart.
 */
#include "game/challenge/bosses/object_boss_challenge2.h"

#include <cmath>

#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBossChallenge2);
REGISTER_COMPONENT(ObjectBossChallenge2Child);
void ObjectBossChallenge2::Describe(Fields& f) {
  ObjectBossChallengeHands::Describe(f);
  f.Required("m_collider", m_collider).Required("m_body", m_body);
}

void ObjectBossChallenge2::OnUpdate() {
  ObjectBase::OnUpdate();
  if (!player || isDead() || m_state != State::Idle) return;
  // Drawn facing left: a hero on the right turns it round.
  const float size = std::abs(object().LocalScale().x);
  object().SetLocalScale({player.Position().x > Position().x ? -size : size, object().LocalScale().y});
}

Routine ObjectBossChallenge2::StartBoss() {
  // Runs beside the opening idle, so the floor height can be known before the first slam needs it.
  if (player) RunLoop(WaitingPlayerGround());
  m_state = State::Idle;
  Loop(animIdle);
  co_await Seconds(kStartWait);
  Attack1();
}

Routine ObjectBossChallenge2::WaitingPlayerGround() {
  while (!player.IsGround()) co_await NextFrame();
  // A hero grounded at y = 1 puts the hands at 1.25. Later jumps do not change the height.
  m_groundY = player.Position().y + kGroundAbove;
}

void ObjectBossChallenge2::Attack1() {
  if (IsStopped()) return;
  m_state = State::Attack;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_SPIKE, false);
  PlayOnce(ANIM_ATTACK_1);
}

Routine ObjectBossChallenge2::WaitingAttack2() {
  if (IsStopped()) co_return;
  co_await Seconds(PlayOnce(ANIM_ATTACK_3));
  Attack2();
}

void ObjectBossChallenge2::Attack2() {
  if (IsStopped()) return;
  m_state = State::Attack;
  PlayOnce(ANIM_ATTACK_2);
  RunLoop(EffectAttack2());
}

Routine ObjectBossChallenge2::EffectAttack2() {
  if (IsStopped()) co_return;
  co_await Seconds(kSlamDelay);
  if (IsStopped()) co_return;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_LANDING, false);
  GameController::ShakeCamera();
  // The hero's x is read now, 0.8 s into the slam, so the hand follows a hero who moved during the
  // wind-up; its y is the stored floor, even under a hero in the air.
  Ref<Object> hand = &m_bullet.Spawn(*m_hand, object().Parent(), {player.Position().x, m_groundY});
  Arm(*hand);
  co_await Seconds(BossHands::Play(*hand, ANIM_ATTACK_2));
  // DestroyAll may have removed the hand during the wait, so the reference is tested before use.
  if (IsStopped() || !hand) co_return;
  // With a 1 s sinking clip the hand goes after 1.5 s. Once released, it is no longer touched by
  // DestroyAll.
  hand->Destroy(BossHands::Play(*hand, ANIM_HAND_IDLE) + kHandLinger);
  m_bullet.Release(*hand);
}

Routine ObjectBossChallenge2::StartStun() {
  if (IsStopped()) co_return;
  m_state = State::Stun;
  co_await IStunned(kStun, timeStun);
  if (IsStopped()) co_return;
  ShowStun(false);
  Attack1();
}

void ObjectBossChallenge2::OnAnimComplete(TrackEntry& entry) {
  const std::string_view name = entry.Name();
  if (name == ANIM_ATTACK_1) {
    RunLoop(WaitingAttack2());
  } else if (name == ANIM_ATTACK_2) {
    RunLoop(StartStun());
  } else if (name == kDead) {
    object().Destroy();
  } else if (name == kHit && !isDead()) {
    if (m_state == State::Stun) Loop(kStun);
    if (m_state == State::Idle) Loop(animIdle);
  }
}

void ObjectBossChallenge2::Flinch() {
  // The cycle moves on when an attack clip completes, so a hit must not play over one.
  if (m_state != State::Attack) PlayOnce(kHit);
}

void ObjectBossChallenge2::Dead() {
  ObjectBossChallengeHands::Dead();
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  m_state = State::Dead;
  m_collider->SetEnabled(false);
  m_body->SetActive(false);
  PlayOnce(kDead);
}

void ObjectBossChallenge2::OnFinish(bool /*isFinish*/) {
  if (!stateBoss) return;
  m_bullet.DestroyAll();
  // A dead boss loses its hands here too, but keeps its death clip instead of going back to idle.
  if (isDead()) return;
  // The boss is still alive, so a revive can restart it, and StartBoss then sets Idle.
  m_state = State::Dead;
  Loop(animIdle);
  ShowStun(false);
}
