#pragma once

#include <functional>
#include <memory>
#include <string>

// The small outside services that need only a start or a single request. On the desktop each accepts the call and
// writes it to the log, answering on the main thread a frame later.

/// Daily reminders.
class LocalNotifications {
 public:
  enum class Status { Unavailable = -1, Undetermined = 0, Scheduled = 1, Delivered = 2 };
  struct Notification {
    std::string title;
    std::string text;
    double firstFireUtc = 0;  // seconds since 1970
    double repeatSeconds = 0;
  };

  virtual ~LocalNotifications() = default;
  virtual Status StatusOf(int id) = 0;
  virtual void RegisterChannel(const std::string& id, const std::string& name, int importance,
                               const std::string& description) = 0;
  virtual void Send(const Notification& notification, const std::string& channel, int id) = 0;

  static LocalNotifications& Get();
  static void Use(std::unique_ptr<LocalNotifications> service);
};

/// The app store's review prompt. Each step answers with an error code; 0 is success.
class InAppReview {
 public:
  virtual ~InAppReview() = default;
  virtual void RequestFlow(std::function<void(int error)> done) = 0;
  virtual void LaunchFlow(std::function<void(int error)> done) = 0;

  static InAppReview& Get();
  static void Use(std::unique_ptr<InAppReview> service);
};

/// Everything else that is only told something.
class Device {
 public:
  /// The header-bidding advert SDK learns where the game is sold.
  static void SetBiddingStoreUrl(const std::string& url);
  static void OpenUrl(const std::string& url);
  static void Vibrate(long milliseconds);
  /// Any network interface other than loopback is up.
  static bool IsReachable();
  /// The platform's name: the desktop is neither of the phone systems.
  static std::string Platform() { return "desktop"; }
};
