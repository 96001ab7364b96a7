/*
 * Drives the revive offer, the pause panel, the key icon and the red edge as a player meets them,
 * through taps, button handlers and hub events. The revive tests build a bare panel from JSON,
 * while the others instantiate the packed "mode-normal" screen, for which the packed content has
 * to be mounted first. Panels hold the game by setting the time scale to 0, so most tests check
 * that value together with the quits recorded by the fixture. Videos come from DesktopVideos:
 * waiting past its kSeconds counts as watched, and CloseCard ends one early.
 */
#include "../core/game_fixture.h"
#include "engine/assets/assets.h"
#include "engine/scene/templates.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "game/core/config_assets.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"
#include "game/level/panel_pause.h"
#include "game/level/panel_rivive.h"
#include "game/online/ads_manager.h"
#include "level_fixture.h"
#include "services/desktop_videos.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Revive : public LevelTest {
 protected:
  Revive() {
    ads = &*Make(R"({"AdsManager": {}})").Require<AdsManager>();
    SystemController::InitAds();
    // Ads take some frames to get ready after InitAds, and the tests that ask for a video need
    // them to be.
    EXPECT_TRUE(RunUntil([this] { return ads->IsReady(); }));
    Make(WithScreenParts(R"({"GamePlayScene": {}})"));
    RunFrames(1);
    panel = &*Make(R"({"Rect": {}, "PanelRivive": {"m_textTime": "time"},
                       "children": {"time": {"Rect": {}, "Label": {}}}})")
                  .Require<PanelRivive>();
    // A revive is recognised by the camera being sent to a point, so `revived` stays 0 when the
    // offer is refused or runs out.
    GameController::updateRevivalCameraEvent.Subscribe(recorder, [this](Vec2) { ++revived; });
    MainModel::savePoint = Vec2{3, 1};
  }
  std::string Shown() { return panel->object().Find("time")->Get<Label>()->text; }

  AdsManager* ads;
  PanelRivive* panel;
  int revived = 0;
};

TEST_F(Revive, CountsDownInRealTimeWhileTheGameIsHeldThenFails) {
  panel->SetTime(10);
  EXPECT_EQ(Shown(), "10");
  EXPECT_EQ(Clock::TimeScale(), 0);
  RunSeconds(3.5f);
  // The time scale is 0 here, so the count must run on real time. After 3.5 seconds three whole
  // ones have gone, and 10 shows as 7.
  EXPECT_EQ(Shown(), "7");
  EXPECT_TRUE(quits.empty());
  // Brings the total to 10.5 seconds, just past the ten that were set.
  RunSeconds(7);
  EXPECT_THAT(quits, ElementsAre(QuitGameReason::Fail));
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(MainModel::levelResult->isComplete);
}

TEST_F(Revive, NoTimeFailsAtOnce) {
  panel->SetTime(0);
  RunFrames(1);
  EXPECT_THAT(quits, ElementsAre(QuitGameReason::Fail));
}

TEST_F(Revive, GivingUpHidesThePanelAndQuitsHalfASecondLater) {
  panel->SetTime(10);
  RunSeconds(3);
  panel->CloseOnclick();
  // The panel is scaled to nothing here, and time already runs during the wait before the quit.
  EXPECT_EQ(panel->object().LocalScale(), Vec2{});
  EXPECT_EQ(Clock::TimeScale(), 1);
  // The two waits bracket the delay: no quit after 0.3 seconds, one after 0.6.
  RunSeconds(0.3f);
  EXPECT_TRUE(quits.empty());
  RunSeconds(0.3f);
  EXPECT_THAT(quits, ElementsAre(QuitGameReason::Fail));
}

TEST_F(Revive, AWatchedVideoRevivesAtTheCheckpointWithoutSpendingAHeart) {
  const int hearts = MainModel::totalHeart;
  MainModel::mapLevel = 7;
  panel->SetTime(10);
  panel->RiviveOnclick();
  // The count stops on the press, not when the video ends, so a long video cannot run the offer
  // out.
  EXPECT_FALSE(panel->IsCounting());
  RunSeconds(DesktopVideos::kSeconds + 1);
  EXPECT_EQ(revived, 1);
  EXPECT_FALSE(panel->object().IsActiveSelf());
  EXPECT_EQ(MainModel::totalHeart, hearts);
  EXPECT_THAT(TrackingManager::QueuedNames(), Contains(testing::HasSubstr("WATCH_AD_REVIVE")));
  EXPECT_TRUE(quits.empty());
}

