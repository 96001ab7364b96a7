/*
 * Opens the motorbike screen with or without a rider and checks how its opening and closing
 * circle, pause button and start of play behave. Open spawns the rider, builds the screen, runs a
 * frame and announces the level as ready; Opened then plays the transition's part by calling the
 * stored callback. The circle's centres and the reason for closing come back through
 * GameController events into the fixture, where the tests read them.
 */
#include "game/vehicles/moto/moto_scene.h"

#include "../../level/level_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/remote_config.h"

namespace {

/// The motorbike screen with the widgets these tests look at.
constexpr std::string_view kScreen = R"({
  "MotoScene": {"m_bossBar": "boss-bar", "m_panelPause": "pause", "m_buttonPause": "button-pause",
                "m_panelRivive": "revive"},
  "children": {"boss-bar": {"active": false}, "pause": {"active": false}, "revive": {"active": false},
               "button-pause": {}}
})";

class MotoScreen : public LevelTest {
 protected:
  MotoScreen() {
    MainModel::modePlaying = ModeType::Moto;
    GameController::updatePosMaskEvent.Subscribe(recorder, [this](Vec2 at) { maskMoves.push_back(at); });
    GameController::onMaskSceneOutEvent.Subscribe(recorder, [this](QuitGameReason why) { closing = why; });
  }

  // The rider must exist before the screen is made, because the screen looks for one and leaves
  // the level when there is none. With withRider false the rider pointer stays null and must not
  // be used.
  MotoScene& Open(bool withRider = true) {
    if (withRider) rider = &Rider();
    MotoScene& screen = *Make(WithScreenParts(kScreen)).Require<MotoScene>();
    RunFrames(1);
    GameController::LevelReady();
    return screen;
  }
  /// The packed rider, held where it is put: the screen only needs to find it and follow where it is.
  static Object& Rider() {
    EXPECT_EQ(MountPackedContent(), "");
    Make(R"({"tag": "effect"})");
    // The table is loaded through ConfigLoader::instance on the next line, so a loader object has
    // to be in the scene first.
    Make(R"({"ConfigLoader": {}})");
    ConfigLoader::LoadTable(ConfigLoader::instance->games, "config/game");
    Object& rider = Spawn(*Templates::Find("player-moto"), nullptr, {4, 2});
    // A kinematic body is not moved by gravity or contacts, so the rider stays at the spot a test
    // gives it and the expected centres are exact.
    rider.Get<Rigidbody>()->SetType(BodyType::Kinematic);
    return rider;
  }
  /// The opening's end, as the transition reports it.
  void Opened() {
    ASSERT_TRUE(opened);
    opened();
    // Drops the centres sent during the opening, so that a test counts only those sent after it.
    maskMoves.clear();
  }

  Object* rider = nullptr;
  std::vector<Vec2> maskMoves;
  // Empty until an exit has been asked for.
  std::optional<QuitGameReason> closing;
};

TEST_F(MotoScreen, WithoutARiderTheLevelIsLeft) {
  Open(false);
  EXPECT_EQ(quits, std::vector<QuitGameReason>{QuitGameReason::Back});
}

TEST_F(MotoScreen, OpensAboveTheRiderAndFollowsItUntilTheOpeningEnds) {
  MotoScene& screen = Open();
  ASSERT_TRUE(maskIn);
  // The rider is spawned at (4, 2) and the circle is centred one unit above it.
  EXPECT_THAT(*maskIn, IsNear({4, 3}));
  rider->SetPosition({6, 2});
  RunFrames(1);
  ASSERT_FALSE(maskMoves.empty());
  EXPECT_THAT(maskMoves.back(), IsNear({6, 3}));
  Opened();
  EXPECT_TRUE(screen.IsReady());
  // Several frames without a move show that the following has stopped with the opening, though the
  // rider is still there.
  RunFrames(3);
  EXPECT_TRUE(maskMoves.empty());
}

// The exit places the circle's centre once: at the world point (0, 1) on a failure, else one unit above where the
// rider is then; the rider rides on and the centre stays.
TEST_F(MotoScreen, TheExitPlacesTheCircleOnceAndLeavesTheRiderRiding) {
  struct Case {
    QuitGameReason reason;
    Vec2 centre;
  };
  for (const Case& c : {Case{QuitGameReason::Fail, {0, 1}}, Case{QuitGameReason::Back, {10, 3}}}) {
    // Clearing the scene takes the recorder and its subscriptions with it, so each case makes them
    // anew. A subscription left from the case before would record each centre twice and break the
    // count below.
    Scene::Clear();
    recorder = &Make("{}");
    GameController::updatePosMaskEvent.Subscribe(recorder, [this](Vec2 at) { maskMoves.push_back(at); });
    GameController::onMaskSceneOutEvent.Subscribe(recorder, [this](QuitGameReason why) { closing = why; });
    GameController::onMaskSceneInEvent.Subscribe(
        recorder, [this](Vec2, const GameConstant::GameCallback& done) { opened = done; });
    bool stopped = false;
    GameController::stopPlayerEvent.Subscribe(recorder, [&stopped](bool) { stopped = true; });
    Open();
    Opened();
    rider->SetPosition({10, 2});
    MotoScene& screen = *Scene::Find<MotoScene>();
    screen.OnShowHome(c.reason);
    // closing is not emptied between the cases. Their reasons differ, so a value left from the
    // first would fail the second.
    EXPECT_EQ(closing, c.reason);
    ASSERT_EQ(maskMoves.size(), 1u);
    EXPECT_THAT(maskMoves[0], IsNear(c.centre));
    // The rider moves 4 units on, so a circle that still followed it would send a second centre
    // within the three frames.
    rider->SetPosition({14, 2});
    RunFrames(3);
    EXPECT_EQ(maskMoves.size(), 1u) << "the centre does not follow the rider";
    EXPECT_FALSE(stopped) << "the rider is not stopped by the exit";
  }
}

TEST_F(MotoScreen, ThePauseButtonShowsFromItsLevelOnAndNoReviveIsOffered) {
  struct Case {
    int mapLevel;
    bool shown;
  };
  // The two cases stand on either side of the limit: the button is hidden one level below it and
  // shown at the limit itself.
  for (const Case& c :
       {Case{RemoteConfig::levelShowButtonPause - 1, false}, Case{RemoteConfig::levelShowButtonPause, true}}) {
    Scene::Clear();
    recorder = &Make("{}");
    MainModel::SaveMapLevel(c.mapLevel - 1);  // the store keeps the last level won
    // Set to true beforehand, so that finding it false afterwards proves that opening the screen
    // cleared it.
    MainModel::canRivive = true;
    MotoScene& screen = Open();
    EXPECT_EQ(screen.object().Find("button-pause")->IsActiveSelf(), c.shown) << "map level " << c.mapLevel;
    EXPECT_FALSE(MainModel::canRivive);
  }
}

TEST_F(MotoScreen, PlayStartsWithTheGoalUnlessABossFightWaitsOnItsBoosters) {
  MotoScene& screen = Open();
  // Only the difference counts, since opening the screen may already have started play.
  const int before = readyPlays;
  screen.OnTargetUpdate(TargetType::Star);
  EXPECT_EQ(readyPlays, before + 1);
  // A visible boss bar is what marks the boss fight. With it up, the same goal update must not
  // start play, so the count stays at one more than before.
  screen.object().Find("boss-bar")->SetActive(true);
  screen.OnTargetUpdate(TargetType::Star);
  EXPECT_EQ(readyPlays, before + 1);
}

}  // namespace
