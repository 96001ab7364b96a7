/*
 * Switches the chest popup between two layouts, ready to claim and still counting down. OnDisplay
 * hides every widget it manages and then shows one layout; the hub's idle-claim event goes
 * straight to the ready one. The plain and the tripled claim meet in Pay, where m_active lets one
 * payment through per showing before the popup closes.
 */
#include "game/menus/chests/popup_chest_reward.h"

#include "game/core/game_constant.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/menus/chests/countdown.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PopupChestReward);

namespace {
constexpr const char* kNextClaim = "Next claim: ";

Object* LabelObject(Label* label) { return label ? &label->object() : nullptr; }

}  // namespace

void PopupChestReward::Describe(Fields& f) {
  f.Required("m_textCoin", m_textCoin)
      .Required("m_textTimeNextClaim", m_textTimeNextClaim)
      .Required("m_buttonClose", m_buttonClose)
      .Required("m_buttonNothank", m_buttonNothank)
      .Required("m_buttonClaimChest", m_buttonClaimChest)
      .Required("m_buttonClaimNow", m_buttonClaimNow)
      .Action("ClaimX3Onclick", &PopupChestReward::ClaimX3Onclick)
      .Action("ClaimOnclick", &PopupChestReward::ClaimOnclick)
      .Action("ClaimIdleChestNowOnclick", &PopupChestReward::ClaimIdleChestNowOnclick)
      .Action("CloseOnclick", &PopupChestReward::CloseOnclick);
}

void PopupChestReward::OnCreate() {
  MainController::onClaimChestIdleNowEvent.Subscribe(this, &PopupChestReward::OnClaimChestIdleNow);
}

void PopupChestReward::OnEnable() {
  // Opens the claim again for this showing; Pay clears it.
  m_active = true;
  Widgets::SetText(m_textCoin, "+" + std::to_string(RemoteConfig::chestReward));
  OnDisplay();
}

void PopupChestReward::OnDisplay() {
  HideAll();
  if (MainModel::HasChestReward()) {
    UIContentClaimChest();
  } else {
    UIContentClaimNow();
  }
}

void PopupChestReward::HideAll() {
  Widgets::Show(LabelObject(m_textTimeNextClaim), false);
  for (Object* button :
       {m_buttonClose.Get(), m_buttonNothank.Get(), m_buttonClaimChest.Get(), m_buttonClaimNow.Get()}) {
    Widgets::Show(button, false);
  }
}

void PopupChestReward::UIContentClaimNow() {
  Widgets::Show(LabelObject(m_textTimeNextClaim), true);
  Widgets::Show(m_buttonClose, true);
  Widgets::Show(m_buttonClaimNow, true);
  // OnDisplay can run again while the popup is open, and two tickers would write to the same
  // label.
  m_routineNextClaim.Stop();
  m_routineNextClaim = Run(ScheduleTimeClaimChest());
}

void PopupChestReward::UIContentClaimChest() {
  Widgets::Show(m_buttonClaimChest, true);
  Run(ScheduleNoThank());
}

Routine PopupChestReward::ScheduleTimeClaimChest() {
  // The clock is read once here; after that the loop takes off one second per wait. When no start
  // is stored yet, this call stores the present moment, so the countdown begins with this showing.
  double remaining = Countdown::Begin(GameConstant::PLAYER_PREF_CHEST_START_TIME,
                                      GameConstant::PLAYER_PREF_CHEST_COUNTDOWN_TIME, RemoteConfig::chestCountDownTime);
  while (remaining > 0) {
    Widgets::SetText(m_textTimeNextClaim, kNextClaim + Countdown::MinutesSeconds(remaining));
    co_await Seconds(1);
    remaining -= 1;
  }
}

Routine PopupChestReward::ScheduleNoThank() {
  co_await Seconds(kNoThanksDelay);
  Widgets::Show(m_buttonNothank, true);
}

void PopupChestReward::Pay(int ratio) {
  // One guard for both claims, taken only when a claim pays: a video closed early leaves the plain claim open.
  if (!m_active) return;
  // Cleared before the hub is called, so a claim that arrives during those calls finds the chest
  // already paid.
  m_active = false;
  MainController::ClaimChestReward(ratio);
  MainController::ClosePopup(PopupType::Chest);
}

void PopupChestReward::ClaimX3Onclick() {
  Widgets::Click();
  if (!AdsManager::api) return;
  Ref<PopupChestReward> self = this;
  AdsManager::api->ShowVideoReward([self] {
    // By the time the video ends the popup may be gone or the plain claim may have paid. Pay would
    // refuse the second case by itself, but the tracking call must be skipped as well.
    if (!self || !self->m_active) return;
    self->Pay(kTripled);
    TrackingManager::ChestReward();
  });
}

void PopupChestReward::ClaimOnclick() {
  Widgets::Click();
  Pay(1);
}

void PopupChestReward::ClaimIdleChestNowOnclick() {
  Widgets::Click();
  if (!AdsManager::api) return;
  // The callback captures nothing, so opening the chest does not depend on this popup still
  // existing when the video ends.
  AdsManager::api->ShowVideoReward([] {
    MainController::ClaimChestIdleNow();
    TrackingManager::ClaimIdleChestNow();
  });
}

void PopupChestReward::OnClaimChestIdleNow() {
  // Goes to the ready layout without asking the model again; hiding first removes the countdown
  // text and its buttons.
  HideAll();
  UIContentClaimChest();
}

void PopupChestReward::CloseOnclick() {
  Widgets::Click();
  MainController::ClosePopup(PopupType::Chest);
}
