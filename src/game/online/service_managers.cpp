/*
 * Connects the game to attribution, bidding, local notifications and store reviews. Each component
 * acts at its own moment: attribution waits for a boot event, the reminder is scheduled on
 * creation, and a review starts when Rate is called. The review is a sequence: request a flow,
 * launch it, and open the store page if either step reports an error.
 */
#include "game/online/service_managers.h"

#include <ctime>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/tracking_manager.h"
#include "services/analytics.h"
#include "services/deployment.h"
#include "services/device_services.h"

REGISTER_COMPONENT(AttributionManager);
REGISTER_COMPONENT(BidderSdkManager);
REGISTER_COMPONENT(NotificationManager);
REGISTER_COMPONENT(InAppReviewManager);

namespace {

constexpr int kHourOfReminder = 18;
constexpr double kDay = 24 * 60 * 60;
constexpr int kDefaultImportance = 3;
constexpr std::string_view kStorePage = "/store/apps/details?id=";

/// Today's date at that hour, local time, as seconds since 1970.
double TodayAt(int hour) {
  const auto now = static_cast<std::time_t>(Clock::Utc());
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_hour = hour;
  local.tm_min = 0;
  local.tm_sec = 0;
  // A negative value has mktime work out daylight saving for the new time; the flag copied from
  // the present moment could shift the hour.
  local.tm_isdst = -1;
  return static_cast<double>(std::mktime(&local));
}

/// Waits for an answer that comes as a callback.
struct Answer {
  // The code is shared with the callback, so the callback can still write to it after the waiting
  // routine has ended. An empty optional means no answer yet, which keeps error code 0 apart from
  // silence.
  std::shared_ptr<std::optional<int>> code = std::make_shared<std::optional<int>>();
  bool IsDone() const { return code->has_value(); }
  std::function<void(int)> Taker() const {
    return [code = code](int error) { *code = error; };
  }
};

}  // namespace

void AttributionManager::OnCreate() {
  Scene::KeepAcrossScenes(object());
  SystemController::initAttributionEvent.Subscribe(this, &AttributionManager::OnInit);
}

void AttributionManager::OnInit() {
  AttributionSetup setup{.hostPrefix = "",
                         .host = Deployment::Get().attributionHost,
                         .debug = isDebug,
                         .devKey = devKey,
                         .appId = appID,
                         .listener = {}};
  if (getConversionData) setup.listener = &AttributionManager::OnReport;
  AttributionService::Get().Start(setup);
}

void AttributionManager::OnReport(AttributionReport report, const std::string& text) {
  // The game never acts on attribution: each report is only written down.
  switch (report) {
    case AttributionReport::ConversionData:
      Log::Info("didReceiveConversionData {}", text);
      break;
    case AttributionReport::ConversionDataFailed:
      Log::Info("didReceiveConversionDataWithError {}", text);
      break;
    case AttributionReport::AppOpen:
      Log::Info("onAppOpenAttribution {}", text);
      break;
    case AttributionReport::AppOpenFailed:
      Log::Info("onAppOpenAttributionFailure {}", text);
      break;
  }
}

void BidderSdkManager::SetStoreURL(const std::string& url) { Device::SetBiddingStoreUrl(url); }

void NotificationManager::OnCreate() {
  Scene::KeepAcrossScenes(object());
  ScheduleLocal();
}

void NotificationManager::ScheduleLocal() {
  if (Device::Platform() != "android") return;
  LocalNotifications& notifications = LocalNotifications::Get();
  // The same fixed id serves the lookup and Send, so a later start finds the earlier reminder and
  // leaves it alone.
  const auto status = notifications.StatusOf(ID_18H);
  if (status == LocalNotifications::Status::Scheduled || status == LocalNotifications::Status::Delivered) return;
  // Android needs the channel to exist before a notification is posted to it.
  notifications.RegisterChannel(std::string(CHANNEL_18H), "Channel 18h", kDefaultImportance, "Generic notifications");
  notifications.Send({"Time to relax with BRASS STORM now!", "Let's play and enjoy", TodayAt(kHourOfReminder), kDay},
                     std::string(CHANNEL_18H), ID_18H);
}

void InAppReviewManager::OnCreate() {
  instance = this;
  Scene::KeepAcrossScenes(object());
}

void InAppReviewManager::DirectlyOpen() {
  const Deployment& deployment = Deployment::Get();
  Device::OpenUrl(deployment.storeUrl + std::string(kStorePage) + deployment.packageId);
}

Routine InAppReviewManager::IRate() {
  const Answer request;
  InAppReview::Get().RequestFlow(request.Taker());
  co_await request;
  // The two stars go through the shared pointer and the optional; the second is valid only because
  // the await has seen an answer.
  if (**request.code != 0) {
    DirectlyOpen();
    Log::Info("InAppReviewManager - Android review fail:{}", **request.code);
    co_return;
  }
  const Answer launch;
  InAppReview::Get().LaunchFlow(launch.Taker());
  co_await launch;
  if (**launch.code != 0) {
    DirectlyOpen();
    Log::Info("InAppReviewManager - Android review fail:{}", **launch.code);
    co_return;
  }
  // Code 0 means that the flow ended without an error, not that a review was written.
  Log::Info("InAppReviewManager - Android review success");
  TrackingManager::ImpressionButton("IMPRESSION_IN_APP_REVIEW");
}
