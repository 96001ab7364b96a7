#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/analytics.h"

/// Starts the attribution service when the boot asks for it.
class AttributionManager : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.PlacedIn("scene-Loading");
    f("devKey", devKey)("appID", appID)("isDebug", isDebug)("getConversionData", getConversionData);
  }

  std::string devKey;
  std::string appID;
  bool isDebug = false;
  bool getConversionData = false;

 private:
  void OnCreate() override;
  void OnInit();
  /// The attribution service's answers to a request for conversion data.
  static void OnReport(AttributionReport report, const std::string& text);
};

/// Gives the header-bidding SDK the game's store page, once.
class BidderSdkManager : public Component {
 public:
  void Describe(Fields& f) override { f("m_storeURL", m_storeURL); }

 private:
  void OnCreate() override { SetStoreURL(m_storeURL); }
  static void SetStoreURL(const std::string& url);

  std::string m_storeURL;
};

/// Schedules the daily reminder at six in the evening, once per install.
class NotificationManager : public Component {
 public:
  void Describe(Fields& f) override { f.PlacedIn("scene-Loading"); }
  static constexpr std::string_view CHANNEL_18H = "notification-18h";
  static constexpr int ID_18H = 1000;

  /// Only where phones have such reminders; nothing happens elsewhere.
  static void ScheduleLocal();

 private:
  void OnCreate() override;
};

/// Asks the store for a review, and falls back to the store page.
class InAppReviewManager : public Component {
 public:
  void Describe(Fields& f) override { f.PlacedIn("scene-Loading"); }
  static inline Ref<InAppReviewManager> instance;

  void Rate() { Run(IRate()); }
  static void DirectlyOpen();

 private:
  void OnCreate() override;
  Routine IRate();
};
