/*
 * Alternates between looping idle and one random clip. RandomAnim waits and plays a clip once, its
 * completion arrives in OnComplete, and PlayNormal goes back to idle and starts the next wait.
 */
#include "game/menus/store/ball_store_ui.h"

#include "engine/core/random.h"

REGISTER_COMPONENT(BallStoreUi);

void BallStoreUi::OnStart() {
  m_animsHome = m_animations.empty() ? std::vector<std::string>{"win1", "win_kiem_3", "dance", "door_1"} : m_animations;
  m_spine->Tracks().onComplete.Subscribe(this, &BallStoreUi::OnComplete);
  Run(RandomAnim());
}

Routine BallStoreUi::RandomAnim() {
  co_await Seconds(m_idleTime);
  if (m_animsHome.empty()) co_return;
  const std::string clip = Random::Pick(m_animsHome);
  m_spine->SetAnimation(0, clip, false);
  if (clip == kFight) {
    m_spine->SetAnimation(kUpperTrack, kIdle, true);
  } else {
    m_spine->ClearTrack(kUpperTrack);
  }
}

void BallStoreUi::OnComplete(TrackEntry& entry) {
  // Idle loops on either track, and its own completions must not start further waits beside the
  // one already running.
  if (entry.Name() != kIdle) PlayNormal();
}

void BallStoreUi::PlayNormal() {
  m_spine->SetAnimation(0, kIdle, true);
  Run(RandomAnim());
}
