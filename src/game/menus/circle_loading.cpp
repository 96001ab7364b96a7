/*
 * Follows the hub's loading event with one overlay and at most one running timer.
 */
#include "game/menus/circle_loading.h"

#include "game/core/hubs/main_controller.h"

REGISTER_COMPONENT(CircleLoading);

void CircleLoading::OnCreate() { MainController::activeLoadingEvent.Subscribe(this, &CircleLoading::OnActive); }

void CircleLoading::OnDestroy() { StopRoutines(); }

void CircleLoading::OnActive(bool active) {
  m_fader->SetActive(active);
  // Raising it again restarts the full five seconds, and lowering it cancels the timer, which
  // could otherwise cut a later showing short.
  StopRoutines();
  if (active) Run(WaitStop());
}

Routine CircleLoading::WaitStop() {
  co_await Seconds(kMostSeconds);
  m_fader->SetActive(false);
}
