/*
 * Tests the special shop, which offers a skin and coins for a video and a heart for coins. Its
 * amounts are drawn at random, so the popup tests read them from the component and work out the
 * expected totals from them. Coins won from one card can make another affordable, and items taken
 * for a video stay taken when the popup is shown again.
 */
#include <set>

#include "engine/core/random.h"
#include "game/core/game_utils.h"
#include "game/menus/store/popup_shop_special.h"
#include "shop_fixture.h"

namespace {

constexpr const char* kSkin = "panel/skin/button";
constexpr const char* kCoins = "panel/coins-card/button";
constexpr const char* kHeart = "panel/heart/button";

class SpecialShop : public ShopTest {};

// Comparing whole sets catches both a value outside the range and one that never comes up. Each
// seed gives one coin draw and then one price draw, and 400 seeds are enough to reach all 15
// amounts and all 10 prices.
TEST(SpecialShopDraws, CoinsAndHeartPricesAreWholeHundredsInTheirRanges) {
  std::set<int> coins;
  std::set<int> prices;
  for (int seed = 0; seed < 400; ++seed) {
    Random::Seed(seed);
    coins.insert(PopupShopSpecial::GetRandomCoin());
    prices.insert(PopupShopSpecial::GetRandomPriceHeart());
  }
  EXPECT_EQ(coins,
            (std::set<int>{500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900}));
  EXPECT_EQ(prices, (std::set<int>{1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900}));
}

TEST_F(SpecialShop, EachVideoItemPaysOnceAndTheHeartIsSoldForExactlyItsPrice) {
  Object& popup = Open(PopupType::Shop);
  auto& shop = *popup.Get<PopupShopSpecial>();
  EXPECT_EQ(shop.Skin(), 7) << "the only premium skin not owned";
  EXPECT_EQ(Text(popup, "panel/coins-card/amount"), "+" + std::to_string(shop.Coin()));
  EXPECT_FALSE(Live(popup, kHeart)) << "no coins yet";
  const int hearts = MainModel::totalHeart;

  Tap(popup, kCoins);
  RunSeconds(1);
  DesktopVideos::CloseCard();
  WatchToTheEnd();
  EXPECT_EQ(MainModel::totalCoin, 0) << "a video closed early pays nothing";
  EXPECT_TRUE(Live(popup, kCoins));

  // Gives just enough for the heart to become affordable through the coin card. With a price of
  // 1700 and a card of 600 the start is 1100, the video brings it to 1700 and buying leaves 0. If
  // the card alone covers the price, the start is 0 and some coins are left.
  const int start = std::max(0, shop.HeartPrice() - shop.Coin());
  MainModel::totalCoin = start;
  MainController::UpdateCoin(0);
  EXPECT_FALSE(Live(popup, kHeart));
  Tap(popup, kCoins);
  WatchToTheEnd();
  EXPECT_EQ(MainModel::totalCoin, start + shop.Coin());
  EXPECT_FALSE(Live(popup, kCoins)) << "taken once";
  ASSERT_TRUE(Live(popup, kHeart)) << "the coins just won buy the heart";
  const int left = start + shop.Coin() - shop.HeartPrice();
  Tap(popup, kHeart);
  EXPECT_EQ(MainModel::totalCoin, left);
  EXPECT_EQ(MainModel::totalHeart, hearts + 1);
  EXPECT_EQ(Live(popup, kHeart), left >= shop.HeartPrice());
  EXPECT_EQ(Text(popup, "panel/coins/text"), GameUtils::CoinToString(left));

  Tap(popup, kSkin);
  WatchToTheEnd();
  // The exact count of one also catches a skin added twice.
  EXPECT_EQ(std::ranges::count(MainModel::unlockSkins, 7), 1);
  EXPECT_FALSE(Live(popup, kSkin));

  // Shown again: new draws, but what was taken stays taken.
  Tap(popup, "panel/button-close");
  RunSeconds(0.5f);
  // The references taken at the first opening are used again below, so the test relies on the same
  // popup object being shown.
  Open(PopupType::Shop);
  EXPECT_FALSE(Live(popup, kSkin));
  EXPECT_FALSE(Live(popup, kCoins));
  EXPECT_EQ(shop.Skin(), 7) << "with every premium skin owned, the first is offered";
}

TEST_F(SpecialShop, WithoutAVideoNothingIsGrantedAndTheOfferStays) {
  DesktopVideos::Behave(DesktopVideos::Outcome::Unavailable);
  Object& popup = Open(PopupType::Shop);
  Tap(popup, kSkin);
  Tap(popup, kCoins);
  WatchToTheEnd();
  EXPECT_EQ(MainModel::totalCoin, 0);
  EXPECT_EQ(MainModel::unlockSkins, std::vector<int>{1});
  EXPECT_TRUE(Live(popup, kSkin));
  EXPECT_TRUE(Live(popup, kCoins));
  Tap(popup, "panel/button-close");
  RunSeconds(0.5f);
  EXPECT_FALSE(popup.IsActive());
}

}  // namespace
