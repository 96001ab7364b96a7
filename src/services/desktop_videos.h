#pragma once

#include "services/rewarded_video.h"

/// Rewarded videos on the desktop: a five-second card of our own that holds the game, counts down and can be closed
/// early, which earns nothing. Tests can make it fail.
class DesktopVideos final : public RewardedVideos {
 public:
  enum class Outcome { Plays, Unavailable, LoadFails, ShowFails };
  static constexpr double kSeconds = 5;

  /// How the next shows go.
  static void Behave(Outcome outcome);
  /// The card's close button.
  static void CloseCard();
  static bool IsShowing();

  void StartQualityModule(const std::string& appKey) override;
  void TrackNetworkState(bool on) override;
  void Start(const std::string& appKey, const std::string& unit, Reports reports) override;
  void PauseGameWhileShowing(bool on) override { m_pauseGame = on; }
  bool IsAvailable() const override;
  void Show() override;
  void ApplicationPaused(bool) override {}

 private:
  void Finish();

  Reports m_reports;
  bool m_pauseGame = false;
};
