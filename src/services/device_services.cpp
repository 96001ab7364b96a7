/*
 * Answers for notifications, the review prompt and the device calls on a desktop, mostly by
 * writing a log line. Each of the two services sits in a slot that Get reads and Use replaces. The
 * device functions keep no state, and only IsReachable asks the system for anything.
 */
#include "services/device_services.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <map>

#include "engine/core/log.h"
#include "services/deferred.h"

namespace {

class DesktopNotifications final : public LocalNotifications {
 public:
  // An id counts as scheduled from its first Send on, since nothing takes it out of the map again;
  // Delivered is never answered.
  Status StatusOf(int id) override { return m_scheduled.contains(id) ? Status::Scheduled : Status::Undetermined; }
  void RegisterChannel(const std::string& id, const std::string& name, int importance,
                       const std::string& description) override {
    Log::Info("notification channel {} \"{}\" ({}, importance {})", id, name, description, importance);
  }
  void Send(const Notification& notification, const std::string& channel, int id) override {
    // A second notification under the same id replaces the first.
    m_scheduled[id] = notification;
    Log::Info("notification {} on {}: \"{}\" every {} s", id, channel, notification.title, notification.repeatSeconds);
  }

 private:
  std::map<int, Notification> m_scheduled;
};

/// No store to ask on the desktop: the request fails, which sends the player to the store page.
class DesktopReview final : public InAppReview {
 public:
  // What matters is that it differs from 0, the code for success.
  static constexpr int kNotAvailable = 1;

  void RequestFlow(std::function<void(int)> done) override {
    Deferred::Later([done = std::move(done)] { done(kNotAvailable); });
  }
  void LaunchFlow(std::function<void(int)> done) override {
    Deferred::Later([done = std::move(done)] { done(kNotAvailable); });
  }
};

// Each service type gets its own static slot, filled with the desktop version at first use.
template <class Service, class Desktop>
std::unique_ptr<Service>& Current() {
  static std::unique_ptr<Service> service = std::make_unique<Desktop>();
  return service;
}

}  // namespace

LocalNotifications& LocalNotifications::Get() { return *Current<LocalNotifications, DesktopNotifications>(); }
void LocalNotifications::Use(std::unique_ptr<LocalNotifications> service) {
  Current<LocalNotifications, DesktopNotifications>() = std::move(service);
}

InAppReview& InAppReview::Get() { return *Current<InAppReview, DesktopReview>(); }
void InAppReview::Use(std::unique_ptr<InAppReview> service) {
  Current<InAppReview, DesktopReview>() = std::move(service);
}

void Device::SetBiddingStoreUrl(const std::string& url) { Log::Info("bidding: the store page is \"{}\"", url); }
void Device::OpenUrl(const std::string& url) { Log::Info("open {}", url); }
void Device::Vibrate(long milliseconds) { Log::Info("vibrate {} ms", milliseconds); }

bool Device::IsReachable() {
  ifaddrs* interfaces = nullptr;
  // A failed call leaves no list to free, so it may return here.
  if (getifaddrs(&interfaces) != 0) return false;
  bool up = false;
  for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next) {
    // An interface counts when it has an address, is up and is not loopback; the first such ends
    // the loop. Loopback alone gives false. A true result does not prove that any host answers.
    up = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  // The list is the caller's to free, and only after the last entry has been read.
  freeifaddrs(interfaces);
  return up;
}
