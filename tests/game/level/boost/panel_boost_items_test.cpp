/*
 * Tests the panel that offers a damage and a health boost before a fight. Offers arrive as game
 * events, one per boost, and show or hide the matching row. Taking a boost, with coins or by
 * watching a video, sends out an item event, and the panel closes once no offer is open or when
 * the player closes it, which starts the fight. The fixture builds the panel and records both
 * outcomes, while the coins live in the static MainModel, so each test sets its own amount.
 */
#include "game/level/boost/panel_boost_items.h"

#include <string>

#include "../level_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/tracking_manager.h"
#include "game/online/ads_manager.h"

namespace {

using testing::Contains;

/// The boost panel with its two rows, wired as the level screen wires it.
class BoostPanel : public LevelTest {
 protected:
  BoostPanel() {
    // This text goes in as a format argument, so its braces stay single, while those of the outer
    // text are doubled.
    constexpr const char* kRow = R"({"Rect": {}, "children": {
        "title": {"Rect": {}, "Label": {}},
        "button-buy": {"Rect": {}, "Button": {}, "children": {"text": {"Rect": {}, "Label": {}}}},
        "button-get": {"Rect": {}, "Button": {}}}})";
    Object& made =
        Make(fmt::format(R"({{"Rect": {{}}, "PanelBoostItems": {{"m_itemDamage": "damage", "m_itemHealth": "health"}},
        "children": {{"damage": {}, "health": {}}}}})",
                         kRow, kRow));
    panel = made.Get<PanelBoostItems>();
    panel->Init();
    GameController::boostItemEvent.Subscribe(recorder, [this] { ++fights; });
    GameController::useBoostItemEvent.Subscribe(
        recorder, [this](const std::any& item) { taken.push_back(std::string(BoostItems::KindOf(item))); });
  }
  // Runs before the base fixture's destructor, while the panel still exists.
  ~BoostPanel() override { panel->Clear(); }

  // Each item holds the price, the multiplier and whether it is offered: {300, 2, true} shows "X2
  // DAMAGE" for 300, and a false last field hides the row.
  void Offer(BoostDamageItem damage, BoostHealthItem health) {
    GameController::ActiveBoostItem(damage);
    GameController::ActiveBoostItem(health);
  }
  Object& Row(std::string_view row) { return *panel->object().Find(row); }
  bool Buyable(std::string_view row) { return Row(row).Find("button-buy")->Get<Button>()->interactable; }
  bool ButtonsShown(std::string_view row) { return Row(row).Find("button-buy")->IsActiveSelf(); }

  PanelBoostItems* panel = nullptr;
  int fights = 0;
  std::vector<std::string> taken;
};

TEST_F(BoostPanel, OneOfferBoughtTakesItsPriceAndClosesHalfASecondLater) {
  MainModel::totalCoin = 1000;
  Offer({300, 2, true}, {500, 2, false});
  EXPECT_TRUE(Row("damage").IsActiveSelf());
  EXPECT_FALSE(Row("health").IsActiveSelf());
  EXPECT_EQ(Row("damage").Find("title")->Get<Label>()->text, "X2 DAMAGE");
  EXPECT_EQ(Row("damage").Find("button-buy/text")->Get<Label>()->text, "300");
  EXPECT_TRUE(Buyable("damage"));
  panel->BuyItemDamageOnclick();
  EXPECT_EQ(MainModel::totalCoin, 700);
  EXPECT_EQ(taken, std::vector<std::string>{"BoostDamageItem"});
  EXPECT_FALSE(ButtonsShown("damage"));
  EXPECT_TRUE(Row("damage").IsActiveSelf()) << "the row stays, its buttons go";
  // Checks at 0.4 and 0.6 s bracket the half second between the purchase and the start of the
  // fight.
  RunSeconds(0.4f);
  EXPECT_EQ(fights, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(fights, 1);
  EXPECT_FALSE(panel->object().IsActiveSelf());
}

TEST_F(BoostPanel, WhatIsLeftAfterOneBoostDecidesWhetherTheOtherCanBeBought) {
  struct Case {
    int coins;
    bool damageFirst;
    int left;
    bool otherBuyable;
  };
  // After the first purchase 800 - 300 leaves 500, exactly the health price, and 800 - 500 leaves
  // 300, exactly the damage price: equal is enough. 700 - 500 leaves 200, too little for 300.
  const Case cases[] = {{800, true, 500, true}, {800, false, 300, true}, {700, false, 200, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} coins, {} first", c.coins, c.damageFirst ? "damage" : "health"));
    MainModel::totalCoin = c.coins;
    Offer({300, 2, true}, {500, 3, true});
    EXPECT_EQ(Row("health").Find("title")->Get<Label>()->text, "X3 HEALTH");
    c.damageFirst ? panel->BuyItemDamageOnclick() : panel->BuyItemHealthOnclick();
    EXPECT_EQ(MainModel::totalCoin, c.left);
    EXPECT_EQ(Buyable(c.damageFirst ? "health" : "damage"), c.otherBuyable);
    EXPECT_TRUE(panel->object().IsActiveSelf()) << "one offer is still open";
    // An open offer holds back the automatic close even if the player cannot afford it, so the
    // fight waits for CloseOnclick, which starts it at once.
    RunSeconds(1);
    EXPECT_EQ(fights, 0);
    panel->CloseOnclick();
    EXPECT_EQ(fights, 1);
    fights = 0;
    // Closing hid the panel, so it is shown again for the next case.
    panel->object().SetActive(true);
  }
}

TEST_F(BoostPanel, ClosingWithoutABoostStartsTheFightOnceAndAPressWithoutCoinsTakesNothing) {
  MainModel::totalCoin = 100;
  Offer({300, 2, true}, {500, 2, true});
  EXPECT_FALSE(Buyable("damage"));
  // Called directly, past the disabled button: the handler must check the coins itself.
  panel->BuyItemDamageOnclick();
  EXPECT_EQ(MainModel::totalCoin, 100);
  EXPECT_TRUE(taken.empty());
  panel->CloseOnclick();
  // Leaves time for a delayed close, which would start the fight a second time.
  RunSeconds(1);
  EXPECT_EQ(fights, 1);
  EXPECT_FALSE(panel->object().IsActiveSelf());
}

TEST_F(BoostPanel, AWatchedVideoGivesTheHealthBoostForNothing) {
  auto* ads = &*Make(R"({"AdsManager": {}})").Require<AdsManager>();
  SystemController::InitAds();
  // The video can only be asked for once the ads manager is ready.
  ASSERT_TRUE(RunUntil([&] { return ads->IsReady(); }));
  MainModel::totalCoin = 0;
  Offer({300, 2, false}, {500, 2, true});
  panel->GetItemHealthOnclick();
  // The boost comes with the video's reward, not with the press, hence the wait of up to ten
  // seconds.
  ASSERT_TRUE(RunUntil([&] { return !taken.empty(); }, 10));
  EXPECT_EQ(taken, std::vector<std::string>{"BoostHealthItem"});
  // With no coins at all the boost, priced at 500, is still given, and the balance does not drop
  // below 0.
  EXPECT_EQ(MainModel::totalCoin, 0);
  EXPECT_THAT(TrackingManager::QueuedNames(), Contains("WATCH_AD_INGAME_BOOSTER_BOSS_HP"));
}

}  // namespace
