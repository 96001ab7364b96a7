/*
 * Plays rewarded videos on the desktop service and checks who gets a reward, which notices appear
 * and whether the game's clock stops and starts again. DesktopVideos is told how to behave,
 * AdsManager turns the outcome into a reward or a notice, and the fixture records both. Start()
 * has to come before a video can be shown.
 */
#include "game/online/ads_manager.h"

#include "../core/game_fixture.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/tracking_manager.h"
#include "services/desktop_videos.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Videos : public GameTest {
 protected:
  Videos() {
    ads = &*Make(R"({"AdsManager": {}})").Require<AdsManager>();
    MainController::noticeEvent.Subscribe(ads, [this](const std::string& text) { notices.push_back(text); });
  }

  void Start() {
    SystemController::InitAds();
    // Loading takes some frames, so a test goes on only once a video is ready.
    ASSERT_TRUE(RunUntil([this] { return ads->IsReady(); }));
  }

  /// Shows a video and gives the number of times its reward has run.
  std::shared_ptr<int> Show() {
    // The counter is shared with the reward, which may run long after this method has returned.
    auto rewards = std::make_shared<int>(0);
    ads->ShowVideoReward([rewards] { ++*rewards; });
    return rewards;
  }

  AdsManager* ads;
  std::vector<std::string> notices;
};

TEST_F(Videos, AVideoWatchedToTheEndRewardsOnceAndHoldsTheGameMeanwhile) {
  Start();
  const auto rewards = Show();
  RunSeconds(1);
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_TRUE(DesktopVideos::IsShowing());
  // The video ends although the time scale is 0, so its length does not hang on the game's clock.
  RunSeconds(DesktopVideos::kSeconds + 1);
  EXPECT_EQ(*rewards, 1);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_THAT(notices, IsEmpty());
  EXPECT_THAT(TrackingManager::QueuedNames(), Contains("rewarded_show_complete"));
}

TEST_F(Videos, AVideoClosedEarlyEarnsNothingAndTheNextShowReplacesItsReward) {
  Start();
  const auto first = Show();
  RunSeconds(2);
  DesktopVideos::CloseCard();
  RunSeconds(DesktopVideos::kSeconds);
  EXPECT_EQ(*first, 0);
  EXPECT_THAT(TrackingManager::QueuedNames(), Not(Contains("rewarded_show_complete")));

  const auto second = Show();
  RunSeconds(DesktopVideos::kSeconds + 1);
  // The first reward must stay unused: the second video may not pay out for the one closed early.
  EXPECT_EQ(*first, 0);
  EXPECT_EQ(*second, 1);
}

TEST_F(Videos, NoVideoOrAFailureShowsTheNoticeAndGrantsNothing) {
  // Asked for before the ads are started, so this gives the first of the four notices; the three
  // outcomes below give one each.
  const auto early = Show();
  Start();
  const std::string notice{GameConstant::MESSAGE_NO_ADS};
  for (const auto outcome :
       {DesktopVideos::Outcome::Unavailable, DesktopVideos::Outcome::LoadFails, DesktopVideos::Outcome::ShowFails}) {
    DesktopVideos::Behave(outcome);
    const auto rewards = Show();
    RunSeconds(DesktopVideos::kSeconds + 1);
    EXPECT_EQ(*rewards, 0);
  }
  EXPECT_EQ(*early, 0);
  EXPECT_THAT(notices, ElementsAre(notice, notice, notice, notice));
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST(Interstitials, OnlyCarryOn) {
  AdsManager& ads = *Make(R"({"AdsManager": {}})").Require<AdsManager>();
  int carriedOn = 0;
  ads.ShowInterstitialGame("back_home", [&] { ++carriedOn; });
  ads.ShowInterstitialGame("back_home");
  ads.ShowInterstitialHome([&] { ++carriedOn; });
  // Both callbacks have run without a frame in between, and the call without one is accepted too.
  EXPECT_EQ(carriedOn, 2);
}

}  // namespace
