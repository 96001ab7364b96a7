/*
 * Shows the popup for a set time, with a fire effect after a delay, then starts the tutorial and
 * closes; the close button does the same at once.
 */
#include "game/menus/small/popup_unlock_new_mode.h"

#include "game/core/hubs/main_controller.h"
#include "game/level/wheel/widgets.h"

REGISTER_COMPONENT(PopupUnlockNewMode);

void PopupUnlockNewMode::OnEnable() {
  if (m_started) return;
  m_started = true;
  m_fire = Run(IWaitFxFire());
  m_wait = Run(IWaitUnlockNewMode(kShownSeconds));
}

Routine PopupUnlockNewMode::IWaitFxFire() {
  co_await Seconds(kFireDelay);
  Widgets::Show(m_fxFire, true);
}

Routine PopupUnlockNewMode::IWaitUnlockNewMode(float time) {
  co_await Seconds(time);
  Widgets::Show(m_fxFire, false);
  MainController::ShowTutorialUnlockNewMode(true);
  MainController::ClosePopup(PopupType::UnlockNewMode);
}

void PopupUnlockNewMode::CloseOnclick() {
  Widgets::Click();
  Widgets::Show(m_fxFire, false);
  // Otherwise the waiting routines could still show the fire or start the tutorial a second time.
  m_fire.Stop();
  m_wait.Stop();
  MainController::ShowTutorialUnlockNewMode(true);
  MainController::ClosePopup(PopupType::UnlockNewMode);
}
