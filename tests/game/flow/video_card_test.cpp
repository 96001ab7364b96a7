/*
 * Shows the rewarded-video card through the ads manager and checks its countdown, its hold on the
 * game and its reward. The fixture mounts the packed content, makes videos play and waits until
 * the manager is ready, since a video is asked for right after. While the card is up the game's
 * time scale is 0 and the card runs on real time. It ends either by itself, with the reward, or by
 * its close button, without.
 */
#include "game/flow/video_card.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/system_controller.h"
#include "game/online/ads_manager.h"
#include "services/desktop_videos.h"

namespace {

/// The packed card over an empty scene, shown through the game's own video call.
class VideoCardTest : public GameTest {
 protected:
  VideoCardTest() {
    EXPECT_EQ(MountPackedContent(), "");
    Screen::SetSize({1920, 1080});
    DesktopVideos::Behave(DesktopVideos::Outcome::Plays);
    Make(R"({"Camera": {"height": 14}})");
    ads = &*Make(R"({"AdsManager": {}})").Require<AdsManager>();
    SystemController::InitAds();
    EXPECT_TRUE(RunUntil([this] { return ads->IsReady(); }));
  }
  ~VideoCardTest() override {
    // The card is closed before the scene and the assets go, so a test that ends with it open does
    // not leave it to the next.
    DesktopVideos::CloseCard();
    Scene::Clear();
    RunFrames(1);
    Assets::Reset();
  }

  /// Shows a video and gives the number of times its reward has run.
  std::shared_ptr<int> Show() {
    // Shared between the test and the reward callback, so the counter stays valid however late the
    // callback runs.
    auto rewards = std::make_shared<int>(0);
    AdsManager::api->ShowVideoReward([rewards] { ++*rewards; });
    RunFrames(1);
    return rewards;
  }

  static std::string Countdown() {
    VideoCard* card = Scene::Find<VideoCard>();
    // A missing card or label gives an empty text rather than a crash, so the comparison of texts
    // reports the failure.
    const Object* seconds = card ? card->object().Find("card/countdown/seconds") : nullptr;
    return seconds ? seconds->Get<Label>()->text : "";
  }

  static void TapClose() {
    VideoCard* card = Scene::Find<VideoCard>();
    ASSERT_TRUE(card);
    std::string problem;
    // Gives a point only where a tap would really reach the button; otherwise the problem text
    // says why not.
    const auto point = Ui::TapPoint(card->object().Path() + "/card/close", &problem);
    ASSERT_TRUE(point) << problem;
    Input::FingerDown(1, *point);
    RunFrames(1);
    Input::FingerUp(1, *point);
    RunFrames(1);
  }

  AdsManager* ads;
};

TEST_F(VideoCardTest, CountsDownFromFiveOnTheRealClockAndRewardsOnceAtTheEnd) {
  const auto rewards = Show();
  ASSERT_NE(Scene::Find<VideoCard>(), nullptr);
  EXPECT_EQ(Clock::TimeScale(), 0) << "the card holds the game";
  std::vector<std::string> seen;
  // Read at the start of each second, so "5" is seen at 0 s and "1" at 4 s. The extra second after
  // the loop carries it past the end.
  for (int second = 0; second < 5; ++second) {
    seen.push_back(Countdown());
    RunSeconds(1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  RunSeconds(1);
  EXPECT_EQ(*rewards, 1);
  EXPECT_EQ(Scene::Find<VideoCard>(), nullptr);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(VideoCardTest, TheRingEmptiesAndTheCardSwallowsTapsAroundItsCloseButton) {
  Show();
  const Image* ring = Scene::Find<VideoCard>()->object().Find("card/countdown/ring")->Get<Image>();
  const float full = ring->fillAmount;
  RunSeconds(2.5);
  EXPECT_NEAR(full, 1, 0.05);
  // Half of the five seconds have passed, so half of the ring is left.
  EXPECT_NEAR(ring->fillAmount, 0.5, 0.05);
  // Something in the scene under the card cannot be reached while it shows.
  Object& under =
      Make(R"({"Canvas": {}, "children": {"b": {"Rect": {"size": [400, 400]}, "Image": {}, "Button": {}}}})");
  RunFrames(1);
  std::string problem;
  EXPECT_FALSE(Ui::TapPoint(under.Path() + "/b", &problem));
  EXPECT_THAT(problem, testing::HasSubstr("covered"));
}

TEST_F(VideoCardTest, ClosingBeforeTheEndEarnsNothing) {
  const auto rewards = Show();
  RunSeconds(2);
  TapClose();
  EXPECT_EQ(Scene::Find<VideoCard>(), nullptr);
  EXPECT_FALSE(DesktopVideos::IsShowing());
  // Waits longer than a whole video, so a reward that was merely delayed would still be caught.
  RunSeconds(DesktopVideos::kSeconds + 1);
  EXPECT_EQ(*rewards, 0);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
