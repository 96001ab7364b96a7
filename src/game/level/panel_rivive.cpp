/*
 * Opening the offer holds the game and starts a countdown that fails and quits the level if it
 * runs out. The video button stops the count and revives through the reward; giving up fails the
 * level at once and quits a little later. Disabling the panel also releases the hold and stops its
 * routines.
 */
#include "game/level/panel_rivive.h"

#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PanelRivive);

void PanelRivive::SetTime(int time) {
  // Giving up shrinks the panel to zero, so an opening has to restore its scale.
  object().SetLocalScale(m_restScale);
  GameController::PauseAllProcessGame(true);
  // A second opening replaces the running count, so two never quit the level in turn.
  m_countdown.Stop();
  m_countdown = Run(ICountdown(time));
}

// With 3 the label reads 3, 2, 1 for a second each, then the level fails; zero or less fails it
// without a wait.
Routine PanelRivive::ICountdown(int seconds) {
  // Real time: the game is held meanwhile.
  for (; seconds > 0; --seconds) {
    m_textTime->SetText(std::to_string(seconds));
    co_await RealSeconds(1);
  }
  GameController::PauseAllProcessGame(false);
  GameController::FailLevel();
  GameController::Quit(QuitGameReason::Fail);
}

void PanelRivive::RiviveOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  GameController::PauseAllProcessGame(false);
  m_countdown.Stop();
  if (!AdsManager::api) return;
  Ref<PanelRivive> self = this;
  AdsManager::api->ShowVideoReward([self, reward = VideoReward()] {
    reward();
    if (self) self->object().SetActive(false);
  });
}

std::function<void()> PanelRivive::VideoReward() const {
  return [] {
    GameController::Revive();
    if (MainModel::IsChallenge()) {
      TrackingManager::WatchAdChallengeRevive();
    } else {
      TrackingManager::ReviveLevel(MainModel::GetMapLevel());
    }
  };
}

void PanelRivive::CloseOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  m_countdown.Stop();
  // Gone from sight, but still active for the last half second.
  object().SetLocalScale(0);
  GameController::PauseAllProcessGame(false);
  GameController::FailLevel();
  // The wait is this panel's own routine, so the object must stay active: OnDisable would stop it
  // before the quit.
  Run(IGiveUp());
}

Routine PanelRivive::IGiveUp() {
  co_await RealSeconds(kQuitDelay);
  GameController::Quit(QuitGameReason::Fail);
}

void PanelRivive::OnDisable() {
  GameController::PauseAllProcessGame(false);
  StopRoutines();
}
