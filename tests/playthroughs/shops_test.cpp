// The home screen's shops and collections played through taps on one profile, each run a fresh start of the game.

#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "support/harness.h"

namespace {

// Each line is one command, so every piece joined into a script has to end in a newline. The daily
// reward's close button is tapped here before any of the taps on the main panel.
constexpr const char* kHome =
    "set map-level 9\nhome\nwait 2\ntap interface/popups/popup-daily-reward/panel/button-close\nwait 1\n";
// It carries no wait of its own, so the scripts add one before they tap the same button again.
constexpr const char* kCloseCard = "tap video-card/card/close\n";
constexpr const char* kWeapon = "interface/popups/popup-weapon/panel/";
constexpr const char* kTeam = "interface/popups/popup-team/panel/list/";
constexpr const char* kPet = "interface/popups/popup-pet/panel/";
constexpr const char* kShop = "interface/popups/popup-shop/panel/";

// The store is read back as JSON after each run, so a test checks a purchase in the first run's
// store and whether it was kept in the second's.
class ShopsPlaythrough : public KeptProfileTest {
 protected:
  ShopsPlaythrough() : KeptProfileTest("shops") {}

  /// Plays the text and gives the store of its last `state` line.
  nlohmann::json Play(const std::string& text) const { return PlayKept(text)["store"]; }
  static std::string Tap(const std::string& path, double wait = 0.5) {
    // `std::to_string` writes six decimals, so the default wait becomes "wait 0.500000".
    return "tap " + path + "\nwait " + std::to_string(wait) + "\n";
  }
};

TEST_F(ShopsPlaythrough, AHeroIsBoughtAndChosenInTheArmoryAndWornAfterARestart) {
  const std::string skins = std::string(kWeapon) + "tabs/skins/";
  nlohmann::json store =
      Play("set user-coin 1600\n" + std::string(kHome) + Tap("interface/main-panel/right/button-weapon", 1) +
           Tap(std::string(kWeapon) + "toggles/skins", 1) + Tap(skins + "grid/content/item-2") +
           Tap(skins + "buttons/button-buy") + Tap(skins + "buttons/button-select"));
  // 1600 - 100 = 1500 coins go for hero 2, taken once.
  EXPECT_EQ(store["user-coin"], 100);
  // The unlocked list is text and is compared whole, so its order counts too; the chosen skin
  // below is a number.
  EXPECT_EQ(store["unlock-skins"], "1,2");
  store = Play("home\nwait 1\n");
  EXPECT_EQ(store["current-skin"], 2);
}

TEST_F(ShopsPlaythrough, AWeaponIsBuiltFromItsPiecesAnotherBoughtAndTheChoiceKept) {
  const std::string weapons = std::string(kWeapon) + "tabs/weapons/";
  // Weapon 4 starts with 25 pieces and is got with them, while weapon 6 is paid for in coins, so
  // one run covers both ways to unlock.
  nlohmann::json store = Play("set user-coin 2000\nset unlock-weapons \"1,2,3\"\nset collection-piece-skin \"4:25\"\n" +
                              std::string(kHome) + Tap("interface/main-panel/right/button-weapon", 1.5) +
                              Tap(weapons + "grid/content/item-4/button-get", 1) +
                              Tap(weapons + "filters/filter-rifle", 1) + Tap(weapons + "grid/content/item-6") +
                              Tap(weapons + "buttons/button-buy") + Tap(weapons + "buttons/button-select"));
  EXPECT_EQ(store["unlock-weapons"], "1,2,3,4,6");
  // Weapon 6 alone costs coins: 2000 - 800 = 1200.
  EXPECT_EQ(store["user-coin"], 800);
  // 25 - 5 = 20 pieces are used up. The comma closes the number, so "4:50" would not pass, and
  // what follows it is left open.
  EXPECT_TRUE(store["collection-piece-skin"].get<std::string>().starts_with("4:5,")) << store;
  store = Play("home\nwait 1\n");
  EXPECT_EQ(store["current-weapon"], 6);
  EXPECT_EQ(store["unlock-weapons"], "1,2,3,4,6");
}

TEST_F(ShopsPlaythrough, ASquadIsBoughtAndAnotherTriedWhichIsNotKept) {
  // Squad 2 is bought without a tap on a select button. Squad 3 is then tried twice: the first
  // video card is closed after a second, the second is given 7 seconds to run out.
  nlohmann::json store =
      Play("set user-coin 3000\n" + std::string(kHome) + Tap("interface/main-panel/right/button-shop", 1.5) +
           Tap(std::string(kTeam) + "grid/content/item-2") + Tap(std::string(kTeam) + "buttons/button-buy") +
           Tap(std::string(kTeam) + "grid/content/item-3") + Tap(std::string(kTeam) + "buttons/button-try", 1) +
           kCloseCard + "wait 1\n" + Tap(std::string(kTeam) + "buttons/button-try", 7));
  // All 3000 coins go for squad 2, so the trial of squad 3 took none.
  EXPECT_EQ(store["user-coin"], 0);
  EXPECT_EQ(store["unlock-teams"], "1,2");
  store = Play("home\nwait 1\n");
  EXPECT_EQ(store["current-team"], 2) << "the bought squad is the chosen one; a trial is never kept";
}

TEST_F(ShopsPlaythrough, ThePetsCoinsAreClaimedAndANewLookWornForGood) {
  // The clock moves on before the pet's popup opens, so that there are coins to claim. The unlock
  // button is tapped twice, since the first card is closed early and the second left to play.
  nlohmann::json store = Play(std::string(kHome) + "clock 3600\n" + Tap("interface/main-panel/right/button-pet", 1) +
                              Tap(std::string(kPet) + "box/claim", 1) + Tap(std::string(kPet) + "toggles/skin", 1) +
                              Tap(std::string(kPet) + "skins/scroll/Viewport/Content/2") +
                              Tap(std::string(kPet) + "skin-details/button-unlock", 1) + kCloseCard + "wait 1\n" +
                              Tap(std::string(kPet) + "skin-details/button-unlock", 7) +
                              Tap(std::string(kPet) + "skin-details/button-select"));
  // The look is paid for with a video, so the claimed coins are still whole. The same 120 after
  // the restart shows that they are not paid out again.
  EXPECT_EQ(store["user-coin"], 120);
  EXPECT_EQ(store["unlock-pet-skins"], "1,2");
  store = Play("home\nwait 1\n");
  EXPECT_EQ(store["current-pet-skin"], 2);
  EXPECT_EQ(store["user-coin"], 120);
}

TEST_F(ShopsPlaythrough, TheSpecialOfferPaysOnlyForWatchedVideosAndSellsAHeart) {
  // The popup is opened by command here, not by a tap. The coins' card is closed after a second,
  // while the skin's is left 7 seconds to play.
  nlohmann::json store = Play("set user-coin 2000\nhome\nwait 2\npopup Shop\nwait 1\n" +
                              Tap(std::string(kShop) + "coins-card/button", 1) + kCloseCard + "wait 1\n" +
                              Tap(std::string(kShop) + "heart/button") + Tap(std::string(kShop) + "skin/button", 7));
  EXPECT_EQ(store["user-heart"], 4);
  EXPECT_EQ(store["unlock-skins"], "1,7");
  const int coins = store["user-coin"];
  // The heart's price varies, so the bounds come from its two ends: 2000 - 1900 = 100 and 2000 -
  // 1000 = 1000. A payout for the closed video would come on top.
  EXPECT_GE(coins, 100);
  EXPECT_LE(coins, 1000) << "a heart costs 1,000 to 1,900 and the coins' video was closed early";
  store = Play("home\nwait 1\n");
  EXPECT_EQ(store["unlock-skins"], "1,7");
  EXPECT_EQ(store["user-heart"], 4);
}

}  // namespace
