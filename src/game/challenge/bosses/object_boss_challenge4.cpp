/*
 * Chains a marked leap, a run and a punch through clip and tween completions. WaitingJump marks
 * the hero's place and plays the crouch; its end launches the leap, whose landing sets off the two
 * trails. The end of the landing clip starts RunToPlayer, which closes in and punches, and the end
 * of the punch leads to the stun and back to WaitingJump. The warning marker and the fist's hitbox
 * outlive single steps, so death and revive each have to clear them.
 */
#include "game/challenge/bosses/object_boss_challenge4.h"

#include <cmath>

#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBossChallenge4);
REGISTER_COMPONENT(ObjectBossChallenge4Hand);
REGISTER_COMPONENT(ObjectBossChallenge4Trail);
REGISTER_COMPONENT(ObjectBossChallenge4Dust);
void ObjectBossChallenge4::Describe(Fields& f) {
  ObjectBossChallenge::Describe(f);
  f("m_speed", m_speed)
      .Required("m_collider", m_collider)
      .Required("m_body", m_body)
      .Required("m_boundingBoxHand", m_boundingBoxHand)
      .Required("m_trailLeft", m_trailLeft)
      .Required("m_trailRight", m_trailRight)
      .Required("m_objectWarning", m_objectWarning);
}

void ObjectBossChallenge4::Init() {
  // The intro brings it in.
  spine->object().SetActive(false);
}

void ObjectBossChallenge4::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead() || !player) return;
  // The facing is held through the run, the punch and the stun, so a hero who slips behind the
  // boss does not turn it round.
  if (m_state == State::Run || m_state == State::Attack || m_state == State::Stun) return;
  const float sign = Position().x > player.Position().x + kFaceDeadZone ? 1.0f : -1.0f;
  object().SetLocalScale({std::abs(m_baseScale.x) * sign, m_baseScale.y});
}

Routine ObjectBossChallenge4::StartBoss() {
  m_state = State::Idle;
  spine->SetAnimation(0, animIdle, false);
  co_await Seconds(kStartWait);
  RunLoop(WaitingJump());
}

Routine ObjectBossChallenge4::WaitingJump() {
  m_state = State::Idle;
  Loop(animIdle);
  ShowStun(false);
  if (IsStopped()) co_return;
  co_await Seconds(kLeapWait);
  if (IsStopped()) co_return;
  m_state = State::Jump;
  Warning();
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_JUMP, kNearHearing, false, Position());
  PlayOnce(ANIM_JUMP_STEP_1);
}

void ObjectBossChallenge4::Warning() {
  const float x = player.Position().x;
  // The target is fixed when the marker appears, so the hero has the length of the first jump clip
  // to get away. The height is the boss's own, so a hero in the air does not lift the landing
  // point.
  m_targetPos = {x, m_baseY};
  Object& warning = Instantiate(*m_objectWarning, object().Parent(), Vec2{x, m_baseY + kWarningAbove});
  warning.SetActive(true);
  // Kept so that DropWarning can remove the marker from whichever step comes first: the take-off,
  // a revive or the end of the death clip.
  m_warning = &warning;
}

void ObjectBossChallenge4::DropWarning() {
  // The reference may be empty, so calling this with no marker out does nothing.
  if (m_warning) m_warning->DestroyNow();
  m_warning = nullptr;
}

void ObjectBossChallenge4::Jump() {
  if (isDead()) return;
  Ref<TrackEntry> leap = spine->SetAnimation(0, ANIM_JUMP_STEP_2, false);
  const float length = leap ? leap->EndTime() : 0;
  if (leap) leap->timeScale = kLeapClipSpeed;
  // The flight time comes from the clip's unscaled length: a 1 s clip gives kLeapClipSpeed + 1
  // seconds in the air, whatever time the sped clip itself takes. Without the clip the length is 0
  // and the leap lands at once.
  Animate()
      .Jump(m_targetPos, kLeapHeight, 1, length * (kLeapClipSpeed + 1))
      .SetEase(Ease::Linear)
      .OnComplete([this, cycle = Cycle()] {
        // A revive during the flight raises the cycle number, and the old landing is then ignored.
        if (cycle == Cycle()) OnJumpComplete();
      });
  GameController::ShakeCamera();
}