TEST_F(Revive, AVideoClosedEarlyLeavesTheOfferOpenWithoutACountdown) {
  panel->SetTime(10);
  RunSeconds(2);
  panel->RiviveOnclick();
  RunSeconds(1);
  DesktopVideos::CloseCard();
  // The wait is longer than the 8 seconds that were left, so a countdown that had gone on would
  // have ended in a Fail quit.
  RunSeconds(DesktopVideos::kSeconds + 10);
  EXPECT_EQ(revived, 0);
  EXPECT_TRUE(quits.empty());
  EXPECT_EQ(Shown(), "8");
  EXPECT_TRUE(panel->object().IsActiveSelf());
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(Revive, HidingThePanelFromOutsideLiftsThePause) {
  panel->SetTime(10);
  // Neither button is pressed: deactivating the object is enough to give back the time scale and
  // the `paused` flag.
  panel->object().SetActive(false);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(MainModel::paused);
}

/// The pause panel of the normal mode, under a camera so that taps land.
class Pause : public LevelTest {
 protected:
  Pause() {
    config->levels = {"fixture"};
    // A level that gets ready without a player is left with a Back quit, which would spoil the
    // exact lists of quits expected below.
    Make(R"({"tag": "Player"})");
  }
};

TEST_F(Pause, HoldsTheGameWhileShownAndItsButtonsAnswerTaps) {
  ASSERT_EQ(MountPackedContent(), "");
  ASSERT_TRUE(Templates::Find("mode-normal"));
  Object& screen = Instantiate(*Templates::Find("mode-normal"));
  RunFrames(2);
  const std::string pause = screen.Path() + "/hud/panel-pause";
  screen.Find("hud/panel-pause")->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_TRUE(MainModel::paused);

  Tap(pause + "/frame/resume");
  EXPECT_FALSE(screen.Find("hud/panel-pause")->IsActiveSelf());
  EXPECT_EQ(Clock::TimeScale(), 1);

  screen.Find("hud/panel-pause")->SetActive(true);
  RunFrames(1);
  // Set just before the tap, because the replay event carries the level's number in its name.
  MainModel::mapLevel = 27;
  Tap(pause + "/frame/restart");
  // Once this flag is set, a death no longer offers a revive. Restart and a paid skip both set it.
  EXPECT_TRUE(MainModel::canRivive);
  EXPECT_THAT(quits, ElementsAre(QuitGameReason::Restart));
  EXPECT_THAT(TrackingManager::QueuedNames(), Contains("REPLAY_27"));
}

TEST_F(Pause, ItsShadeTakesTheTapsMeantForTheRestOfTheLevelsInterface) {
  LoadPackedGame();
  MainModel::mapLevel = 5;
  MainModel::m_currentTeam = 2;  // a team of two, so that both faces are on the bar
  Object& screen = Instantiate(*Templates::Find("mode-normal"));
  RunFrames(2);
  const std::vector<std::string> widgets{"hud/swap-bar/p1", "hud/swap-bar/p2", "controls/jump", "controls/fire",
                                         "controls/reload"};
  // Finding each widget within reach first shows that the paths are right. Otherwise a misspelt
  // one would also be out of reach below and seem to pass.
  for (const std::string& widget : widgets) {
    EXPECT_TRUE(Ui::TapPoint(screen.Path() + "/" + widget)) << widget << " is within reach before the pause";
  }
  screen.Find("hud/panel-pause")->SetActive(true);
  RunFrames(1);
  for (const std::string& widget : widgets) {
    std::string problem;
    EXPECT_FALSE(Ui::TapPoint(screen.Path() + "/" + widget, &problem)) << widget;
    // The reason has to name the shade, so a widget that is out of reach for another cause fails
    // here.
    EXPECT_THAT(problem, HasSubstr("panel-pause/shade")) << widget;
  }
}

TEST_F(Pause, SkipLeavesTheLevelOnlyOnAWatchedVideo) {
  ASSERT_EQ(MountPackedContent(), "");
  AdsManager& ads = *Make(R"({"AdsManager": {}})").Require<AdsManager>();
  SystemController::InitAds();
  ASSERT_TRUE(RunUntil([&] { return ads.IsReady(); }));
  Object& screen = Instantiate(*Templates::Find("mode-normal"));
  RunFrames(2);
  PanelPause& panel = *screen.Find("hud/panel-pause")->Require<PanelPause>();
  panel.object().SetActive(true);
  RunFrames(1);
  // The handler is called directly, first with a video closed after a second and then with one
  // watched to its end. Only the second may set the flag and quit.
  panel.SkipLevelOnclick();
  RunSeconds(1);
  DesktopVideos::CloseCard();
  RunFrames(2);
  EXPECT_FALSE(MainModel::canRivive) << "a death after a video closed early still offers the revive";
  EXPECT_TRUE(quits.empty());
  panel.SkipLevelOnclick();
  RunSeconds(DesktopVideos::kSeconds + 1);
  EXPECT_TRUE(MainModel::canRivive);
  EXPECT_THAT(quits, ElementsAre(QuitGameReason::Skip));
}

}  // namespace

