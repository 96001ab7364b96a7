#pragma once

#include "engine/scene/component.h"

/// Coins for a rewarded video, offered over the store when the player's coins fall short.
class PopupWatchAds : public Component {
 public:
  static constexpr int kCoins = 500;

  void Describe(Fields& f) override {
    f.Action("WatchAdsOnclick", &PopupWatchAds::WatchAdsOnclick).Action("CloseOnclick", &PopupWatchAds::CloseOnclick);
  }

  void WatchAdsOnclick();
  void CloseOnclick();
};
