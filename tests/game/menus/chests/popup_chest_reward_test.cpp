/*
 * Drives the chest popup and the countdown behind it on the fixture's canvas. The start and length
 * of the wait live in Store as text, so a test picks the state of the chest by writing the start
 * time before it calls Open. Taps and desktop videos then lead to a claim, and the result is read
 * from MainModel::totalCoin and from the number of times claimChestEvent was raised.
 */
#include "game/menus/chests/popup_chest_reward.h"

#include "../../level/wheel/popup_fixture.h"
#include "engine/platform/store.h"
#include "game/core/remote_config.h"
#include "game/menus/chests/countdown.h"

namespace {

constexpr const char* kStart = "chest-start-time";
constexpr const char* kLength = "chest-countdown-time";

class IdleChest : public PopupTest {
 protected:
  IdleChest() {
    MainModel::totalCoin = 0;
    MainController::claimChestEvent.Subscribe(home, [this] { ++restarts; });
  }
  // 400 seconds back is past the 300-second wait, so the next Open finds the chest ready. Only the
  // start is written; the length stays as it was.
  void MakeReady() { Store::SetText(kStart, std::to_string(Countdown::Now() - 400)); }
  int restarts = 0;
};

TEST(Countdown, ShowsMinutesAndSecondsOrHoursTooAndDropsWhatIsLarger) {
  // 3903 seconds is 1 hour, 5 minutes and 3 seconds: the short form drops the hour and gives
  // 05:03. Part seconds round down, so 299.4 gives 04:59, and a negative time shows as zero.
  const struct {
    double seconds;
    const char* minutes;
    const char* hours;
  } cases[] = {{300, "05:00", "00:05:00"},
               {299.4, "04:59", "00:04:59"},
               {3903, "05:03", "01:05:03"},
               {43200, "00:00", "12:00:00"},
               {-3, "00:00", "00:00:00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Countdown::MinutesSeconds(c.seconds), c.minutes) << c.seconds;
    EXPECT_EQ(Countdown::HoursMinutesSeconds(c.seconds), c.hours) << c.seconds;
  }
}

TEST_F(IdleChest, TheFirstOpeningStartsTheCountdownNowAndCountsItDown) {
  Object& chest = Open(PopupType::Chest);
  EXPECT_TRUE(Store::Has(kStart));
  EXPECT_EQ(Store::GetText(kLength), "300");
  EXPECT_EQ(Text(chest, "panel/text-time"), "Next claim: 05:00");
  EXPECT_EQ(Text(chest, "panel/reward/text"), "+1000");
  RunSeconds(1);
  EXPECT_EQ(Text(chest, "panel/text-time"), "Next claim: 04:59");
  EXPECT_TRUE(Reachable(chest, "panel/button-close"));
  EXPECT_FALSE(Shown(chest, "panel/button-claim-chest"));
  Tap(chest, "panel/button-close");
  RunSeconds(0.5f);
  EXPECT_FALSE(chest.IsActive());
  EXPECT_EQ(MainModel::totalCoin, 0);
}

TEST_F(IdleChest, AStoredTimeThatDoesNotReadCountsAsAbsent) {
  // "12abc" begins with a number, so the whole text has to read as one. Begin then writes the
  // length afresh, which is why each pass spoils both keys again.
  for (const char* stored : {"soon", "", "12abc"}) {
    Store::SetText(kStart, stored);
    Store::SetText(kLength, "later");
    EXPECT_FALSE(MainModel::HasChestReward()) << stored;
    EXPECT_NEAR(Countdown::Begin(kStart, kLength, RemoteConfig::chestCountDownTime), 300, 1e-6) << stored;
    EXPECT_EQ(Store::GetText(kLength), "300");
  }
}

TEST_F(IdleChest, AReadyChestPaysThreefoldForAVideoOrOnceForNoThanksButNeverBoth) {
  MakeReady();
  Object& chest = Open(PopupType::Chest);
  EXPECT_TRUE(Reachable(chest, "panel/button-claim-chest"));
  EXPECT_FALSE(Shown(chest, "panel/button-close")) << "the ready chest closes through a claim";
  EXPECT_FALSE(Shown(chest, "panel/button-nothank"));
  // The no-thanks button comes some time after the chest opens, so it is hidden at first and
  // looked for after three seconds.
  RunSeconds(3);
  ASSERT_TRUE(Reachable(chest, "panel/button-nothank"));

  // A video closed early pays nothing and leaves the plain claim.
  Tap(chest, "panel/button-claim-chest");
  RunSeconds(1);
  DesktopVideos::CloseCard();
  RunSeconds(1);
  EXPECT_EQ(MainModel::totalCoin, 0);
  Tap(chest, "panel/button-claim-chest");
  WatchToTheEnd();
  EXPECT_EQ(MainModel::totalCoin, 3000);
  EXPECT_EQ(restarts, 1);
  // The handler is called directly, which shows that the claim itself refuses a second payment and
  // does not rely on a hidden button.
  chest.Get<PopupChestReward>()->ClaimOnclick();
  EXPECT_EQ(MainModel::totalCoin, 3000) << "the plain claim has nothing left to pay";

  // The plain claim first, then a video that ends after it: one payment.
  MakeReady();
  RunSeconds(0.5f);
  Open(PopupType::Chest);
  RunSeconds(3);
  Tap(chest, "panel/button-claim-chest");
  // The plain claim lands while the video is still running. It adds 1000 to the 3000 already
  // there, and the video's end must add nothing to the 4000.
  chest.Get<PopupChestReward>()->ClaimOnclick();
  WatchToTheEnd();
  EXPECT_EQ(MainModel::totalCoin, 4000);
  EXPECT_EQ(restarts, 2);
}

TEST_F(IdleChest, AVideoOpensTheWaitingChestAtOnce) {
  Object& chest = Open(PopupType::Chest);
  Tap(chest, "panel/button-claim-now");
  WatchToTheEnd();
  EXPECT_TRUE(Reachable(chest, "panel/button-claim-chest"));
  EXPECT_FALSE(Shown(chest, "panel/text-time"));
  RunSeconds(3);
  Tap(chest, "panel/button-nothank");
  // The first video only ended the wait: the total is one plain payment of 1000, with nothing for
  // the video itself.
  EXPECT_EQ(MainModel::totalCoin, 1000);
  EXPECT_EQ(restarts, 1);
}

}  // namespace
