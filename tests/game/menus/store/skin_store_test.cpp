/*
 * Drives the skin tabs of the weapon popup and the store popup, from a tap on a cell to the
 * buttons offered and the change in MainModel. A tap selects a skin, the buttons then depend on
 * ownership, level and trial, and pressing one spends coins, starts a video or changes the skin
 * worn. The model is static and shared by popup and test, so each test sets levels, coins and
 * owned skins before it opens the popup or switches to the tab that should show them. Video
 * rewards are checked only after WatchToTheEnd.
 */
#include <set>

#include "game/menus/store/popup_store.h"
#include "game/menus/store/tab_store_skins.h"
#include "game/menus/weapons/popup_weapon.h"
#include "shop_fixture.h"

namespace {

constexpr const char* kSkins = "panel/tabs/skins";
constexpr const char* kBuy = "panel/tabs/skins/buttons/button-buy";
constexpr const char* kTry = "panel/tabs/skins/buttons/button-try";
constexpr const char* kSelect = "panel/tabs/skins/buttons/button-select";
constexpr const char* kAds = "panel/tabs/skins/buttons/button-ads";

bool Owns(int skin) { return std::ranges::count(MainModel::unlockSkins, skin) > 0; }

/// The weapon popup's coin-skin tab, where the player buys and chooses skins.
class SkinTab : public ShopTest {
 protected:
  // Opens the weapon popup, switches to its skins tab and gives it ten frames before anything is
  // read. Clicks and popup requests made on the way are dropped last, so a test counts only what
  // its own taps cause.
  Object& OpenSkins() {
    Object& popup = Open(PopupType::Weapon);
    Tap(popup, "panel/toggles/skins");
    RunFrames(10);
    Clicks();
    asked.clear();
    return popup;
  }
  // Builds the path of a skin's cell from its number: Cell(2) gives
  // "panel/tabs/skins/grid/content/item-2".
  static std::string Cell(int skin) { return std::string(kSkins) + "/grid/content/item-" + std::to_string(skin); }
  static TabStoreSkins& Tab(Object& popup) { return *popup.Find(kSkins)->Get<TabStoreSkins>(); }
};

TEST_F(SkinTab, BuyingTakesThePriceAndTheChosenSkinIsKeptAcrossARestart) {
  MainModel::SaveMapLevel(8);
  // This is exactly the price, so the purchase must be allowed at equality and leave 0.
  MainModel::totalCoin = 1500;
  Object& popup = OpenSkins();
  EXPECT_EQ(Tab(popup).Selected()->Config().skin, 1) << "the skin worn is selected";
  Tap(popup, Cell(2));
  EXPECT_EQ(Clicks(), 1);
  ASSERT_TRUE(Live(popup, kBuy));
  EXPECT_EQ(Text(popup, std::string(kBuy) + "/text-price"), "1,500");
  EXPECT_TRUE(Shown(popup, kTry));
  EXPECT_FALSE(Shown(popup, kSelect));
  EXPECT_EQ(popup.Get<PopupWeapon>()->CurrentSkin(), 2) << "the preview wears the selected skin";

  Tap(popup, kBuy);
  EXPECT_EQ(MainModel::totalCoin, 0);
  EXPECT_TRUE(Owns(2));
  EXPECT_FALSE(Shown(popup, kBuy));
  EXPECT_FALSE(Shown(popup, kTry));
  EXPECT_TRUE(Shown(popup, kAds)) << "an owned skin offers the coin video";
  Tap(popup, kSelect);
  EXPECT_EQ(MainModel::currentSkin(), 2);
  EXPECT_FALSE(Shown(popup, kSelect)) << "the skin worn offers no Select";

  MainModel::SaveAllInfo();  // as the game does when it quits
  // The fields in memory are put back to skin 1 after the save, so skin 2 can return only through
  // LoadUserInfo.
  MainModel::m_currentSkin = 1;
  MainModel::unlockSkins = {1};
  MainModel::LoadUserInfo();
  EXPECT_EQ(MainModel::currentSkin(), 2);
  EXPECT_TRUE(Owns(2));
  EXPECT_EQ(MainModel::totalCoin, 0);
}

TEST_F(SkinTab, OneCoinShortAsksForTheCoinVideoPopupAndBuysNothing) {
  MainModel::SaveMapLevel(8);
  MainModel::totalCoin = 1499;
  Object& popup = OpenSkins();
  Tap(popup, Cell(2));
  Tap(popup, kBuy);
  // The request is only recorded here as a popup type. Comparing the whole list also rules out a
  // second request.
  EXPECT_EQ(asked, std::vector<PopupType>{PopupType::WatchAds});
  EXPECT_EQ(MainModel::totalCoin, 1499);
  EXPECT_FALSE(Owns(2));
  EXPECT_TRUE(Live(popup, kBuy)) << "the screen stays as it was";
}

TEST_F(SkinTab, BuyIsGreyAndTheCellSaysWhenUntilTheMapLevelPassesTheSkinsLevel) {
  // Skin 2 opens after map level 4.
  for (const auto& [passed, live] : {std::pair{3, false}, std::pair{4, true}}) {
    MainModel::SaveMapLevel(passed);
    Object& popup = OpenSkins();
    Tap(popup, Cell(2));
    EXPECT_TRUE(Shown(popup, kBuy)) << passed;
    EXPECT_EQ(Live(popup, kBuy), live) << passed;
    EXPECT_EQ(Shown(popup, Cell(2) + "/unlock"), !live) << passed;
    // The label's text is checked in both rounds, even in the second, where the label is hidden.
    EXPECT_EQ(Text(popup, Cell(2) + "/unlock"), "UNLOCK\nAT LEVEL 4");
    // The popup is closed and given time to go, so the next round opens it anew with the new
    // level.
    Tap(popup, "panel/button-close");
    RunSeconds(0.5f);
  }
}

// The chest of the level before gives skin 4 two map levels before the store sells it: the cell of the skin worn
// said "UNLOCK AT LEVEL 8".
TEST_F(SkinTab, ASkinOwnedBeforeItsLevelShowsNoLevelToWaitFor) {
  // Level 5 lies below the level skin 4 is sold at, so only ownership can hide its label. Skin 5
  // is not owned and acts as the counterexample.
  MainModel::SaveMapLevel(5);
  MainModel::unlockSkins = {1, 4};
  MainModel::m_currentSkin = 4;
  Object& popup = OpenSkins();
  EXPECT_FALSE(Shown(popup, Cell(4) + "/unlock"));
  EXPECT_TRUE(Shown(popup, Cell(5) + "/unlock")) << "a skin still to be had says when";
}

TEST_F(SkinTab, WithNothingSelectedEveryButtonOnlyClicks) {
  // The premium skin worn is in no coin cell, so the coin tab selects nothing.
  MainModel::SaveMapLevel(20);
  MainModel::unlockSkins = {1, 7};
  MainModel::m_currentSkin = 7;
  MainModel::totalCoin = 100000;
  Object& popup = OpenSkins();
  TabStoreSkins& tab = Tab(popup);
  ASSERT_EQ(tab.Selected(), nullptr);
  // The queue may already hold this event from earlier, so the test compares against a starting
  // count and not against zero.
  const int videosBefore = QueuedCount("rewarded_show");
  // The handlers are called directly through member pointers, because with no selection the test
  // cannot count on their buttons being shown. Each must cope with a null selection and still make
  // exactly one click.
  for (void (TabStoreSkins::*press)() : {&TabStoreSkins::OnclickSelect, &TabStoreSkins::OnClickBuy,
                                         &TabStoreSkins::OnclickTry, &TabStoreSkins::OnclickAds}) {
    (tab.*press)();
    EXPECT_EQ(Clicks(), 1);
  }
  // One second gives a video started by mistake time to appear before the checks.
  RunSeconds(1);
  EXPECT_FALSE(DesktopVideos::IsShowing());
  EXPECT_EQ(QueuedCount("rewarded_show"), videosBefore);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(MainModel::totalCoin, 100000);
  EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{1, 7}));
  EXPECT_EQ(MainModel::currentSkin(), 7);
}

