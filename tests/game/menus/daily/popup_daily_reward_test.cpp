/*
 * Walks the daily reward popup through claims, videos, changes of day and the three weekly tables.
 * MainModel::dailyRewardCount is the zero-based number of the last claimed day, with -1 for none,
 * and together with dailyRewardTime it decides which tile glows and whether a claim is offered.
 * Tests set these two before Open, because the popup shows the state it finds on opening. Days
 * pass by moving the Clock.
 */
#include "game/menus/daily/popup_daily_reward.h"

#include "../../level/wheel/popup_fixture.h"
#include "engine/core/clock.h"

namespace {

constexpr double kDay = 24 * 60 * 60;

class DailyReward : public PopupTest {
 protected:
  // MainModel is static and outlives a test, so every value the popup reads or pays into is set
  // here.
  DailyReward() {
    MainModel::SaveMapLevel(10);
    MainModel::dailyRewardCount = -1;
    MainModel::dailyRewardTime = 0;
    MainModel::currentWeekDailyReward = 0;
    MainModel::randomWeaponDailyReward.clear();
    MainModel::unlockWeapons = {1};
    MainModel::totalCoin = 0;
    MainModel::totalHeart = 3;
  }
  // This hides the base class's Shown, which is why the helpers and tests below write
  // PopupTest::Shown when they ask whether a widget is visible.
  PopupDailyReward& Shown(Object& popup) { return *popup.Get<PopupDailyReward>(); }
  std::string Day(Object& popup, int tile) {
    return Text(popup, "panel/days/day-" + std::to_string(tile) + "/text-day");
  }
  bool Glows(Object& popup, int tile) {
    return PopupTest::Shown(popup, "panel/days/day-" + std::to_string(tile) + "/glow");
  }
  bool Checked(Object& popup, int tile) {
    return PopupTest::Shown(popup, "panel/days/day-" + std::to_string(tile) + "/check");
  }
  bool Claimable(Object& popup) {
    // Both ways to claim must be there; one button alone does not count.
    return Reachable(popup, "panel/button-claim") && Reachable(popup, "panel/button-claim-x2");
  }
};

TEST_F(DailyReward, ClaimsOneDayADayAndEachClaimIsKeptAcrossARestart) {
  Object& popup = Open(PopupType::DailyReward);
  EXPECT_EQ(Day(popup, 1), "Day 1");
  EXPECT_EQ(Day(popup, 7), "Day 7");
  EXPECT_TRUE(Glows(popup, 1));
  EXPECT_FALSE(Checked(popup, 1));
  ASSERT_TRUE(Claimable(popup));

  Tap(popup, "panel/button-claim");
  EXPECT_EQ(MainModel::totalCoin, 200);
  EXPECT_EQ(MainModel::dailyRewardCount, 0);
  RunSeconds(0.5f);
  EXPECT_FALSE(popup.IsActive()) << "a claim closes the popup";

  // The same day: the claimed tile glows with its check mark and nothing more can be claimed.
  Open(PopupType::DailyReward);
  EXPECT_TRUE(Glows(popup, 1));
  EXPECT_TRUE(Checked(popup, 1));
  EXPECT_FALSE(PopupTest::Shown(popup, "panel/button-claim"));
  Tap(popup, "panel/button-close");
  RunSeconds(0.5f);

  // The next day by video: the second day's heart, doubled.
  Clock::SetUtc(Clock::Utc() + kDay);
  Open(PopupType::DailyReward);
  EXPECT_TRUE(Glows(popup, 2));
  EXPECT_TRUE(Checked(popup, 1));
  Tap(popup, "panel/button-claim-x2");
  WatchToTheEnd();
  // The second day is worth one heart, the video doubles it, and 3 + 2 gives 5.
  EXPECT_EQ(MainModel::totalHeart, 5);
  EXPECT_EQ(MainModel::dailyRewardCount, 1);

  // The count in memory is spoiled first, so the 1 read after loading can only have come from the
  // saved profile.
  MainModel::dailyRewardCount = -1;
  MainModel::LoadUserInfo();
  EXPECT_EQ(MainModel::dailyRewardCount, 1);
  EXPECT_EQ(MainModel::totalHeart, 5);
  EXPECT_FALSE(MainModel::HasDailyReward());
}

TEST_F(DailyReward, AVideoClosedEarlyOrMissingGrantsNothingAndLeavesTheClaimsThere) {
  for (const bool missing : {false, true}) {
    Object& popup = Open(PopupType::DailyReward);
    // The video is made unavailable in the last pass only, as the setting stays until the
    // fixture's destructor puts it back.
    if (missing) DesktopVideos::Behave(DesktopVideos::Outcome::Unavailable);
    Tap(popup, "panel/button-claim-x2");
    RunSeconds(1);
    if (!missing) DesktopVideos::CloseCard();
    // Waits longer than a full video, so that a reward paid late would also be seen.
    RunSeconds(DesktopVideos::kSeconds + 1);
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(MainModel::dailyRewardCount, -1);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_TRUE(Claimable(popup)) << (missing ? "no video" : "closed early");
    Tap(popup, "panel/button-close");
    RunSeconds(0.5f);
  }
}

TEST_F(DailyReward, TheSeventhDayPaysCoinsAtOnceAndTheHeartsAfterThePopupHasGone) {
  // Day number 5 is the sixth day, so the seventh tile is the next to claim.
  MainModel::dailyRewardCount = 5;
  Object& popup = Open(PopupType::DailyReward);
  EXPECT_TRUE(Glows(popup, 7));
  EXPECT_EQ(Text(popup, "panel/days/day-7/text-description"), "+1000 COINS\n+2 HEARTS");
  Tap(popup, "panel/button-claim-x2");
  WatchToTheEnd();
  EXPECT_EQ(MainModel::totalCoin, 2000);
  // The doubled coins, 2 x 1000, are in already while the hearts still stand at 3. They come after
  // the popup closes and make 3 + 2 x 2 = 7.
  EXPECT_EQ(MainModel::totalHeart, 3);
  RunSeconds(1.6f);
  EXPECT_FALSE(popup.IsActive());
  EXPECT_EQ(MainModel::totalHeart, 7);
}

TEST_F(DailyReward, AfterAFullWeekTheNextWeeksTableShowsAllChecked) {
  MainModel::dailyRewardCount = 6;
  // The seventh day was claimed just now, so nothing is due today, yet the popup has already moved
  // on to days 8 to 14.
  MainModel::dailyRewardTime = Clock::Utc();
  Object& popup = Open(PopupType::DailyReward);
  EXPECT_EQ(Day(popup, 1), "Day 8");
  EXPECT_EQ(Day(popup, 7), "Day 14");
  for (int tile = 1; tile <= 7; ++tile) EXPECT_TRUE(Checked(popup, tile)) << tile;
  EXPECT_TRUE(Glows(popup, 7));
}

TEST_F(DailyReward, TheThirdWeekDrawsTwoWeaponsAndAShortListShowsItsLastOnBothRandomDays) {
  // Day number 13 ends the second week, so the popup opens on day 15, the first of week 3.
  MainModel::dailyRewardCount = 13;
  Object& popup = Open(PopupType::DailyReward);
  EXPECT_EQ(Day(popup, 1), "Day 15");
  EXPECT_EQ(MainModel::currentWeekDailyReward, 3);
  ASSERT_EQ(MainModel::randomWeaponDailyReward.size(), 2u);
  const auto& days = Shown(popup).Days();
  // Days() counts from zero: places 2 and 5 are the third and sixth tiles, the two random-weapon
  // days of the week. The reference is kept over the reopenings below, which refill the same
  // tiles.
  EXPECT_EQ(days[2]->skin, MainModel::randomWeaponDailyReward[0]);
  EXPECT_EQ(days[5]->skin, MainModel::randomWeaponDailyReward[1]);
  Tap(popup, "panel/button-close");
  RunSeconds(0.5f);

  // The week's second draw repeated the first, so the list holds one weapon: both days show it.
  MainModel::randomWeaponDailyReward = {12};
  Open(PopupType::DailyReward);
  EXPECT_EQ(days[2]->skin, 12);
  EXPECT_EQ(days[5]->skin, 12);
  Tap(popup, "panel/button-close");
  RunSeconds(0.5f);

  // An emptied list draws a weapon for the day that needs one.
  MainModel::randomWeaponDailyReward.clear();
  Open(PopupType::DailyReward);
  // Only one weapon is drawn into the empty list, not the pair that a new week gets.
  ASSERT_EQ(MainModel::randomWeaponDailyReward.size(), 1u);
  EXPECT_EQ(days[5]->skin, MainModel::randomWeaponDailyReward[0]);
  EXPECT_GT(days[5]->skin, 0);
}

TEST_F(DailyReward, TheTablesHoldThreeWeeksOfSevenDaysWithRandomWeaponsOnlyInTheThird) {
  const DailyRewardConfigObject& tables = ConfigLoader::instance->dailyReaward;
  for (int week = 1; week <= 3; ++week) {
    const WeekRewardConfig* table = tables.GetWeekRewards(week);
    ASSERT_NE(table, nullptr) << week;
    ASSERT_EQ(table->dayRewards.size(), 7u);
    int random = 0;
    for (const DayRewardConfig& day : table->dayRewards) {
      random += day.weapon.isRandomWeapon ? 1 : 0;
      // A named weapon pays only if it has both an id and some puzzle pieces; a random one needs
      // neither.
      const bool pays = day.coinQuantity > 0 || day.heartQuantity > 0 || day.weapon.isRandomWeapon ||
                        (day.weapon.idWeapon > 0 && day.weapon.puzzleQuantity > 0);
      EXPECT_TRUE(pays) << "week " << week;
    }
    // Two is the most that week 3 may hold, to match the two weapons drawn for it. The first two
    // weeks may hold none.
    EXPECT_LE(random, week == 3 ? 2 : 0);
  }
}

}  // namespace
