/*
 * Checks the room and its theme editor together: what each slot draws, what the player owns and
 * what is saved. A choice goes through three stages, first previewed in the room, then owned
 * through coins or a whole video, then applied, and only the applied one survives leaving the
 * editor. Ownership and the applied name are kept in the Store under separate keys for each slot,
 * so a test can fill them before Build or build the room again to see what was kept.
 */
#include "../store/shop_fixture.h"
#include "engine/platform/store.h"
#include "game/menus/room/theme_ui.h"

namespace {

/// The room and its editor as the home scene holds them: the room among the scene's objects, the editor on the
/// interface beside the home panel.
class Room : public ShopTest {
 protected:
  // May be called again once the old home is destroyed; it sets both home and ui anew, so no
  // pointer into the old tree is used.
  void Build() {
    home = &Make(R"({"children": {
      "room-theme": {"template": "home-room"},
      "ui": {"Canvas": {}, "Rect": {}, "children": {"main-panel": {"Rect": {}}, "theme": {"template": "theme-editor"}}}}})");
    ui = home->Find("ui");
    RunFrames(2);
  }
  ThemeUI& Theme() { return *ui->Find("theme")->Get<ThemeUI>(); }
  const Sprite* Drawn(const std::string& slot) { return Theme().Drawn(slot); }
  std::string DrawnName(const std::string& slot) {
    const Sprite* sprite = Drawn(slot);
    // An empty slot gives an empty string here; tests that need to know that nothing is drawn
    // compare Drawn with nullptr.
    return sprite ? sprite->name : "";
  }
  void OpenEditor() {
    MainController::EditTheme(true);
    RunSeconds(0.6f);
  }
  // Clicks the button directly and then gives the editor time to react. It requires the button to
  // be active but not interactable, so a disabled button can be pressed to show that nothing
  // happens. A failed ASSERT leaves this helper only, and the calling test goes on.
  void Press(std::string_view path) {
    Object* button = ui->Find(std::string("theme/container/") + std::string(path));
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->IsActive()) << path;
    button->Get<Button>()->Click();
    RunSeconds(0.3f);
  }
  bool Showing(std::string_view path) {
    return ui->Find(std::string("theme/container/") + std::string(path))->IsActive();
  }
  std::string Choice(const std::string& name) { return "detail/scroll/content/" + name; }

  Object* home = nullptr;
  Object* ui = nullptr;
};

TEST_F(Room, AtFirstTheWallAndTheBedShowTheirDefaultsAndTheRestIsEmpty) {
  Build();
  EXPECT_EQ(DrawnName("wall"), "ui/room/Tuong1");
  EXPECT_EQ(DrawnName("bed"), "ui/room/Giuong1");
  for (const char* slot : {"curtains", "deco", "deco-left", "deco-right", "paint"}) EXPECT_EQ(Drawn(slot), nullptr);
  EXPECT_EQ(Theme().Owned("bed"), std::vector<std::string>{"Giuong1"});
  // A slot that may be empty owns one entry from the start, the empty name, whereas the bed starts
  // with its default.
  EXPECT_EQ(Theme().Owned("paint"), std::vector<std::string>{""});
}

TEST_F(Room, BuyingThenApplyingKeepsTheChoiceAndTheOwnedListStartsWithAComma) {
  MainModel::totalCoin = 800;
  Build();
  OpenEditor();
  EXPECT_FALSE(ui->Find("main-panel")->IsActive()) << "the editor takes the home panel's place";
  EXPECT_EQ(Theme().SelectedSlot(), "deco") << "the editor opens on the corner slot";
  Press("menu/slots/paint");
  Press(Choice("Tranh1"));
  EXPECT_EQ(DrawnName("paint"), "ui/room/Tranh1") << "a choice is previewed in the room";
  EXPECT_TRUE(Showing("detail/control/button-get"));
  ASSERT_TRUE(Showing("detail/control/button-buy"));
  EXPECT_FALSE(Showing("detail/control/button-select"));
  Press("detail/control/button-buy");
  EXPECT_EQ(MainModel::totalCoin, 0);
  // The list begins with the empty name that was owned before, so joining it with Tranh1 puts the
  // comma in front.
  EXPECT_EQ(Store::GetText("theme-unlock-paint"), ",Tranh1");
  EXPECT_TRUE(Showing("detail/control/button-select")) << "owning is not applying";
  // The notice marks a slot with something owned but not yet applied, and it goes once the choice
  // is selected.
  EXPECT_TRUE(Showing("menu/slots/paint/notice"));
  Press("detail/control/button-select");
  EXPECT_EQ(Store::GetText("theme-paint"), "Tranh1");
  EXPECT_FALSE(Showing("menu/slots/paint/notice"));

  int handedBack = 0;
  MainController::showMainUIEvent.Subscribe(recorder, [&handedBack] { ++handedBack; });
  Press("exit");
  RunSeconds(0.6f);
  EXPECT_FALSE(ui->Find("theme/container")->IsActive());
  EXPECT_EQ(handedBack, 1) << "the home screen gets its panel back";
  // Building the room afresh shows that the painting and the owned list come from the Store and
  // not from the old objects.
  home->DestroyNow();
  Build();
  EXPECT_EQ(DrawnName("paint"), "ui/room/Tranh1");
  EXPECT_EQ(Theme().Owned("paint"), (std::vector<std::string>{"", "Tranh1"}));
}

