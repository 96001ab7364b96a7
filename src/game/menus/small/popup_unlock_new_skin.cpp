/*
 * Takes the coin skin the model names when the popup is created, dresses the preview in it with
 * the current weapon after a short wait, and leads on to the weapon popup or just closes.
 */
#include "game/menus/small/popup_unlock_new_skin.h"

#include "game/core/game_extension.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/level/wheel/widgets.h"

REGISTER_COMPONENT(PopupUnlockNewSkin);

void PopupUnlockNewSkin::OnCreate() { m_config = MainModel::GetUnlockCoinSkin(); }

Routine PopupUnlockNewSkin::IDelayStart() {
  co_await Frames(kLookDelayFrames);
  // A negative id, like the -1 default, means there is no skin to show, and the preview keeps the
  // look its layout gave it.
  if (m_config >= 0 && m_skeletonGraphic) {
    GameExtension::SetMixSkin(*m_skeletonGraphic, std::to_string(m_config), MainModel::GetCurrentWeapon());
  }
}

void PopupUnlockNewSkin::OpenStoreOnclick() {
  Widgets::Click();
  MainController::ClosePopup(PopupType::UnlockNewSkin);
  MainModel::hasNewSkinToUnlock = true;
  // Queued behind this popup's closing, so it opens when that has finished.
  MainController::OpenPopup(PopupType::Weapon);
}

void PopupUnlockNewSkin::CloseOnclick() {
  Widgets::Click();
  MainController::ClosePopup(PopupType::UnlockNewSkin);
}
