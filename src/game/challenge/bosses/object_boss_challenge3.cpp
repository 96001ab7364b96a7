/*
 * Times its strikes by clip length inside one routine, rather than by clip completion. Each frame
 * OnUpdate records the hero's place; each strike starts EffectAttack alongside, which raises a
 * hand at a recorded place, so the hand's life does not hold up the next strike. After the three
 * strikes comes StartStun, which runs Attack again. State::Dead stands for both death and the end
 * of the fight, and recording, strikes and hitboxes all stop on it.
 */
#include "game/challenge/bosses/object_boss_challenge3.h"

#include <algorithm>
#include <array>

#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBossChallenge3);
REGISTER_COMPONENT(ObjectBossChallenge3Bullet);
REGISTER_COMPONENT(ObjectBossChallenge3Child);
void ObjectBossChallenge3::Describe(Fields& f) {
  ObjectBossChallengeHands::Describe(f);
  f.Required("m_collider", m_collider).Required("m_body", m_body);
}

void ObjectBossChallenge3::OnUpdate() {
  ObjectBase::OnUpdate();
  if (m_state == State::Dead || !player) return;
  m_playerPos.Record(player);
}

Routine ObjectBossChallenge3::StartBoss() {
  m_state = State::Idle;
  Loop(animIdle);
  co_await Seconds(kStartWait);
  RunLoop(Attack());
}

Routine ObjectBossChallenge3::Attack() {
  // The strikes play in this order, with "attack_3" in the middle.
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
    // Waits out the rest of the clip: a 4 s clip leaves 1.5 s after the 2.5 s wind-up. A clip
    // shorter than the wind-up leaves nothing, and the clamp keeps the wait from going negative.
    co_await Seconds(std::max(0.0f, length - kWindUp));
  }
  if (IsStopped()) co_return;
  RunLoop(StartStun());
}

Routine ObjectBossChallenge3::EffectAttack() {
  if (IsStopped()) co_return;
  co_await Seconds(kHandDelay);
  // No grounded place of the hero is known yet (it has not stood since the boss was made): nowhere to strike.
  if (m_playerPos.All().empty()) co_return;
  // The front entry is an earlier place of the hero, not the present one, which is what lets a
  // moving hero escape.
  const Vec2 at = m_playerPos.All().front().pos;
  Ref<Object> hand = &m_bullet.Spawn(*m_hand, object().Parent(), at);
  Arm(*hand);
  co_await Seconds(BossHands::Play(*hand, ANIM_HAND));
  // The hand is empty here if the list was destroyed while it rose.
  if (!hand) co_return;
  // Destruction is set for the end of the closing clip; the hand then leaves the list, so a later
  // DestroyAll does not cut that clip short.
  hand->Destroy(BossHands::Play(*hand, ANIM_HAND_CLOSE));
  m_bullet.Release(*hand);
}

Routine ObjectBossChallenge3::StartStun() {
  if (IsStopped()) co_return;
  m_state = State::Stun;
  co_await IStunned(kStun, timeStun);
  if (IsStopped()) co_return;
  ShowStun(false);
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

void ObjectBossChallenge3::Flinch() {
  // During a strike a hit still counts but shows no clip, so the strike's animation plays through.
  if (m_state == State::Idle || m_state == State::Stun) PlayOnce(kHit);
}

void ObjectBossChallenge3::Dead() {
  ObjectBossChallengeHands::Dead();
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  KillTweens(object());
  m_state = State::Dead;
  m_collider->SetEnabled(false);
  m_body->SetActive(false);
  PlayOnce(kDead);
}

void ObjectBossChallenge3::OnFinish(bool /*isFinish*/) {
  if (!stateBoss) return;
  m_bullet.DestroyAll();
  // EffectAttack does not test IsStopped again after its short delay, so a hand about to rise has
  // to be stopped here, or it would come up after the fight.
  StopLoop();
  // A boss that died keeps its death clip.
  if (m_state == State::Dead) return;
  m_state = State::Dead;
  Loop(animIdle);
  ShowStun(false);
}
