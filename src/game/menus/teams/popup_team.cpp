/*
 * Registers the teams popup and closes it through MainController when asked.
 */
#include "game/menus/teams/popup_team.h"

#include "game/core/hubs/main_controller.h"

REGISTER_COMPONENT(PopupTeam);

void PopupTeam::CloseOnclick() {
  ShopKit::Click();
  MainController::ClosePopup(PopupType::Team);
}
