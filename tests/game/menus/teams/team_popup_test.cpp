/*
 * Exercises the team popup, where a squad is selected in a grid and then bought, tried or chosen.
 * Buying needs both the map level and the coins, and also makes the team current, while a trial
 * needs a whole video and changes only the current team. Each test sets its level and coins before
 * opening the popup, as cells and buttons are judged from that state.
 */
#include "../store/shop_fixture.h"
#include "game/menus/teams/popup_team.h"
#include "game/menus/teams/tab_team_ui.h"

namespace {

constexpr const char* kBuy = "panel/list/buttons/button-buy";
constexpr const char* kTry = "panel/list/buttons/button-try";
constexpr const char* kSelect = "panel/list/buttons/button-select";

bool Owns(int team) { return std::ranges::count(MainModel::unlockTeams, team) > 0; }

class Teams : public ShopTest {
 protected:
  // Six frames pass before use, and the clicks and requests from opening are then dropped, so
  // later checks see only the test's own taps.
  Object& OpenTeams() {
    Object& popup = Open(PopupType::Team);
    RunFrames(6);
    Clicks();
    asked.clear();
    return popup;
  }
  static std::string Cell(int team) { return "panel/list/grid/content/item-" + std::to_string(team); }
};

TEST_F(Teams, BuyingWithExactlyTheCostOwnsAndChoosesTheTeamForGood) {
  MainModel::SaveMapLevel(8);
  MainModel::totalCoin = 3000;
  Object& popup = OpenTeams();
  Tap(popup, Cell(2));
  EXPECT_EQ(Text(popup, "panel/preview/name-1"), "Milo");
  EXPECT_EQ(Text(popup, "panel/preview/name-2"), "Gus");
  ASSERT_TRUE(Live(popup, kBuy));
  Tap(popup, kBuy);
  EXPECT_EQ(MainModel::totalCoin, 0);
  EXPECT_TRUE(Owns(2));
  EXPECT_EQ(MainModel::currentTeam(), 2);
  EXPECT_FALSE(Shown(popup, kBuy));

  // The test saves nothing itself before reloading. Team 2 can come back only if buying it stored
  // both the ownership and the choice.
  MainModel::m_currentTeam = 1;
  MainModel::unlockTeams = {1};
  MainModel::LoadUserInfo();
  EXPECT_EQ(MainModel::currentTeam(), 2);
  EXPECT_TRUE(Owns(2));
}

TEST_F(Teams, ShortOfCoinsOrOfLevelsNothingIsBought) {
  // Team 2 costs 3000 and opens after map level 6.
  for (const auto& [passed, coins, live, asksForCoins] :
       {std::tuple{5, 9999, false, false}, std::tuple{8, 2999, true, true}}) {
    asked.clear();
    MainModel::SaveMapLevel(passed);
    MainModel::totalCoin = coins;
    Object& popup = OpenTeams();
    Tap(popup, Cell(2));
    EXPECT_EQ(Live(popup, kBuy), live);
    EXPECT_EQ(Shown(popup, Cell(2) + "/notice"), live) << "a team newly in reach is marked";
    // The label needs time to finish its animation before its final state can be read.
    RunSeconds(2.5f);
    EXPECT_EQ(Shown(popup, Cell(2) + "/unlock"), !live) << "its level label pops and goes once passed";
    if (live) Tap(popup, kBuy);
    EXPECT_EQ(asked, asksForCoins ? std::vector<PopupType>{PopupType::WatchAds} : std::vector<PopupType>{});
    EXPECT_EQ(MainModel::totalCoin, coins);
    EXPECT_FALSE(Owns(2));
    if (asksForCoins) {
      // The coin offer comes up over the squads and closes back onto them.
      Object& offer = *home->Find("popups/popup-watch-ads");
      // The request also opened the real popup, so it gets time to arrive and then to close before
      // the team popup is used again.
      RunSeconds(0.5f);
      Tap(offer, "panel/button-close");
      RunSeconds(0.5f);
      EXPECT_FALSE(offer.IsActive());
      EXPECT_TRUE(Reachable(popup, kBuy));
    }
    Tap(popup, "panel/button-close");
    RunSeconds(0.5f);
  }
}

TEST_F(Teams, TheSquadOwnedFromTheStartShowsNoLevelToUnlockAt) {
  MainModel::SaveMapLevel(-1);  // home before the tutorial is won
  Object& popup = OpenTeams();
  // Team 1 is owned, so its level label stays hidden even at map level -1. Team 2 still shows its
  // own.
  EXPECT_FALSE(Shown(popup, Cell(1) + "/unlock")) << "it read \"UNLOCK AT LEVEL 0\"";
  EXPECT_TRUE(Shown(popup, Cell(2) + "/unlock"));
}

TEST_F(Teams, ATrialComesOnlyWithAWholeVideoAndLeavesTheTeamUnowned) {
  MainModel::SaveMapLevel(20);
  Object& popup = OpenTeams();
  Tap(popup, Cell(3));
  EXPECT_TRUE(Shown(popup, Cell(3) + "/lock"));
  Tap(popup, kTry);
  RunSeconds(1);
  DesktopVideos::CloseCard();
  WatchToTheEnd();
  // The first video was closed after a second, so the team stays 1 and the same button can be
  // pressed again for the whole video.
  EXPECT_EQ(MainModel::currentTeam(), 1);
  Tap(popup, kTry);
  WatchToTheEnd();
  EXPECT_EQ(MainModel::currentTeam(), 3);
  EXPECT_FALSE(Owns(3));
  EXPECT_FALSE(Shown(popup, Cell(3) + "/lock")) << "the team on trial shows no lock";
  EXPECT_TRUE(Shown(popup, kBuy)) << "but it can still be bought";
  Tap(popup, Cell(1));
  EXPECT_TRUE(Shown(popup, kSelect)) << "an owned team other than the one on trial can be chosen";
}

}  // namespace
