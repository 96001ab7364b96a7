/*
 * Checks the order in which PopupManager shows popups asked for through MainController, and when
 * it hands the screen back to the main panel. One popup is up at a time and later requests wait in
 * order, except WatchAds, which opens over the current one. A closing popup counts as open until
 * its panel has shrunk, and then the next request gets its turn. When nothing is left,
 * showMainUIEvent is raised, which the fixture counts in mainShown. A last test covers the tap
 * gesture that opens the level picker.
 */
#include "game/menus/popup_manager.h"

#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_input.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"

namespace {
using testing::ElementsAre;

/// A manager holding five popups, each with the panel that it scales; the pet popup is missing.
constexpr const char* kManager = R"({
  "PopupManager": {"m_dailyReward": "daily", "m_treasure": "treasure", "m_unlockNewMode": "mode",
                   "m_watchAds": "ads", "m_store": "store"},
  "children": {
    "daily": {"active": false, "children": {"panel": {}}},
    "treasure": {"active": false, "children": {"panel": {}}},
    "mode": {"active": false, "children": {"panel": {}}},
    "ads": {"active": false, "children": {"panel": {}}},
    "store": {"active": false, "children": {"panel": {}}}
  }
})";

class PopupManagerTest : public GameTest {
 protected:
  void SetUp() override {
    // The manager has to exist first, since the subscription on the next line is made in its name.
    manager = Make(kManager).Get<PopupManager>();
    MainController::showMainUIEvent.Subscribe(manager, [this] { ++mainShown; });
    RunFrames();
  }
  void TearDown() override {
    Scene::Clear();
    RunFrames();
  }

  bool Shown(const char* name) { return manager->object().Find(name)->IsActive(); }
  float PanelScale(const char* name) { return manager->object().Find(std::string(name) + "/panel")->LocalScale().x; }
  // Keeps the order of Opened, so a popup that came up over another is listed after it.
  std::vector<std::string> Open() {
    std::vector<std::string> names;
    for (const auto& popup : manager->Opened()) names.push_back(popup->Name());
    return names;
  }

  PopupManager* manager = nullptr;
  int mainShown = 0;
};

TEST_F(PopupManagerTest, ArrivalPopupsShowOneByOneAndTheMainPanelReturnsAfterTheLast) {
  MainController::OpenPopup(PopupType::UnlockNewMode);
  MainController::OpenPopup(PopupType::Treasure);
  MainController::OpenPopup(PopupType::DailyReward);
  EXPECT_THAT(Open(), ElementsAre("mode"));
  EXPECT_FALSE(Shown("treasure"));

  MainController::ClosePopup(PopupType::UnlockNewMode);
  RunSeconds(0.1f);
  EXPECT_THAT(Open(), ElementsAre("mode")) << "still recorded open while its panel shrinks";
  // Asked for while the mode popup is still shrinking, the store joins the end of the queue.
  // Treasure and the daily reward go first, and the store comes up after both.
  MainController::OpenPopup(PopupType::Store);
  RunSeconds(0.3f);
  EXPECT_THAT(Open(), ElementsAre("treasure"));
  EXPECT_FALSE(Shown("mode"));

  for (const PopupType type : {PopupType::Treasure, PopupType::DailyReward}) {
    MainController::ClosePopup(type);
    RunSeconds(0.3f);
    // Popups are still waiting after each of these closes, so the main panel must not return
    // between them.
    EXPECT_EQ(mainShown, 0);
  }
  EXPECT_THAT(Open(), ElementsAre("store")) << "a request made while one was closing waited its turn";
  MainController::ClosePopup(PopupType::Store);
  RunSeconds(0.3f);
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(mainShown, 1);
}

TEST_F(PopupManagerTest, PanelsOpenToTheirSizeAtOnceOrWithAnAnimation) {
  struct Case {
    PopupType type;
    const char* name;
    float size;
    // True when the panel has its full size as soon as it is opened; false when it grows from
    // zero.
    bool atOnce;
  };
  for (const Case& c :
       {Case{PopupType::DailyReward, "daily", 0.8f, true}, Case{PopupType::UnlockNewMode, "mode", 1, true},
        Case{PopupType::Store, "store", 0.8f, false}}) {
    MainController::OpenPopup(c.type);
    EXPECT_FLOAT_EQ(PanelScale(c.name), c.atOnce ? c.size : 0) << c.name;
    RunSeconds(0.3f);
    EXPECT_NEAR(PanelScale(c.name), c.size, 1e-3) << c.name;
    MainController::ClosePopup(c.type);
    // The popup must be gone before the next case, or that case's request would be queued and its
    // panel would not open.
    RunSeconds(0.3f);
    EXPECT_FALSE(Shown(c.name));
  }
}

TEST_F(PopupManagerTest, WatchAdsOpensOverAnotherAndClosesWithoutTouchingTheQueue) {
  MainController::OpenPopup(PopupType::Store);
  MainController::OpenPopup(PopupType::Treasure);
  MainController::OpenPopup(PopupType::WatchAds);
  // Treasure was asked for before the ads popup and still waits: WatchAds passes the queue instead
  // of joining it.
  EXPECT_THAT(Open(), ElementsAre("store", "ads"));
  MainController::ClosePopup(PopupType::WatchAds);
  RunSeconds(0.3f);
  // The store is still up, so closing the ads popup neither starts treasure nor brings back the
  // main panel.
  EXPECT_THAT(Open(), ElementsAre("store"));
  EXPECT_FALSE(Shown("treasure"));
  EXPECT_EQ(mainShown, 0);
}

