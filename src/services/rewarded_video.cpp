/*
 * Keeps the rewarded video service in one slot, which starts with the desktop version and is
 * replaced through Use.
 */
#include "services/rewarded_video.h"

#include "services/desktop_videos.h"

namespace {

std::unique_ptr<RewardedVideos>& Current() {
  static std::unique_ptr<RewardedVideos> service = std::make_unique<DesktopVideos>();
  return service;
}

}  // namespace

RewardedVideos& RewardedVideos::Get() { return *Current(); }
void RewardedVideos::Use(std::unique_ptr<RewardedVideos> service) { Current() = std::move(service); }
