#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// What mediation reports of one advert shown.
struct ImpressionData {
  std::optional<double> revenue;
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::string precision;
  std::string country;
  std::string placement;
  std::string encryptedCPM;
};

/// The advert-mediation service, for rewarded videos only. Its reports arrive on the main thread.
class RewardedVideos {
 public:
  struct Reports {
    std::function<void()> initialized;
    std::function<void(const ImpressionData&)> impression;
    std::function<void()> opened;
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void()> loadFailed;
    std::function<void()> showFailed;
  };

  virtual ~RewardedVideos() = default;
  virtual void StartQualityModule(const std::string& appKey) = 0;
  virtual void TrackNetworkState(bool on) = 0;
  /// Starts the service; `initialized` follows.
  virtual void Start(const std::string& appKey, const std::string& unit, Reports reports) = 0;
  virtual void PauseGameWhileShowing(bool on) = 0;
  virtual bool IsAvailable() const = 0;
  virtual void Show() = 0;
  virtual void ApplicationPaused(bool paused) = 0;

  static RewardedVideos& Get();
  static void Use(std::unique_ptr<RewardedVideos> service);
};

/// The desktop card's countdown, in whole seconds left.
int VideoCardSecondsLeft();
