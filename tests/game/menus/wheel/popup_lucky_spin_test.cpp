/*
 * Drives the prize wheel popup with taps and simulated seconds, then checks what each path leaves
 * in the static MainModel fields: coins, hearts, weapons, tickets and the count toward the mega
 * wheel. The prize tests show a chosen result directly, while the ticket and video tests press the
 * buttons and wait for the wheel to stop. Because that state is static, the constructor resets it
 * for each test, and tests that need other tickets or counts set them before they open the popup.
 */
#include "game/menus/wheel/popup_lucky_spin.h"

#include "../../level/wheel/popup_fixture.h"
#include "engine/core/random.h"

namespace {

class LuckySpin : public PopupTest {
 protected:
  LuckySpin() {
    MainModel::spinQuatity = 1;
    MainModel::currentMegaSpin = 0;
    MainModel::totalCoin = 0;
    MainModel::totalHeart = 3;
    MainModel::unlockWeapons = {1};
    MainModel::collectionPieceSkin.Clear();
  }
  PopupLuckySpin& Wheel(Object& popup) { return *popup.Get<PopupLuckySpin>(); }
  /// A spin paid with the ticket, to its end.
  void SpinWithTicket(Object& popup) {
    Tap(popup, "panel/button-spin");
    // The result must be up when this wait ends, because callers tap its buttons or read
    // RewardName straight after.
    RunSeconds(6.2f);
  }
};

TEST_F(LuckySpin, EachSlotPaysItsPrizeOnceAndTheVideoDoublesIt) {
  const struct {
    const char* slot;
    int coins;
    int hearts;
  } table[] = {{"1", 100, 0}, {"2", 0, 1},   {"3", 200, 0}, {"4", 0, 2},  {"5", 100, 0},
               {"6", 500, 2}, {"7", 500, 0}, {"8", 0, 1},   {"9", 100, 0}};
  Object& popup = Open(PopupType::LuckySpin);
  for (const bool doubled : {false, true}) {
    for (const auto& prize : table) {
      // Coins and hearts pile up over the eighteen results, so each round compares with its own
      // start: doubled, slot 6 must add 1000 coins and 4 hearts.
      const int coins = MainModel::totalCoin;
      const int hearts = MainModel::totalHeart;
      Wheel(popup).ShowResult(std::string(prize.slot));
      if (doubled) {
        Tap(popup, "panel/result/button-x2");
        WatchToTheEnd();
      } else {
        Tap(popup, "panel/result/button-nothanks");
      }
      const int ratio = doubled ? 2 : 1;
      EXPECT_EQ(MainModel::totalCoin - coins, ratio * prize.coins) << prize.slot;
      EXPECT_EQ(MainModel::totalHeart - hearts, ratio * prize.hearts) << prize.slot;
      EXPECT_FALSE(Shown(popup, "panel/result"));
      RunSeconds(1);
    }
  }
}

TEST_F(LuckySpin, TheWeaponSlotGrantsAMissingWeaponAtOnceOrTheFirstWhenAllAreOwned) {
  Object& popup = Open(PopupType::LuckySpin);
  Wheel(popup).ShowResult(std::string("10"));
  // The constructor left one weapon owned. The second must be there before a button is tapped, so
  // the grant does not wait for the tap.
  EXPECT_EQ(MainModel::unlockWeapons.size(), 2u);
  EXPECT_TRUE(Reachable(popup, "panel/result/button-got"));
  EXPECT_FALSE(Shown(popup, "panel/result/button-x2"));
  Tap(popup, "panel/result/button-got");
  EXPECT_TRUE(Reachable(popup, "panel/button-back"));

  MainModel::unlockWeapons.assign(PopupLuckySpin::WEAPON_REWARD.begin(), PopupLuckySpin::WEAPON_REWARD.end());
  EXPECT_EQ(PopupLuckySpin::GetRandomWeapon(), 17);
}

TEST_F(LuckySpin, TheSecondTicketSpinBringsTheMegaWheelWhosePiecesEndIt) {
  // Two tickets fill the counter to 2, and the third pays for the mega spin.
  MainModel::spinQuatity = 3;
  Object& popup = Open(PopupType::LuckySpin);
  EXPECT_EQ(Text(popup, "panel/mega-counter/text"), "0/2");
  for (int spin = 1; spin <= 2; ++spin) {
    SpinWithTicket(popup);
    EXPECT_EQ(MainModel::currentMegaSpin, spin);
    // Where the wheel stops is not fixed. Slot 10, the weapon, is closed with its own button, so
    // the tap has to follow the outcome.
    const std::string got =
        Wheel(popup).RewardName() == "10" ? "panel/result/button-got" : "panel/result/button-nothanks";
    Tap(popup, got);
    RunSeconds(1);
  }
  EXPECT_EQ(MainModel::spinQuatity, 1);
  ASSERT_TRUE(Wheel(popup).IsMega());
  EXPECT_TRUE(Shown(popup, "panel/wheel/spin/mega"));

  SpinWithTicket(popup);
  EXPECT_EQ(MainModel::currentMegaSpin, 2) << "a mega spin does not count";
  ASSERT_TRUE(Shown(popup, "panel/result/icon-puzzle"));
  // The number of pieces can vary too, so the label tells how many to expect in the collection.
  const int pieces = Text(popup, "panel/result/icon-puzzle/text-piece") == "X2" ? 2 : 1;
  Tap(popup, "panel/result/button-nothanks");
  int held = 0;
  for (const auto& [weapon, count] : MainModel::collectionPieceSkin) held += count;
  EXPECT_EQ(held, pieces);
  EXPECT_EQ(MainModel::currentMegaSpin, 0);
  RunSeconds(3);
  EXPECT_FALSE(Wheel(popup).IsMega());
  EXPECT_TRUE(Reachable(popup, "panel/button-back"));

  MainModel::currentMegaSpin = -1;
  MainModel::LoadUserInfo();
  EXPECT_EQ(MainModel::currentMegaSpin, 0);
  EXPECT_EQ(MainModel::spinQuatity, 0);
}

TEST_F(LuckySpin, WithoutATicketOnlyAVideoSpinsAndAVideoClosedEarlyTurnsNothing) {
  MainModel::spinQuatity = 0;
  Object& popup = Open(PopupType::LuckySpin);
  EXPECT_FALSE(Shown(popup, "panel/button-spin"));
  Tap(popup, "panel/button-spin-ads");
  RunSeconds(1);
  DesktopVideos::CloseCard();
  // Longer than the 6.2 s a spin is given elsewhere, so a turn started by mistake would have shown
  // its result by now.
  RunSeconds(7);
  EXPECT_FALSE(Wheel(popup).Spinning());
  EXPECT_FALSE(Shown(popup, "panel/result"));
  EXPECT_EQ(MainModel::currentMegaSpin, 0);
  EXPECT_TRUE(Reachable(popup, "panel/button-back"));

  Tap(popup, "panel/button-spin-ads");
  WatchToTheEnd();
  RunSeconds(6.2f);
  EXPECT_TRUE(Shown(popup, "panel/result"));
  EXPECT_EQ(MainModel::spinQuatity, 0);
  // A video spin takes no ticket but still counts toward the mega wheel.
  EXPECT_EQ(MainModel::currentMegaSpin, 1);
}

TEST_F(LuckySpin, BackClosesThePopupAndAMegaWheelLeftUnspunIsLost) {
  MainModel::spinQuatity = 2;
  // With one spin already counted, a single ticket spin brings the mega wheel.
  MainModel::currentMegaSpin = 1;
  Object& popup = Open(PopupType::LuckySpin);
  SpinWithTicket(popup);
  Tap(popup, Wheel(popup).RewardName() == "10" ? "panel/result/button-got" : "panel/result/button-nothanks");
  RunSeconds(1);
  ASSERT_TRUE(Wheel(popup).IsMega());
  Tap(popup, "panel/button-back");
  RunSeconds(0.5f);
  EXPECT_FALSE(popup.IsActive());
  EXPECT_EQ(MainModel::currentMegaSpin, 0);
}

}  // namespace
