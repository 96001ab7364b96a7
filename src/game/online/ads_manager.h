#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// The game's only door to adverts: rewarded videos that the player chooses to watch. A reward is a continuation that
/// runs once, and only when the video closes with its reward earned.
class AdsManager : public Component {
 public:
  using Action = std::function<void()>;

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.PlacedIn("scene-Loading");
    f("m_androidAppKey", m_androidAppKey)("m_iOSAppKey", m_iOSAppKey);
  }

  static inline Ref<AdsManager> api;

  void ShowVideoReward(Action doAction = {});
  // Interstitials are never shown: these only carry on.
  void ShowInterstitialGame(const std::string& localtion, const Action& doAction = {});
  void ShowInterstitialHome(const Action& doAction = {});
  void ShowInterstitial(const std::string& localtion, const Action& doAction = {});

  /// The key for this platform: none on the desktop.
  std::string m_appKey() const;
  bool IsReady() const { return m_ready; }

 private:
  static constexpr std::string_view kRewardedUnit = "rewarded";

  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
  void Init();
  static void ShowNoAds();

  std::string m_androidAppKey;
  std::string m_iOSAppKey;
  bool m_ready = false;
  bool m_rewarded = false;
  Action m_doAction;
};
