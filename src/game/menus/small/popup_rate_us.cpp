/*
 * Takes a star rating and acts on it after a short pause. A tap lights the stars and starts a
 * routine that either closes the popup or swaps the first panel for the second, whose OK button
 * leads to the store page. Each time it is enabled it begins again with dark stars and the first
 * panel.
 */
#include "game/menus/small/popup_rate_us.h"

#include "game/core/hubs/main_controller.h"
#include "game/level/wheel/widgets.h"
#include "services/deployment.h"
#include "services/device_services.h"

REGISTER_COMPONENT(PopupRateUs);

namespace {

constexpr Color kLit{1, 1, 1, 1};
constexpr Color kDark{0, 0, 0, 1};
constexpr const char* kAndroid = "android";

}  // namespace

void PopupRateUs::Describe(Fields& f) {
  f.Required("m_content1", m_content1)
      .Required("m_content2", m_content2)
      .Required("m_stars", m_stars)
      .Action("Star1Onclick", &PopupRateUs::Star1Onclick)
      .Action("Star2Onclick", &PopupRateUs::Star2Onclick)
      .Action("Star3Onclick", &PopupRateUs::Star3Onclick)
      .Action("Star4Onclick", &PopupRateUs::Star4Onclick)
      .Action("Star5Onclick", &PopupRateUs::Star5Onclick)
      .Action("OkOnclick", &PopupRateUs::OkOnclick)
      .Action("CloseOnclick", &PopupRateUs::CloseOnclick);
}

void PopupRateUs::Init() {
  Widgets::Show(m_content1, true);
  Widgets::Show(m_content2, false);
  for (Image* star : m_stars) {
    if (star) star->color = kDark;
  }
}

void PopupRateUs::ActiveStar(int index) {
  for (int i = 0; i < static_cast<int>(m_stars.size()); ++i) {
    // Index 2 lights the first three stars and darkens the rest.
    if (m_stars[i]) m_stars[i]->color = i <= index ? kLit : kDark;
  }
}

void PopupRateUs::StarOnclick(int star) {
  Widgets::Click();
  // A star tapped a moment before is forgotten.
  StopRoutines();
  ActiveStar(star - 1);
  Run(DelayNextAction(star - 1));
}

Routine PopupRateUs::DelayNextAction(int index) {
  co_await Seconds(kNextDelay);
  // Stars count from 1 and indices from 0: the fourth star arrives as 3 and is thanked, the third
  // as 2 and closes the popup.
  if (index < kFewestThanked) {
    MainController::ClosePopup(PopupType::RateUs);
    co_return;
  }
  Widgets::Show(m_content1, false);
  Widgets::Show(m_content2, true);
}

void PopupRateUs::OkOnclick() {
  Widgets::Click();
  // On other platforms OK only closes the popup.
  if (Device::Platform() == kAndroid) Device::OpenUrl(kStorePage + Deployment::Get().packageId);
  MainController::ClosePopup(PopupType::RateUs);
}

void PopupRateUs::CloseOnclick() {
  Widgets::Click();
  MainController::ClosePopup(PopupType::RateUs);
}
