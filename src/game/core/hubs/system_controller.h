/*
 * Gives every start-up milestone a static event and a method that raises it, so the raising code
 * need not know the subscribers. No record is kept of milestones passed and no order is checked:
 * that rests with the callers.
 */
#pragma once

#include "engine/core/event.h"

/// The start-up milestones, raised by the boot in a fixed order.
class SystemController {
 public:
  static inline Event<> initBundleEvent;
  static inline Event<> initRemoteConfigEvent;
  static inline Event<> initAttributionEvent;
  static inline Event<> initAdsEvent;
  static inline Event<> loadingCompleteEvent;
  static inline Event<> initInappUpdateEvent;
  static inline Event<> configLoadedEvt;

  static void InitBundle() { initBundleEvent.Raise(); }
  static void InitRemoteConfig() { initRemoteConfigEvent.Raise(); }
  static void InitAttribution() { initAttributionEvent.Raise(); }
  static void InitAds() { initAdsEvent.Raise(); }
  static void LoadingComplete() { loadingCompleteEvent.Raise(); }
  static void InitInappUpdate() { initInappUpdateEvent.Raise(); }
  static void LoadConfigSuccess() { configLoadedEvt.Raise(); }
};
