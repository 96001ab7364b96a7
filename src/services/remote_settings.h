#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data.h"

/// The remote-configuration service: typed values by key over defaults, fetched and then activated. Every answer
/// arrives on the main thread, a frame or more after the call.
class RemoteSettings {
 public:
  virtual ~RemoteSettings() = default;

  /// Answers whether the service can run at all, with a status text.
  virtual void CheckDependencies(std::function<void(bool available, std::string status)> done) = 0;
  /// A default per key; a bool, a whole number or a text.
  virtual void SetDefaults(std::vector<std::pair<std::string, Data>> defaults) = 0;
  /// A fresh fetch; `done` runs whatever the outcome.
  virtual void Fetch(std::function<void()> done) = 0;
  /// Makes the last fetched values current.
  virtual void Activate(std::function<void()> done) = 0;

  virtual bool GetBool(std::string_view key) const = 0;
  virtual long GetLong(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;

  /// The service in use; the desktop one unless a test put in another.
  static RemoteSettings& Get();
  static void Use(std::unique_ptr<RemoteSettings> service);
};

/// Push messaging: only its registration and messages are noted.
class PushMessaging {
 public:
  static inline std::function<void()> onTokenReceived;
  static inline std::function<void(const std::string& sender)> onMessageReceived;
};