TEST_F(PopupManagerTest, WatchAdsLeftAloneWhenWhatItCameOverClosesFirstClosesLikeAnyOther) {
  MainController::OpenPopup(PopupType::Store);
  MainController::OpenPopup(PopupType::Treasure);
  MainController::OpenPopup(PopupType::WatchAds);
  MainController::ClosePopup(PopupType::Store);
  RunSeconds(0.3f);
  // With the store gone the ads popup is the only one open, and it holds the queue back. Its own
  // close then does what the store's could not and lets treasure in.
  EXPECT_THAT(Open(), ElementsAre("ads"));
  EXPECT_FALSE(Shown("treasure")) << "the coin video is still up";
  MainController::ClosePopup(PopupType::WatchAds);
  RunSeconds(0.3f);
  EXPECT_THAT(Open(), ElementsAre("treasure"));
  MainController::ClosePopup(PopupType::Treasure);
  RunSeconds(0.3f);
  EXPECT_EQ(mainShown, 1);
}

TEST_F(PopupManagerTest, ClosingAPopupThatWasNeverOpenStillBringsBackTheMainPanel) {
  // A close with nothing open and nothing queued ends in the same state as the last close of a
  // queue, so the event is raised once here too.
  MainController::ClosePopup(PopupType::Treasure);
  RunSeconds(0.3f);
  EXPECT_EQ(mainShown, 1);
}

TEST_F(PopupManagerTest, MissingPopupsAreSkippedWithAWarning) {
  // Made before the first request so that the warning is captured.
  CapturedLog log;
  MainController::OpenPopup(PopupType::Pet);
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(mainShown, 1) << "nothing came up, so the home panel must come back";
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_THAT(log.lines[0], testing::HasSubstr("popup-pet"));

  MainController::OpenPopup(PopupType::Store);
  // Pet sits in the queue between the store and treasure. Its turn must not stall the queue, so
  // treasure follows the store directly, and the second miss adds no line to the log.
  MainController::OpenPopup(PopupType::Pet);
  MainController::OpenPopup(PopupType::Treasure);
  MainController::ClosePopup(PopupType::Store);
  RunSeconds(0.3f);
  EXPECT_THAT(Open(), ElementsAre("treasure")) << "the missing popup's turn passed to the next";
  EXPECT_EQ(log.lines.size(), 1u) << "warned once";
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(PopupManagerTest, TemplateNamesFollowTheType) {
  // The words of the type's name are put in lower case, joined with hyphens and prefixed with
  // popup-; a single word such as Pet gets just the prefix.
  EXPECT_EQ(PopupManager::TemplateName(PopupType::DailyReward), "popup-daily-reward");
  EXPECT_EQ(PopupManager::TemplateName(PopupType::SelectLevelChallenge), "popup-select-level-challenge");
  EXPECT_EQ(PopupManager::TemplateName(PopupType::Pet), "popup-pet");
}

class PopupCheatGesture : public GameTest {};

TEST_F(PopupCheatGesture, ThreeTapsInTurnEachWithinASecondOpenTheLevelPickerWhichTakesOnlyALevel) {
  Object& root = Make(R"({
    "PopupManager": {"m_cheat": "cheat"},
    "children": {"cheat": {"active": false, "PopupCheat": {"m_input": "input"},
                           "children": {"input": {"Rect": {}, "TextInput": {}}}}}
  })");
  auto& manager = *root.Get<PopupManager>();
  Object& cheat = *root.Find("cheat");
  // The turn is left, center, right. Without a left tap first, the other two do nothing.
  manager.CheatCenterOnclick();  // out of turn
  manager.CheatRightOnclick();
  EXPECT_FALSE(cheat.IsActiveSelf());
  manager.CheatLeftOnclick();
  // 1.1 seconds is over the limit between taps, so the left tap no longer counts and center and
  // right are out of turn again.
  RunSeconds(1.1f);  // the gesture lapses
  manager.CheatCenterOnclick();
  manager.CheatRightOnclick();
  EXPECT_FALSE(cheat.IsActiveSelf());
  manager.CheatLeftOnclick();
  // Half a second before each following tap stays within the limit, so this round completes and
  // opens the picker.
  RunSeconds(0.5f);
  manager.CheatCenterOnclick();
  RunSeconds(0.5f);
  manager.CheatRightOnclick();
  ASSERT_TRUE(cheat.IsActiveSelf());

  Store::SetInt("map-level", 7);
  auto& picker = *cheat.Get<PopupCheat>();
  // Empty text, letters, digits with a letter after them and a negative number are all refused:
  // the stored 7 stays and the picker remains open.
  for (const char* typed : {"", "abc", "12x", "-3"}) {
    cheat.Find("input")->Get<TextInput>()->SetText(typed);
    picker.OkOnclick();
    EXPECT_EQ(Store::GetInt("map-level", 0), 7) << '"' << typed << '"';
    EXPECT_TRUE(cheat.IsActiveSelf()) << '"' << typed << '"';
  }
  cheat.Find("input")->Get<TextInput>()->SetText("25");
  picker.OkOnclick();
  // The Store counts levels from zero and GetMapLevel from one, so a typed 25 is stored as 24 and
  // read back as 25.
  EXPECT_EQ(Store::GetInt("map-level", 0), 24);
  EXPECT_EQ(MainModel::GetMapLevel(), 25);
  Scene::Clear();
  RunFrames();
}

}  // namespace