namespace {

/// The normal mode's screen over a level with a key in the hero's pocket.
class KeyIcon : public LevelTest {
 protected:
  KeyIcon() { config->levels = {"fixture"}; }
};

TEST_F(KeyIcon, AUsedKeyFliesFromTheScreensKeyIconToItsGate) {
  ASSERT_EQ(MountPackedContent(), "");
  Object& screen = Instantiate(*Templates::Find("mode-normal"));
  Object& key = Make(R"({"position": [2, 1], "ObjectKey": {"m_key": "red"}})");
  RunFrames(2);
  GameController::PickupKey("red");
  // The key is hidden as if picked up, while its object stays at (2, 1), where it was found.
  key.SetActive(false);
  RunSeconds(1);
  const Object* icon = screen.Find("hud/key-target");
  ASSERT_TRUE(icon && icon->IsActiveSelf()) << "a pocketed key shows its icon";
  const Vec2 from = icon->Position();

  // The gate lies about 13.4 units from the icon, so after one frame of flight the key must still
  // be much nearer to the icon.
  const Vec2 gate{from.x - 12, from.y - 6};
  GameController::ActiveKey("red", gate);
  RunFrames(1);
  EXPECT_LT((key.Position() - from).Length(), (key.Position() - gate).Length())
      << "the flight begins at the icon, not where the key was found";
}

}  // namespace

namespace {

/// The normal mode's screen, for its red edge at low health.
class RedScreen : public LevelTest {
 protected:
  RedScreen() {
    config->levels = {"fixture"};
    Make(R"({"tag": "Player"})");
  }
};

TEST_F(RedScreen, ShowsWhileHealthIsBelowFortyAndHidesOnceHealedAbove) {
  ASSERT_EQ(MountPackedContent(), "");
  Object& screen = Instantiate(*Templates::Find("mode-normal"));
  RunFrames(2);
  Object* edge = screen.Find("hud/red-screen");
  ASSERT_TRUE(edge);
  Image& image = *edge->Require<Image>();
  // Both the object, parents included, and its image must be on, so the edge counts as hidden
  // whichever of them is switched off.
  const auto shown = [&] { return edge->IsActive() && image.IsEnabled(); };
  EXPECT_FALSE(shown()) << "full health shows no red";

  // As the hub tells the level's health: what is left, out of one.
  GameController::updateHealthEvent.Raise(0.39f, false);
  RunFrames(1);
  EXPECT_TRUE(shown()) << "39 health shows the red edge";
  EXPECT_TRUE(edge->Require<ClipPlayer>()->IsPlaying()) << "and it pulses";

  GameController::updateHealthEvent.Raise(0.4f, true);
  RunFrames(1);
  EXPECT_FALSE(shown()) << "40 health hides it again";
}

}  // namespace
