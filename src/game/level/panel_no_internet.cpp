/*
 * Subscribes at creation; the event's flag then switches the content and the mask together.
 */
#include "game/level/panel_no_internet.h"

#include "game/core/hubs/game_controller.h"

REGISTER_COMPONENT(PanelNoInternet);

void PanelNoInternet::OnCreate() { GameController::onNoInternetEvent.Subscribe(this, &PanelNoInternet::OnNoInternet); }

void PanelNoInternet::OnNoInternet(bool active) {
  m_content->SetActive(active);
  m_mask->SetActive(active);
}
