#include "game/flow/video_card.h"

#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "services/desktop_videos.h"
#include "services/rewarded_video.h"

REGISTER_COMPONENT(VideoCard);

void VideoCard::CloseOnclick() { DesktopVideos::CloseCard(); }

void VideoCard::OnEnable() {
  m_shownAt = Clock::RealNow();
  OnUpdate();
}

void VideoCard::OnUpdate() {
  // The card holds the game, so its countdown runs on the real clock.
  m_countdown->SetText(std::to_string(VideoCardSecondsLeft()));
  const double elapsed = Clock::RealNow() - m_shownAt;
  m_ring->fillAmount = static_cast<float>(std::clamp(1 - elapsed / DesktopVideos::kSeconds, 0.0, 1.0));
}
