/*
 * Checks four small popups by opening each through the shared popup fixture, tapping paths in it
 * and letting game time run. Results are read from the popup's visible state and from static
 * MainModel fields such as coins, owned skins and the skin worn. Time matters throughout: delays,
 * videos and closing animations need RunSeconds, RunFrames or WatchToTheEnd before the state is
 * checked.
 */
#include "../../level/wheel/popup_fixture.h"
#include "engine/ui/image.h"
#include "game/menus/small/popup_unlock_skin.h"

namespace {

// The subscription is made with home as its first argument and stores each flag in order, so a
// test can compare the whole history. Coins start at zero, which lets a payout be checked as an
// absolute total.
class SmallPopups : public PopupTest {
 protected:
  SmallPopups() {
    MainController::onTutorialNewModeEvent.Subscribe(home, [this](bool shown) { tutorial.push_back(shown); });
    MainModel::totalCoin = 0;
  }
  std::vector<bool> tutorial;
};

TEST_F(SmallPopups, RatingWithFourOrFiveStarsThanksAndFewerCloses) {
  Object& rate = Open(PopupType::RateUs);
  // Star two then star five within half a second: only the last counts.
  Tap(rate, "panel/content-1/stars/star-2");
  Tap(rate, "panel/content-1/stars/star-5");
  EXPECT_EQ(rate.Find("panel/content-1/stars/star-5")->Get<Image>()->color, Color(1, 1, 1, 1));
  // The wait of 0.6 seconds outlasts the half second in which a later star may replace an earlier
  // one.
  RunSeconds(0.6f);
  EXPECT_TRUE(Reachable(rate, "panel/content-2/button-ok"));
  Tap(rate, "panel/content-2/button-ok");
  RunSeconds(0.5f);
  EXPECT_FALSE(rate.IsActive());

  // The returned object is not stored again: the checks below go on using rate, so they rely on
  // the popup being reused between showings.
  Open(PopupType::RateUs);
  EXPECT_TRUE(Shown(rate, "panel/content-1")) << "every showing starts afresh";
  EXPECT_EQ(rate.Find("panel/content-1/stars/star-1")->Get<Image>()->color, Color(0, 0, 0, 1));
  Tap(rate, "panel/content-1/stars/star-3");
  RunSeconds(0.9f);
  EXPECT_FALSE(rate.IsActive());
}

TEST_F(SmallPopups, TheNewModeBannerGoesByItselfOrAtATapAndPointsTheWay) {
  Object& banner = Open(PopupType::UnlockNewMode);
  RunSeconds(0.5f);
  EXPECT_TRUE(Shown(banner, "panel/fire"));
  RunSeconds(3);
  EXPECT_FALSE(banner.IsActive());
  // Comparing the whole list means a second event, or one carrying false, fails as surely as no
  // event at all.
  EXPECT_EQ(tutorial, std::vector<bool>{true});
}

TEST_F(SmallPopups, WithoutARescueSkinTheOfferShowsNoThanksAtOnceAndGivesNothing) {
  MainModel::SaveMapLevel(3);
  Object& offer = Open(PopupType::UnlockSkin);
  RunFrames(2);
  EXPECT_EQ(offer.Get<PopupUnlockSkin>()->SkinId(), -1);
  ASSERT_TRUE(Reachable(offer, "panel/button-nothanks"));
  // This is a copy, not a reference, so the later comparison is with the list as it stood before
  // the tap.
  const auto owned = MainModel::unlockSkins;
  Tap(offer, "panel/button-get-free");
  // The wait is two seconds longer than a desktop video, so a reward from one started by mistake
  // would already have been given.
  RunSeconds(DesktopVideos::kSeconds + 2);
  EXPECT_EQ(MainModel::unlockSkins, owned);
  Tap(offer, "panel/button-nothanks");
  RunSeconds(0.5f);
  EXPECT_FALSE(offer.IsActive());
}

TEST_F(SmallPopups, TheRescueSkinComesForAVideoAndCanBeWornAtOnce) {
  // Skin and level are read from the loaded store config, so the test follows the table instead of
  // fixed numbers. The call to at throws if the table has no rescue skin.
  const RescueSkinConfig& rescue = MainModel::storeConfig.rescue_skins.at(0);
  MainModel::SaveMapLevel(rescue.level);
  Object& offer = Open(PopupType::UnlockSkin);
  RunFrames(2);
  EXPECT_FALSE(Shown(offer, "panel/button-nothanks")) << "no thanks comes a little later";
  RunSeconds(3);
  EXPECT_TRUE(Reachable(offer, "panel/button-nothanks"));
  Tap(offer, "panel/button-get-free");
  WatchToTheEnd();
  EXPECT_THAT(MainModel::unlockSkins, testing::Contains(rescue.skin));
  Tap(offer, "panel/button-select");
  EXPECT_EQ(MainModel::m_currentSkin, rescue.skin);
}

TEST_F(SmallPopups, CoinsForAVideoPayOnlyAWatchedOne) {
  Object& coins = Open(PopupType::WatchAds);
  Tap(coins, "panel/button-watch");
  RunSeconds(1);
  DesktopVideos::CloseCard();
  RunSeconds(1);
  // The card was closed after one second, so nothing is paid and the popup stays open for the
  // second attempt.
  EXPECT_EQ(MainModel::totalCoin, 0);
  EXPECT_TRUE(coins.IsActive());
  Tap(coins, "panel/button-watch");
  WatchToTheEnd();
  EXPECT_EQ(MainModel::totalCoin, 500);
  RunSeconds(0.5f);
  EXPECT_FALSE(coins.IsActive());
}

}  // namespace
