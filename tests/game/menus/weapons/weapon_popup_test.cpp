/*
 * Tests the weapon tab of the weapon popup and the ray angles of its preview. Weapons form lines
 * in which each one waits for its predecessor, and that order governs both buying for coins and
 * assembling from pieces. Selecting a cell updates the statistics, the preview and the buttons,
 * and the buttons then change the static model. Tests prepare ownership, coins and pieces before
 * opening, because the grid shows that state.
 */
#include "../store/shop_fixture.h"
#include "game/menus/weapons/popup_weapon.h"
#include "game/menus/weapons/tab_store_coin_weapons.h"
#include "game/menus/weapons/weapon_tab_ui.h"

namespace {

constexpr const char* kTab = "panel/tabs/weapons";
constexpr const char* kBuy = "panel/tabs/weapons/buttons/button-buy";
constexpr const char* kTry = "panel/tabs/weapons/buttons/button-try";
constexpr const char* kSelect = "panel/tabs/weapons/buttons/button-select";

bool Owns(int weapon) { return std::ranges::count(MainModel::unlockWeapons, weapon) > 0; }

class WeaponPopup : public ShopTest {
 protected:
  // Forty frames pass so that the grid is complete before cells are looked up, and the clicks made
  // meanwhile are dropped.
  Object& OpenWeapons() {
    Object& popup = Open(PopupType::Weapon);
    RunFrames(40);
    Clicks();
    return popup;
  }
  // Builds a cell's path from the weapon number: Cell(4) gives
  // "panel/tabs/weapons/grid/content/item-4".
  static std::string Cell(int weapon) { return std::string(kTab) + "/grid/content/item-" + std::to_string(weapon); }
  static TabStoreCoinWeapons& Tab(Object& popup) { return *popup.Find(kTab)->Get<TabStoreCoinWeapons>(); }
};

TEST_F(WeaponPopup, AWeaponIsBoughtInItsLinesOrderAndChosenForGood) {
  // This is exactly the price of weapon 2, so buying it leaves 0.
  MainModel::totalCoin = 300;
  Object& popup = OpenWeapons();
  EXPECT_FALSE(Shown(popup, Cell(2) + "/lock")) << "the second pistol follows the first, which is owned";
  EXPECT_TRUE(Shown(popup, Cell(3) + "/lock")) << "the third waits for the second";
  Tap(popup, Cell(3));
  EXPECT_FALSE(Shown(popup, kBuy)) << "out of order: no Buy";
  EXPECT_TRUE(Shown(popup, kTry)) << "but it can be tried";

  Tap(popup, Cell(2));
  EXPECT_EQ(Text(popup, std::string(kBuy) + "/text-price"), "300");
  EXPECT_EQ(Text(popup, std::string(kTab) + "/stats/damage/value"), "140");
  EXPECT_EQ(Text(popup, std::string(kTab) + "/stats/name/value"), "BRASS REVOLVER") << "its own name, not its class";
  EXPECT_EQ(popup.Get<PopupWeapon>()->CurrentWeapon(), 2) << "the preview fires the weapon selected";
  Tap(popup, kBuy);
  EXPECT_TRUE(Owns(2));
  EXPECT_EQ(MainModel::totalCoin, 0);
  // Weapon 3 had no Buy button before. Owning weapon 2 lifts the order rule at once, without
  // reopening the popup, and the button shows even though no coins are left.
  Tap(popup, Cell(3));
  EXPECT_TRUE(Shown(popup, kBuy)) << "the next in the line can be bought now";
  Tap(popup, Cell(2));
  Tap(popup, kSelect);
  EXPECT_EQ(MainModel::currentWeapon(), 2);

  MainModel::SaveAllInfo();
  // Memory is set back to weapon 1 after saving, so the values checked below must come from the
  // load.
  MainModel::m_currentWeapon = 1;
  MainModel::unlockWeapons = {1};
  MainModel::LoadUserInfo();
  EXPECT_EQ(MainModel::currentWeapon(), 2);
  EXPECT_TRUE(Owns(2));
}

TEST_F(WeaponPopup, TheFirstTwoRowsOfGunsShowWholeAboveTheStatistics) {
  Object& popup = OpenWeapons();
  const Bounds grid = popup.Find(std::string(kTab) + "/grid")->Get<Rect>()->WorldBounds();
  const Bounds stats = popup.Find(std::string(kTab) + "/stats")->Get<Rect>()->WorldBounds();
  // World y grows upward, so the strip is below the grid when its top edge is no higher than the
  // grid's bottom edge.
  EXPECT_GE(grid.min.y, stats.max.y) << "the strip lies below the grid";
  // Weapons 1 to 8 fill the first two rows, and each must fit between the grid's lower and upper
  // edge.
  for (int weapon = 1; weapon <= 8; ++weapon) {
    const Bounds cell = popup.Find(Cell(weapon))->Get<Rect>()->WorldBounds();
    EXPECT_GE(cell.min.y, grid.min.y) << "weapon " << weapon << " is cut off at the bottom";
    EXPECT_LE(cell.max.y, grid.max.y) << "weapon " << weapon;
  }
}

TEST_F(WeaponPopup, AssemblingSpendsTheSharedPiecesOfEveryWeapon) {
  // Weapon 4 takes 20 pieces, weapon 9 also 20; the pieces of one count for all.
  MainModel::unlockWeapons = {1, 2, 3, 6, 7, 8};
  // Owning 1 to 3 and 6 to 8 makes weapons 4 and 9 the next in their lines, so both can be
  // assembled with enough pieces. Weapon 5 still waits for 4.
  MainModel::UpdateCollectionPieceSkin(4, 20);
  MainModel::UpdateCollectionPieceSkin(9, 25);
  Object& popup = OpenWeapons();
  // The colour tag is part of the text: the count is green when it reaches the cost and red when
  // it falls short.
  EXPECT_EQ(Text(popup, Cell(4) + "/pieces/text"), "<color=#7ee04a>20</color>/20");
  ASSERT_TRUE(Shown(popup, Cell(4) + "/button-get"));
  EXPECT_TRUE(Shown(popup, Cell(9) + "/button-get"));
  EXPECT_FALSE(Shown(popup, Cell(5) + "/button-get")) << "not next in its line: it cannot be assembled yet";
  EXPECT_FALSE(Shown(popup, Cell(1) + "/pieces")) << "an owned weapon shows no pieces";

  Tap(popup, Cell(4) + "/button-get");
  EXPECT_EQ(Clicks(), 0) << "assembling makes no click of its own";
  EXPECT_TRUE(Owns(4));
  // The cost of 20 comes off both counts: 20 - 20 leaves 0 for weapon 4, and 25 - 20 leaves 5 for
  // weapon 9. Weapon 9 was ready before and no longer is.
  EXPECT_EQ(MainModel::GetCollectionPieceSkin(4), 0);
  EXPECT_EQ(MainModel::GetCollectionPieceSkin(9), 5);
  RunSeconds(0.5f);
  EXPECT_FALSE(Shown(popup, Cell(4) + "/button-get"));
  EXPECT_EQ(Text(popup, Cell(9) + "/pieces/text"), "<color=#ff6b57>5</color>/20") << "the others count again";
  EXPECT_FALSE(Shown(popup, Cell(9) + "/button-get"));

  // Assembling what is no longer ready does nothing.
  Tab(popup).GetWeaponOnclick(popup.Find(Cell(9))->Get<StoreCoinWeaponItem>());
  EXPECT_FALSE(Owns(9));
}

TEST_F(WeaponPopup, FiltersListTheirClassAndReopeningShowsEverythingWithAllLit) {
  Object& popup = OpenWeapons();
  EXPECT_EQ(Tab(popup).Cells().size(), 30u);
  Tap(popup, std::string(kTab) + "/filters/filter-laser");
  RunFrames(10);
  std::vector<int> listed;
  // In these cells config.skin holds the weapon number.
  for (const auto* cell : Tab(popup).Cells()) listed.push_back(cell->config.skin);
  EXPECT_EQ(listed, (std::vector<int>{16, 17, 18, 19, 20}));
  EXPECT_FALSE(popup.Find(std::string(kTab) + "/filters/filter-all")->Get<WeaponTabUI>()->Lit());

  Tap(popup, "panel/button-close");
  RunSeconds(0.5f);
  // Tab and Find go through the earlier popup reference, so this also relies on the same object
  // being shown again. The laser filter must not survive the closing.
  Open(PopupType::Weapon);
  RunFrames(40);
  EXPECT_EQ(Tab(popup).Cells().size(), 30u);
  EXPECT_TRUE(popup.Find(std::string(kTab) + "/filters/filter-all")->Get<WeaponTabUI>()->Lit());
  EXPECT_FALSE(popup.Find(std::string(kTab) + "/filters/filter-laser")->Get<WeaponTabUI>()->Lit());
}

TEST_F(WeaponPopup, ATrialOrTheCoinVideoPaysOnlyForAWholeVideo) {
  for (const auto& [outcome, closed, paid] : {std::tuple{DesktopVideos::Outcome::Unavailable, false, false},
                                              std::tuple{DesktopVideos::Outcome::Plays, true, false},
                                              std::tuple{DesktopVideos::Outcome::Plays, false, true}}) {
    // Coins and trial are reset in each round, so a payout can be compared as a total and a trial
    // cannot carry over into the next round.
    MainModel::totalCoin = 0;
    MainModel::m_tryWeapon = -1;
    DesktopVideos::Behave(outcome);
    Object& popup = OpenWeapons();
    const std::string figure = Text(popup, "panel/tabs/weapons/buttons/button-ads/text-coin-ads");
    ASSERT_TRUE(figure.starts_with('+')) << "a figure that pays, not a price: " << figure;
    Tap(popup, "panel/tabs/weapons/buttons/button-ads");
    if (closed) {
      RunSeconds(1);
      DesktopVideos::CloseCard();
    }
    WatchToTheEnd();
    // Without a whole video the total stays 0, which reads "+0". With one it must match the figure
    // on the button.
    EXPECT_EQ("+" + std::to_string(MainModel::totalCoin), paid ? figure : "+0")
        << "a whole video pays what its button shows";
    // The same outcome is played a second time for the trial, so each round covers two separate
    // rewards.
    Tap(popup, Cell(6));
    Tap(popup, kTry);
    if (closed) {
      RunSeconds(1);
      DesktopVideos::CloseCard();
    }
    WatchToTheEnd();
    EXPECT_EQ(MainModel::currentWeapon(), paid ? 6 : 1);
    EXPECT_FALSE(Owns(6));
    Tap(popup, "panel/button-close");
    RunSeconds(0.5f);
  }
}

// Angles run from plus half to minus half in equal steps of angle / (rays - 1): three rays over 30
// degrees step by 15 and give 15, 0 and -15. Two rays take only the two ends. A single ray has no
// step, and goes straight ahead at 0.
TEST(WeaponFan, RaysSpreadFromHalfTheAngleUpDownToHalfTheAngleDown) {
  EXPECT_EQ(PopupWeapon::FanAngles(1, 30), std::vector<float>{0});
  EXPECT_EQ(PopupWeapon::FanAngles(3, 30), (std::vector<float>{15, 0, -15}));
  EXPECT_EQ(PopupWeapon::FanAngles(2, 20), (std::vector<float>{10, -10}));
}

}  // namespace
