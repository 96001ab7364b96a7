/*
 * Runs the home scene on the packed content and checks its chest countdown, free-spin countdown
 * and key slots through the label texts, sprites and active flags that result. The fixture first
 * puts the static MainModel fields into a known state, a test then writes a start time to the
 * Store or a key count to the model, and Open builds the scene on top of both. After that the
 * tests pass time by running frames and change counts through MainController.
 */
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/remote_config.h"
#include "game/menus/chests/countdown.h"
#include "game/menus/main_scene.h"
#include "home_fixture.h"

namespace {

class HomeTimers : public GameTest {
 protected:
  // MainModel is static and outlives a test, so these values are set again here, ahead of Open.
  HomeTimers() {
    EXPECT_EQ(MountPackedContent(), "");
    Screen::SetSize({1920, 1080});
    MainModel::configLoaded = true;
    MainModel::levelResult.reset();
    MainModel::spinQuatity = 0;
    MainModel::keyQuantity = 0;
    MainModel::dailyRewardTime = Clock::Utc();
    MainScene::m_showDaily = true;
  }
  ~HomeTimers() override {
    MainModel::configLoaded = false;
    Ui::Reset();
    Scene::Clear();
    RunFrames();
  }
  void Open() {
    root = &Make(kHomeScene);
    RunFrames(2);
  }
  std::string Text(std::string_view path) {
    return root->Find("interface/main/" + std::string(path))->Get<Label>()->text;
  }
  bool Shown(std::string_view path) { return root->Find("interface/main/" + std::string(path))->IsActive(); }

  Object* root = nullptr;
};

TEST_F(HomeTimers, TheChestCountsDownFromItsStoredStartAndShowsWhenItIsFull) {
  // With 298.5 of 300 seconds gone, 1.5 remain and the label drops the fraction to show 00:01.
  // Running two more seconds goes past the end.
  Store::SetText("chest-start-time", std::to_string(Countdown::Now() - 298.5));
  Open();
  EXPECT_EQ(Text("chest/text"), "00:01");
  EXPECT_FALSE(Shown("chest/noti"));
  RunSeconds(2);
  EXPECT_EQ(Text("chest/text"), "Chest");
  EXPECT_TRUE(Shown("chest/noti"));

  // A claim starts a new countdown from now with the remote length.
  MainController::ClaimChestReward(1);
  RunFrames(2);
  EXPECT_EQ(Text("chest/text"), "05:00");
  EXPECT_FALSE(Shown("chest/noti"));
  EXPECT_NEAR(Countdown::Stored("chest-start-time", 0), Countdown::Now(), 1);
}

TEST_F(HomeTimers, AFreeSpinComesWhenTheCountdownEndsAndOnlyWhileNoSpinIsLeft) {
  Store::SetText("lucky-spin-start-time", std::to_string(Countdown::Now() - RemoteConfig::timeFreeSpin + 1.5));
  Open();
  EXPECT_EQ(Text("spin/caption"), "00:00:01");
  RunSeconds(2.2f);
  EXPECT_EQ(MainModel::spinQuatity, 1);
  EXPECT_EQ(Text("spin/caption"), "Lucky");
  EXPECT_TRUE(Shown("spin/noti"));
  // Both keys go when the spin is granted, so no old start time is left to grant a second one.
  EXPECT_FALSE(Store::Has("lucky-spin-start-time"));
  EXPECT_FALSE(Store::Has("lucky-spin-countdown-time"));
  RunSeconds(3);
  EXPECT_EQ(MainModel::spinQuatity, 1) << "no countdown runs while a spin is left";

  // The count falls from 1 to 0, which starts a new countdown at its full length; the caption is
  // right at once, with no frame run in between.
  MainController::UpdateSpin(-1);
  EXPECT_EQ(Text("spin/caption"), "12:00:00");
  EXPECT_TRUE(Store::Has("lucky-spin-start-time"));
}

TEST_F(HomeTimers, TheKeySlotsShowTheKeysHeld) {
  MainModel::keyQuantity = 2;
  Open();
  const auto& slots = root->Find("interface/main/keys")->Children();
  ASSERT_EQ(slots.size(), 3u);
  // Two of three keys leave the last slot looking different from the first; the third key makes
  // them alike.
  EXPECT_NE(slots[0]->Get<Image>()->ShownSprite(), slots[2]->Get<Image>()->ShownSprite());
  MainController::UpdateKeyTreasure(1);
  EXPECT_EQ(slots[0]->Get<Image>()->ShownSprite(), slots[2]->Get<Image>()->ShownSprite());
}

}  // namespace
