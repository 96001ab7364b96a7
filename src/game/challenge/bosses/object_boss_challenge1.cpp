/*
 * Runs a loop of leaps and a stun as a chain of short routines. WaitingJump counts and launches a
 * leap, the tween's end calls OnJumpComplete, and that picks another leap or StartStun, which
 * leads back to WaitingJump. `m_state` tells the other handlers what is under way: whether to
 * turn, whether a hit may show, and which loop follows it. The routines test IsStopped again after
 * each wait, since the fight may have ended meanwhile.
 */
#include "game/challenge/bosses/object_boss_challenge1.h"

#include <algorithm>
#include <cmath>

#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBossChallenge1);
void ObjectBossChallenge1::Describe(Fields& f) {
  ObjectBossChallenge::Describe(f);
  f.Required("m_collider", m_collider).Required("m_body", m_body);
}

void ObjectBossChallenge1::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead() || m_state == State::Stun || !player) return;
  // The boss turns to the left side only once the hero is more than 0.2 units to its left: with
  // the boss at 5, a hero at 4.9 gives -1 and one at 4.7 gives 1. Without the margin it would
  // flicker when the two overlap.
  const float sign = Position().x > player.Position().x + kFaceDeadZone ? 1.0f : -1.0f;
  object().SetLocalScale({std::abs(m_baseScale.x) * sign, m_baseScale.y});
}

Routine ObjectBossChallenge1::StartBoss() {
  m_state = State::Idle;
  Loop(animIdle);
  co_await Seconds(kStartWait);
  m_countJump = 0;
  RunLoop(WaitingJump());
}

Routine ObjectBossChallenge1::WaitingJump() {
  m_state = State::Idle;
  Loop(animIdle);
  ShowStun(false);
  ++m_countJump;
  if (IsStopped()) co_return;
  co_await Seconds(kLeapWait);
  if (IsStopped()) co_return;
  m_state = State::Jump;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_JUMP, kHearing, false, Position());
  PlayOnce(ANIM_JUMP);
  // A hero 8 units to the right draws a leap of 5, and one 3 units to the left a leap of -3, right
  // onto the spot where it stood at take-off.
  const float dx = std::clamp(player.Position().x - Position().x, -kLeapReach, kLeapReach);
  Animate()
      .Jump({Position().x + dx, m_baseY}, kLeapHeight, 1, kLeapSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([this, cycle = Cycle()] {
        // A revive during the leap raises the cycle number, so this landing no longer counts.
        if (cycle == Cycle()) OnJumpComplete();
      });
  GameController::ShakeCamera();
}

void ObjectBossChallenge1::OnJumpComplete() {
  if (IsStopped()) return;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kHearing, false, Position());
  GameController::ShakeCamera();
  // The count went up before the take-off, so it reads 3 at the third landing and the stun
  // follows.
  if (m_countJump < kLeaps) {
    RunLoop(WaitingJump());
  } else {
    RunLoop(StartStun());
  }
}

Routine ObjectBossChallenge1::StartStun() {
  if (IsStopped()) co_return;
  m_countJump = 0;
  m_state = State::Stun;
  co_await IStunned(kStun, timeStun);
  if (IsStopped()) co_return;
  RunLoop(WaitingJump());
}

void ObjectBossChallenge1::Flinch() {
  // In the air the hit clip would replace the leap's.
  if (m_state != State::Jump) PlayOnce(kHit);
}

void ObjectBossChallenge1::OnAnimComplete(TrackEntry& entry) {
  const std::string_view name = entry.Name();
  if (name == kDead) {
    object().Destroy();
  } else if (name == kHit && !isDead()) {
    // The hit clip plays once, so the loop that it interrupted has to be started again.
    if (m_state == State::Stun) Loop(kStun);
    if (m_state == State::Idle) Loop(animIdle);
  }
}

void ObjectBossChallenge1::Dead() {
  ObjectBossChallenge::Dead();
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  m_collider->SetEnabled(false);
  m_body->SetActive(false);
  PlayOnce(kDead);
}

void ObjectBossChallenge1::OnFinish(bool /*isFinish*/) {
  // Wait makes IsStopped true, and the running step ends at its next check; a restart sets Idle
  // again.
  if (!isDead()) m_state = State::Wait;
}

void ObjectBossChallenge1::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (!stateBoss || isDead()) return;
  // A leap still in the air lands at once: its landing would start a second cycle beside the new one.
  Ground(m_baseY);
  Restart();
}
