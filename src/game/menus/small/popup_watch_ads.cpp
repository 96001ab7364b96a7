/*
 * Pays 500 coins from the reward callback of a video and closes the popup there; without a video
 * service the button only clicks and the popup stays open.
 */
#include "game/menus/small/popup_watch_ads.h"

#include "game/core/hubs/main_controller.h"
#include "game/core/tracking_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PopupWatchAds);

void PopupWatchAds::WatchAdsOnclick() {
  Widgets::Click();
  if (!AdsManager::api) return;
  AdsManager::api->ShowVideoReward([] {
    MainController::UpdateCoin(kCoins);
    TrackingManager::WatchAdShopCoin();
    MainController::ClosePopup(PopupType::WatchAds);
  });
}

void PopupWatchAds::CloseOnclick() {
  Widgets::Click();
  MainController::ClosePopup(PopupType::WatchAds);
}