TEST_F(SkinTab, ATrialNeedsTheWholeVideo) {
  MainModel::SaveMapLevel(8);
  // The rounds are a video closed early, no video available and a video watched whole. They share
  // the model, and the trial is not reset between them, so the round that succeeds has to come
  // last: after it the current skin stays 3 and the earlier expectation of 1 would fail.
  for (const auto& [outcome, closed, tried] : {std::tuple{DesktopVideos::Outcome::Plays, true, false},
                                               std::tuple{DesktopVideos::Outcome::Unavailable, false, false},
                                               std::tuple{DesktopVideos::Outcome::Plays, false, true}}) {
    DesktopVideos::Behave(outcome);
    Object& popup = OpenSkins();
    Tap(popup, Cell(3));
    Tap(popup, kTry);
    if (closed) {
      RunSeconds(1);
      DesktopVideos::CloseCard();
    }
    WatchToTheEnd();
    // Skin 3 becomes current in the last round although it is not in the owned list, so a trial
    // overrides the chosen skin without changing ownership.
    EXPECT_EQ(MainModel::currentSkin(), tried ? 3 : 1);
    EXPECT_FALSE(Owns(3)) << "a trial owns nothing";
    EXPECT_TRUE(Reachable(popup, Cell(4))) << "the screen stays usable";
    EXPECT_EQ(Shown(popup, Cell(3) + "/lock"), !tried) << "a tried skin loses its lock";
    Tap(popup, "panel/button-close");
    RunSeconds(0.5f);
  }
}

/// The store popup's own tabs: premium skins and rescued ones.
class StoreTabs : public ShopTest {};

