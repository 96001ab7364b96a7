/*
 * Asks the popup manager once, at start; without a manager the button hides too.
 */
#include "game/menus/popup_button.h"

#include "engine/scene/scene.h"
#include "game/menus/popup_manager.h"

REGISTER_COMPONENT(PopupButton);

void PopupButton::OnStart() {
  PopupManager* popups = Scene::Find<PopupManager>();
  if (!popups || !popups->Has(type)) object().SetActive(false);
}