TEST_F(Room, LeavingDropsWhatWasNotAppliedAndNothingIsFreeWithoutAWholeVideo) {
  MainModel::totalCoin = 100;
  Build();
  OpenEditor();
  Press("menu/slots/wall");
  Press(Choice("Tuong2"));
  EXPECT_EQ(DrawnName("wall"), "ui/room/Tuong2");
  EXPECT_FALSE(ui->Find("theme/container/detail/control/button-buy")->Get<Button>()->interactable)
      << "1,200 coins are too many";
  // The button is disabled at 100 coins, and a click on it must leave the coins as they are.
  Press("detail/control/button-buy");
  EXPECT_EQ(MainModel::totalCoin, 100);

  Press("detail/control/button-get");
  RunSeconds(1);
  // The video is cut short after a second, so the wall list still holds only its default.
  DesktopVideos::CloseCard();
  WatchToTheEnd();
  EXPECT_EQ(Theme().Owned("wall"), std::vector<std::string>{"Tuong1"});
  // Earlier taps are in the queue already, so the next one is measured against this count, before
  // its video has ended.
  const int counted = QueuedCount("WATCH_AD_GET_THEME");
  Press("detail/control/button-get");
  EXPECT_EQ(QueuedCount("WATCH_AD_GET_THEME"), counted + 1) << "counted at the tap";
  WatchToTheEnd();
  EXPECT_EQ(Theme().Owned("wall"), (std::vector<std::string>{"Tuong1", "Tuong2"}));

  Press("exit");
  RunSeconds(0.6f);
  EXPECT_EQ(DrawnName("wall"), "ui/room/Tuong1") << "owned but never applied";
  // The fallback none comes back because no wall was ever stored; owning Tuong2 alone does not
  // write this key.
  EXPECT_EQ(Store::GetText("theme-wall", "none"), "none");
}

TEST_F(Room, NothingInADecorationSlotIsAppliedAsTheEmptyName) {
  // Both keys are written before Build, so the room starts with Deco3 owned and applied.
  Store::SetText("theme-deco", "Deco3");
  Store::SetText("theme-unlock-deco", ",Deco3");
  Build();
  EXPECT_EQ(DrawnName("deco"), "ui/room/Deco3");
  OpenEditor();
  EXPECT_TRUE(Showing("detail/scroll/content/nothing"));
  Press("detail/scroll/content/nothing");
  EXPECT_EQ(Drawn("deco"), nullptr);
  EXPECT_TRUE(Showing("detail/control/button-select"));
  Press("detail/control/button-select");
  // The key is kept with an empty value, not removed: a removed key would give the fallback none.
  EXPECT_EQ(Store::GetText("theme-deco", "none"), "");
  Press("menu/slots/bed");
  EXPECT_FALSE(Showing("detail/scroll/content/nothing")) << "the bed always shows one";
}

// Every button of the editor clicks as it is pressed, the slot already selected too, which changes nothing.
TEST_F(Room, EverySlotAndChoiceClicksOnceEvenWhenNothingChanges) {
  Build();
  OpenEditor();
  // Resets the count after opening the editor; each check in the loop resets it again, so every
  // press is counted alone.
  Clicks();
  for (const std::string& path :
       std::vector<std::string>{"menu/slots/deco", "menu/slots/paint", "menu/slots/paint", Choice("Tranh1")}) {
    Press(path);
    EXPECT_EQ(Clicks(), 1) << path;
  }
  EXPECT_EQ(Theme().SelectedSlot(), "paint");
  EXPECT_EQ(DrawnName("paint"), "ui/room/Tranh1");
}

TEST(RoomLists, AnOwnedListKeepsItsEmptyNames) {
  // Empty text gives a list of one empty name, not an empty list. That is how a slot with nothing
  // bought still owns the choice of nothing.
  EXPECT_EQ(ThemeUI::Split(""), std::vector<std::string>{""});
  EXPECT_EQ(ThemeUI::Split(",Rem1"), (std::vector<std::string>{"", "Rem1"}));
  EXPECT_EQ(ThemeUI::Split("Tuong1,Tuong3"), (std::vector<std::string>{"Tuong1", "Tuong3"}));
}

}  // namespace
