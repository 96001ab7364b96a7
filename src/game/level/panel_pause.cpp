/*
 * Ties the pause to the panel's active state: enabling it stops the clock and raises the paused
 * flag, disabling it undoes both. The handlers therefore resume simply by hiding the panel.
 * Restart and home hide it before they call the hub, while skipping hides it only after the
 * video's reward has run.
 */
#include "game/level/panel_pause.h"

#include <algorithm>

#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PanelPause);

namespace {

void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false); }

}  // namespace

void PanelPause::OnEnable() {
  // Read once, at the first showing; from then on the toggles carry their own state.
  if (!m_shownBefore) {
    m_shownBefore = true;
    m_music->SetOn(SoundManager::IsMusicOn(), true);
    m_sound->SetOn(SoundManager::IsSoundOn(), true);
    m_buttonSkip->object().SetActive(MainModel::IsNormal());
  }
  Clock::SetTimeScale(0);
  MainModel::paused = true;
}

void PanelPause::OnDisable() {
  Clock::SetTimeScale(1);
  MainModel::paused = false;
}

void PanelPause::CloseOnclick() {
  Click();
  Hide();
}

void PanelPause::RestartOnclick() {
  Click();
  Hide();
  const int level = MainModel::mapLevel;
  // Both conditions must hold: level 27 is counted in normal mode but not in a challenge.
  if (MainModel::IsNormal() && std::ranges::find(kTrackedReplays, level) != std::end(kTrackedReplays)) {
    TrackingManager::Replay(level);
  }
  if (MainModel::IsHelicopter()) TrackingManager::RestartLevelHelicopter(level);
  MainModel::canRivive = true;
  GameController::RestartGame();
}

void PanelPause::HomeOnclick() {
  Click();
  Hide();
  if (MainModel::IsChallenge()) MainModel::levelResult.reset();
  MainModel::canRivive = true;
  // A weapon or a team on trial is given back before the home screen.
  MainModel::CompleteLevelTryWeapon();
  MainModel::CompleteLevelTryTeam();
  GameController::QuitLevel();
}

void PanelPause::SkipLevelOnclick() {
  Click();
  if (!AdsManager::api) return;
  // The panel may be gone when the video ends, so the reward tests this reference before hiding
  // it; the level is skipped either way.
  Ref<PanelPause> self = this;
  // Only a watched video leaves the level: after one closed early a death still offers its revive.
  AdsManager::api->ShowVideoReward([self] {
    MainModel::canRivive = true;
    GameController::SkipLevel();
    if (self) self->Hide();
  });
}

void PanelPause::MusicOnclick() {
  Click();
  // The toggle says "on" and the call says "mute", hence the negation.
  SoundManager::MuteMusic(!m_music->IsOn(), true);
}

void PanelPause::SoundOnclick() {
  Click();
  SoundManager::MuteSound(!m_sound->IsOn(), true);
}

void PanelPause::VibrationOnclick() { Click(); }
