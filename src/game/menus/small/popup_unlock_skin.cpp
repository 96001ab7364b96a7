/*
 * Offers the rescue skin the model names in return for a rewarded video, then turns the same popup
 * into a choice between wearing the skin and leaving. The id is read once, in OnStart, and a
 * negative one means no offer. The reward callback buys the skin and calls UpdateUI, which hides
 * the two buttons of the offer and shows the two of the choice.
 */
#include "game/menus/small/popup_unlock_skin.h"

#include "game/core/game_extension.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PopupUnlockSkin);

void PopupUnlockSkin::Describe(Fields& f) {
  f.Required("m_skin", m_skin)
      .Required("m_buttonBack", m_buttonBack)
      .Required("m_buttonNoThanks", m_buttonNoThanks)
      .Required("m_buttonGetFree", m_buttonGetFree)
      .Required("m_buttonSelect", m_buttonSelect)
      .Action("GetFreeOnclick", &PopupUnlockSkin::GetFreeOnclick)
      .Action("SelectSkinOnClick", &PopupUnlockSkin::SelectSkinOnClick)
      .Action("NothankOnclick", &PopupUnlockSkin::NothankOnclick)
      .Action("BackOnclick", &PopupUnlockSkin::BackOnclick);
}

void PopupUnlockSkin::OnStart() {
  m_skinId = MainModel::GetUnlockRescueSkin();
  if (m_skinId < 0) {
    // No rescue skin at this level: nothing to offer, but the player must still get out.
    Widgets::Show(m_buttonNoThanks, true);
    // Returning here skips the timed routine, so the way out is there at once and not after three
    // seconds.
    return;
  }
  GameExtension::SetSkin(*m_skin, std::to_string(m_skinId));
  Run(DelayStart());
}

Routine PopupUnlockSkin::DelayStart() {
  co_await Seconds(kNoThanksDelay);
  Widgets::Show(m_buttonNoThanks, true);
}

void PopupUnlockSkin::GetFreeOnclick() {
  Widgets::Click();
  if (m_skinId < 0 || !AdsManager::api) return;
  // The popup may be gone when the video ends, so the callback tests self before touching the
  // buttons. The skin id is copied, which lets the purchase and its tracking go through without
  // the popup.
  Ref<PopupUnlockSkin> self = this;
  const int skin = m_skinId;
  AdsManager::api->ShowVideoReward([self, skin] {
    // The price is 0 because the video pays for the skin.
    MainController::BuyCoinSkin(0, skin);
    if (self) self->UpdateUI();
    TrackingManager::WatchAdsUnlockSkin(skin);
  });
}

void PopupUnlockSkin::UpdateUI() {
  m_skin->SetAnimation(0, kWin, true);
  Widgets::Show(m_buttonBack, true);
  Widgets::Show(m_buttonSelect, true);
  Widgets::Show(m_buttonNoThanks, false);
  Widgets::Show(m_buttonGetFree, false);
}

void PopupUnlockSkin::SelectSkinOnClick() {
  Widgets::Click();
  MainController::SelectSkin(m_skinId);
  MainController::ClosePopup(PopupType::UnlockSkin);
}

void PopupUnlockSkin::NothankOnclick() {
  Widgets::Click();
  MainController::ClosePopup(PopupType::UnlockSkin);
}

void PopupUnlockSkin::BackOnclick() {
  Widgets::Click();
  MainController::ClosePopup(PopupType::UnlockSkin);
}
