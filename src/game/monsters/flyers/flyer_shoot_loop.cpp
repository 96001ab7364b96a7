/*
 * Runs the attack rhythm as a cycle between a timed routine and the skeleton's callbacks. Start
 * launches ScheduleShoot, which flies, waits and begins the attack clip, then ends; the clip's
 * event makes the shot, and its completion calls Start again. The `stopped` test guards the
 * routine and both handlers, so the cycle dies out once it answers true.
 */
#include "game/monsters/flyers/flyer_shoot_loop.h"

void FlyerShootLoop::Subscribe() {
  if (!m_owner.spine || m_subscribed == m_owner.spine) return;
  Unsubscribe();
  m_subscribed = m_owner.spine;
  m_owner.spine->Tracks().onEvent.Subscribe(this, &FlyerShootLoop::OnAnimEvent);
  m_owner.spine->Tracks().onComplete.Subscribe(this, &FlyerShootLoop::OnAnimComplete);
}

void FlyerShootLoop::Unsubscribe() {
  if (!m_subscribed) return;
  m_subscribed->Tracks().onEvent.Unsubscribe(this);
  m_subscribed->Tracks().onComplete.Unsubscribe(this);
  m_subscribed = {};
}

void FlyerShootLoop::Start(float timeShoot) {
  m_timeShoot = timeShoot;
  if (timeShoot <= 0) return;
  m_routine.Stop();
  m_routine = m_owner.Run(ScheduleShoot());
}

Routine FlyerShootLoop::ScheduleShoot() {
  if (m_stopped()) co_return;
  m_owner.lockHurt = false;
  if (m_owner.spine) m_owner.spine->SetAnimation(0, ANIM_FLY, true);
  co_await Seconds(m_timeShoot);
  // Tested again because the owner may have been stopped during the wait.
  if (m_stopped()) co_return;
  // Nothing may interrupt the attack once it is under way.
  m_owner.lockHurt = true;
  if (m_owner.spine) m_owner.spine->SetAnimation(0, ANIM_ATTACK, false);
}

void FlyerShootLoop::OnAnimEvent(TrackEntry& entry, const RigEvent& event) {
  if (m_stopped() || event.name != ANIM_ATTACK || entry.Name() != ANIM_ATTACK) return;
  m_shoot();
}

void FlyerShootLoop::OnAnimComplete(TrackEntry& entry) {
  if (m_stopped() || entry.Name() != ANIM_ATTACK) return;
  Start(m_timeShoot);
}