void ObjectBossChallenge4::OnJumpComplete() {
  if (isDead()) return;
  PlayOnce(ANIM_JUMP_STEP_3);
  m_trailLeft->SetActive(true);
  m_trailRight->SetActive(true);
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kNearHearing, false, Position());
  GameController::ShakeCamera();
}

Routine ObjectBossChallenge4::RunToPlayer() {
  co_await Seconds(kRunWait);
  m_state = State::Run;
  // Read once: the run goes to where the hero stood at this moment and does not follow it.
  const float px = player.Position().x;
  const float x = Position().x;
  // Already within reach, so the boss punches without running.
  if (std::abs(px - x) < kPunchReach) {
    Punch();
    co_return;
  }
  Loop(ANIM_RUN);
  // Stops one reach short of the hero, on the side the boss comes from. If the reach were 2 and
  // the speed 4, a boss at 0 would run to 8 for a hero at 10, in 2 s.
  const float target = px < x ? px + kPunchReach : px - kPunchReach;
  // Dividing the distance by the speed keeps the pace the same for any distance; `m_speed` must be
  // above zero.
  Animate().MoveX(target, std::abs(target - x) / m_speed).SetEase(Ease::Linear).OnComplete([this, cycle = Cycle()] {
    if (cycle == Cycle()) Punch();
  });
}

void ObjectBossChallenge4::Punch() {
  if (IsStopped()) return;
  m_state = State::Attack;
  // The fist can touch the hero from here until the punch clip completes, or until death or a
  // revive switches it off.
  m_boundingBoxHand->Switch(true);
  PlayOnce(ANIM_PUNCH);
}

void ObjectBossChallenge4::PunchComplete() {
  // Switched off before the stun is asked for, so the fist goes even when StartStun returns at
  // once.
  m_boundingBoxHand->Switch(false);
  RunLoop(StartStun());
}

Routine ObjectBossChallenge4::StartStun() {
  if (IsStopped()) co_return;
  m_state = State::Stun;
  co_await IStunned(kStun, timeStun);
  if (IsStopped()) co_return;
  RunLoop(WaitingJump());
}

void ObjectBossChallenge4::OnAnimComplete(TrackEntry& entry) {
  const std::string_view name = entry.Name();
  if (name == ANIM_JUMP_STEP_1) {
    // The marker stands just for the crouch and goes as the boss takes off.
    DropWarning();
    Jump();
  } else if (name == ANIM_JUMP_STEP_3) {
    // A boss killed while landing must not go back to idle over its death clip.
    if (isDead()) return;
    m_state = State::Idle;
    Loop(animIdle);
    RunLoop(RunToPlayer());
  } else if (name == ANIM_PUNCH) {
    PunchComplete();
  } else if (name == ANIM_HIT) {
    // The hit clip lies on track 1 above the main one; mixing in an empty animation fades it out
    // and lets track 0 show again.
    spine->SetEmptyAnimation(1, kHitMixOut);
    if (isDead()) return;
    if (m_state == State::Stun) Loop(kStun);
    if (m_state == State::Idle) Loop(animIdle);
  } else if (name == kDead) {
    // Death during the crouch keeps that clip from completing, so the marker may still be out.
    DropWarning();
    object().Destroy();
  }
}

void ObjectBossChallenge4::Flinch() {
  // On track 1 the hit leaves the run and punch clips going, so the punch still completes and
  // moves the cycle on. In a leap no hit clip is shown.
  if (m_state != State::Jump) PlayOnce(ANIM_HIT, 1);
}

void ObjectBossChallenge4::Dead() {
  ObjectBossChallenge::Dead();
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  ShowStun(false);
  // Death may come in the middle of a punch, with the fist still switched on.
  m_boundingBoxHand->Switch(false);
  m_collider->SetEnabled(false);
  m_body->SetActive(false);
  PlayOnce(kDead);
}

void ObjectBossChallenge4::OnFinish(bool /*isFinish*/) {
  if (stateBoss && !isDead()) m_state = State::Wait;
}

void ObjectBossChallenge4::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (!stateBoss || isDead()) return;
  // The old cycle ends here, wherever it was: its leap or run stops, its marker and fist go.
  DropWarning();
  m_boundingBoxHand->Switch(false);
  ShowStun(false);
  Ground(m_baseY);
  // Raises the cycle number as well, so a leap or run begun before the revive cannot carry on into
  // the new cycle.
  Restart();
}
