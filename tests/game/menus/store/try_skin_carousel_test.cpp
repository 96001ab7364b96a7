/*
 * Tests the carousel that lets the player step through skins and try them on. UpdateSkins builds
 * one ordered list around the skin worn, the arrow handlers move an index through it with
 * wrapping, and each step shows the panel for that kind of skin and sends the skin to
 * trySkinUIEvent. Tests change the model first and then call UpdateSkins, since the list built in
 * the constructor's frames reflects the older state.
 */
#include "game/menus/store/change_skin_ui.h"
#include "shop_fixture.h"

namespace {

class Carousel : public ShopTest {
 protected:
  // The base constructor has already run, so recorder exists and the model holds its starting
  // values before the carousel is made.
  Carousel() {
    carousel = &Make(R"({"Canvas": {}, "Rect": {}, "children": {"ui": {"template": "try-skin-ui", "active": true}}})");
    MainController::trySkinUIEvent.Subscribe(recorder, [this](int skin) { dressed.push_back(skin); });
    RunFrames(2);
  }
  ChangeSkinUI& Ui() { return *carousel->Find("ui")->Get<ChangeSkinUI>(); }
  // An entry without a kind is the empty place for a skin found in no list, and is written as 0.
  std::vector<int> Order() {
    std::vector<int> skins;
    for (const CarouselEntry& entry : Ui().Skins()) skins.push_back(entry.kind ? entry.offer.skin : 0);
    return skins;
  }
  bool Shows(std::string_view path) {
    return carousel->Find(std::string("ui/panels/") + std::string(path))->IsActive();
  }

  Object* carousel = nullptr;
  std::vector<int> dressed;
};

TEST_F(Carousel, TheSkinsStillToBeHadLieLeftOfTheOneWornAndTheOwnedOnesRight) {
  MainModel::unlockSkins = {1, 4};
  MainModel::m_currentSkin = 4;
  Ui().UpdateSkins();
  // Skins not owned come first, as premium 7, coin skins 2, 3, 5 and 6, and rescued 8. Then comes
  // the worn skin 4 at index 6, followed by the owned skin 1.
  EXPECT_EQ(Order(), (std::vector<int>{7, 2, 3, 5, 6, 8, 4, 1}));
  EXPECT_EQ(Ui().Index(), 6);

  Ui().RightOnclick();
  EXPECT_EQ(dressed, std::vector<int>{1});
  EXPECT_TRUE(Shows("coin"));
  EXPECT_TRUE(Shows("coin/button-select"));
  Ui().RightOnclick();
  EXPECT_EQ(Ui().Index(), 0) << "past the last comes the first";
  EXPECT_TRUE(Shows("premium"));
  EXPECT_TRUE(Shows("premium/button-select")) << "a premium skin can always be worn";
  Ui().LeftOnclick();
  EXPECT_EQ(Ui().Index(), 7);
}

TEST_F(Carousel, ASkinWornInNoListLeavesAnEmptyPlaceThatShowsNothing) {
  MainModel::m_currentSkin = 99;
  Ui().UpdateSkins();
  EXPECT_EQ(Order(), (std::vector<int>{7, 2, 3, 4, 5, 6, 8, 0, 1}));
  EXPECT_EQ(Ui().Index(), 0);
  // Six steps from index 0 lead to index 6, skin 8. The record is then cleared, so the seventh
  // step, onto the empty place at index 7, is judged alone.
  for (int i = 0; i < 6; ++i) Ui().RightOnclick();
  dressed.clear();
  Ui().RightOnclick();
  EXPECT_FALSE(Shows("premium"));
  EXPECT_FALSE(Shows("coin"));
  EXPECT_FALSE(Shows("rescue"));
  EXPECT_TRUE(dressed.empty());
}

TEST_F(Carousel, ATriedSkinIsWornAtOnceAndItsPanelOffersNoButton) {
  Ui().UpdateSkins();
  Ui().LeftOnclick();  // the last skin still to be had: the rescued one
  ASSERT_TRUE(Shows("rescue"));
  EXPECT_TRUE(Shows("rescue/button-try"));
  EXPECT_FALSE(Shows("rescue/button-get-free")) << "the carousel never offers it";
  carousel->Find("ui/panels/rescue")->Get<TrySkinPanel>()->OnclickTry();
  WatchToTheEnd();
  EXPECT_EQ(MainModel::currentSkin(), 8);
  EXPECT_FALSE(Shows("rescue/button-try"));
  EXPECT_FALSE(Shows("rescue/button-select"));
  EXPECT_EQ(Ui().Skins()[static_cast<std::size_t>(Ui().Index())].offer.skin, 8) << "the list is built round it";
}

}  // namespace