// The fixture wears skin 1, which has no premium cell. The tab therefore selects its first cell by
// a tap, which is why at least one click is expected without any tap from the test.
TEST_F(StoreTabs, ThePremiumTabSelectsItsFirstSkinAndOffersOnlySelect) {
  Object& popup = Open(PopupType::Store);
  RunFrames(10);
  const auto& tab = *popup.Find("panel/tabs/premium")->Get<TabStorePremiumSkins>();
  ASSERT_NE(tab.Selected(), nullptr) << "the worn skin is no premium one, so the first is tapped";
  EXPECT_GE(Clicks(), 1);
  EXPECT_EQ(tab.Selected()->Config().skin, 7);
  EXPECT_FALSE(Shown(popup, "panel/tabs/premium/grid/content/item-7/lock"));
  EXPECT_TRUE(Shown(popup, "panel/tabs/premium/buttons/button-select"));
  // Find returns nothing here, so the Buy button is absent from the tab and not merely hidden.
  EXPECT_FALSE(popup.Find("panel/tabs/premium/buttons/button-buy"));
  Tap(popup, "panel/tabs/premium/buttons/button-select");
  EXPECT_EQ(MainModel::currentSkin(), 7) << "a premium skin is the player's to wear";
}

TEST_F(StoreTabs, ARescuedSkinIsFreeForAVideoOnceItsLevelIsPassedAndTheTapIsCountedEitherWay) {
  constexpr const char* kFree = "panel/tabs/rescue/buttons/button-get-free";
  Object& popup = Open(PopupType::Store);
  MainModel::SaveMapLevel(8);  // skin 8 is rescued after map level 9
  Tap(popup, "panel/toggles/rescue");
  RunFrames(10);
  EXPECT_FALSE(Shown(popup, kFree));
  EXPECT_TRUE(Shown(popup, "panel/tabs/rescue/buttons/button-try"));
  // The level changes while the popup is open, so the test leaves the rescue tab and comes back,
  // which makes it show its buttons for level 9.
  Tap(popup, "panel/toggles/coin");
  MainModel::SaveMapLevel(9);
  Tap(popup, "panel/toggles/rescue");
  RunFrames(10);
  ASSERT_TRUE(Shown(popup, kFree));

  // The tap is counted before the outcome of the video is known: closing it early must still add
  // exactly one, while skin 8 stays unowned until the second, whole video.
  const int counted = QueuedCount("WATCH_AD_UNLOCK_SKIN");
  Tap(popup, kFree);
  RunSeconds(1);
  DesktopVideos::CloseCard();
  WatchToTheEnd();
  EXPECT_FALSE(Owns(8));
  EXPECT_EQ(QueuedCount("WATCH_AD_UNLOCK_SKIN"), counted + 1);
  Tap(popup, kFree);
  WatchToTheEnd();
  EXPECT_TRUE(Owns(8));
  EXPECT_FALSE(Shown(popup, kFree));
  EXPECT_TRUE(Shown(popup, "panel/tabs/rescue/buttons/button-select"));
}

TEST_F(StoreTabs, EachCoinVideoPaysTheFigureItsButtonShows) {
  MainModel::unlockSkins.push_back(8);  // a rescued skin shows its coin button once owned
  Object& popup = Open(PopupType::Store);
  RunFrames(10);
  std::set<std::string> shown;
  for (const std::string tab : {"premium", "rescue"}) {
    const std::string buttons = "panel/tabs/" + tab + "/buttons/button-ads";
    Tap(popup, "panel/toggles/" + tab);
    RunFrames(10);
    ASSERT_TRUE(Shown(popup, buttons)) << tab;
    const std::string figure = Text(popup, buttons + "/text-coin-ads");
    shown.insert(figure);
    // The total is read again in each round, because the second tab starts with the coins the
    // first one paid.
    const int before = MainModel::totalCoin;
    Tap(popup, buttons);
    WatchToTheEnd();
    // The payout is turned into the button's own format: a gain of 500 would have to read "+500".
    EXPECT_EQ("+" + std::to_string(MainModel::totalCoin - before), figure) << tab;
  }
  EXPECT_EQ(shown.size(), 2u) << "each record's button shows a figure of its own";
}

TEST_F(StoreTabs, TheCounterCountsUpWithTheFlyingCoinsAndShowsAnEqualFigureAtOnce) {
  MainModel::totalCoin = 100;
  Object& popup = Open(PopupType::Store);
  EXPECT_EQ(Text(popup, "panel/coins/text"), "100");
  // The figure equals the one already shown, so there is nothing to count and the text is right at
  // once, with no time run.
  MainController::UpdateFakeCoin(100);
  EXPECT_EQ(Text(popup, "panel/coins/text"), "100");
  MainController::UpdateFakeCoin(1100);
  // After half a second the count from 100 to 1,100 must be under way, showing neither end. The
  // further 0.6 seconds bring it to 1.1 seconds, by which time it has finished.
  RunSeconds(0.5f);
  const std::string halfway = Text(popup, "panel/coins/text");
  EXPECT_NE(halfway, "100");
  EXPECT_NE(halfway, "1,100");
  RunSeconds(0.6f);
  EXPECT_EQ(Text(popup, "panel/coins/text"), "1,100");
}

}  // namespace
