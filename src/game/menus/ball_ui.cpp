/*
 * Alternates a looping idle with a randomly picked clip: a timed routine starts the clip, the
 * track's completion event leads back to idle, and a clip set by a caller ends the cycle.
 */
#include "game/menus/ball_ui.h"

#include "engine/core/random.h"

REGISTER_COMPONENT(BallUi);

void BallUi::OnStart() {
  m_animsHome = {"win1", "win_kiem_3", "dance", "door_1"};
  if (m_customAnim) return;
  m_spine->Tracks().onComplete.Subscribe(this, &BallUi::OnComplete);
  PlayNormal();
}

void BallUi::PlayNormal() {
  m_spine->SetAnimation(0, kIdle, true);
  Run(RandomAnim());
}

Routine BallUi::RandomAnim() {
  co_await Seconds(S_MAX_TIME_IDLE);
  m_spine->SetAnimation(0, Random::Pick(m_animsHome), true);
}

void BallUi::OnComplete(TrackEntry& entry) {
  // Idle loops and completes too; reacting to that would start another waiting routine on each
  // pass.
  if (entry.Name() != kIdle) PlayNormal();
}

void BallUi::SetAnimation(const std::string& animation) {
  m_customAnim = true;
  StopRoutines();
  m_spine->Tracks().onComplete.Unsubscribe(this, &BallUi::OnComplete);
  m_spine->SetAnimation(0, animation, true);
}
