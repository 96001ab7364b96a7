/*
 * Runs rewarded videos and pays for them with a stored continuation. The boot event leads to Init,
 * which hands the video service a set of reports; ShowVideoReward then stores the caller's action,
 * and the reports decide its fate. The rewarded report just sets a flag, and the action runs when
 * the video closes with that flag set. A failed load or show drops the action and shows the no-ads
 * notice.
 */
#include "game/online/ads_manager.h"

#include "engine/scene/scene.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/tracking_manager.h"
#include "services/device_services.h"
#include "services/rewarded_video.h"

REGISTER_COMPONENT(AdsManager);

void AdsManager::OnCreate() {
  Scene::KeepAcrossScenes(object());
  if (!api) api = this;
  SystemController::initAdsEvent.Subscribe(this, &AdsManager::Init);
}

std::string AdsManager::m_appKey() const {
  const std::string platform = Device::Platform();
  return platform == "android" ? m_androidAppKey : platform == "ios" ? m_iOSAppKey : std::string();
}

void AdsManager::Init() {
  RewardedVideos& videos = RewardedVideos::Get();
  videos.StartQualityModule(m_appKey());
  RewardedVideos::Reports reports;
  // The reports can arrive after this component is gone, so they hold a Ref and test it before
  // touching a member.
  const Ref<AdsManager> self = this;
  reports.initialized = [self] {
    if (!self) return;
    Log::Info("=========ADS:: SdkInitializationCompletedEvent...");
    self->m_ready = true;
    RewardedVideos::Get().PauseGameWhileShowing(true);
  };
  reports.impression = [](const ImpressionData& data) { TrackingManager::AdsImpression(&data); };
  reports.opened = [] { TrackingManager::VideoRewardShow(); };
  reports.rewarded = [self] {
    if (self) self->m_rewarded = true;
  };
  reports.closed = [self] {
    if (!self || !self->m_rewarded) return;
    // Emptying the member before the call makes the action run once, and lets it call
    // ShowVideoReward without its new action being lost.
    const Action action = std::exchange(self->m_doAction, {});
    if (action) action();
    TrackingManager::VideoRewardComplete();
  };
  reports.loadFailed = reports.showFailed = [self] {
    if (self) self->m_doAction = {};
    ShowNoAds();
  };
  videos.TrackNetworkState(true);
  // Cleared before Start, so an initialized report that comes at once is not overwritten.
  m_ready = false;
  videos.Start(m_appKey(), std::string(kRewardedUnit), std::move(reports));
}

void AdsManager::ShowNoAds() { MainController::ShowNotice(std::string(GameConstant::MESSAGE_NO_ADS)); }

void AdsManager::ShowVideoReward(Action doAction) {
  if (!m_ready || !RewardedVideos::Get().IsAvailable()) return ShowNoAds();
  m_doAction = std::move(doAction);
  m_rewarded = false;
  RewardedVideos::Get().Show();
}

void AdsManager::ShowInterstitialGame(const std::string&, const Action& doAction) {
  if (doAction) doAction();
}

void AdsManager::ShowInterstitialHome(const Action& doAction) {
  if (doAction) doAction();
}

void AdsManager::ShowInterstitial(const std::string&, const Action& doAction) {
  if (doAction) doAction();
}

void AdsManager::OnApplicationPause(bool paused) {
  if (ConfigLoader::instance) RewardedVideos::Get().ApplicationPaused(paused);
}
