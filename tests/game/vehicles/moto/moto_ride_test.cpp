/*
 * Rides the packed motorbike over a test floor and checks its run-in, track speed, jumps, wheelie
 * strike, fire, damage and endings. The fixture's constructor builds the floor, pad and camera and
 * subscribes to the controllers' events, so quits, failures and finishes fill up as a ride goes
 * on. A test calls Ride to spawn the rider and its driver, usually RunIn to get past the slide to
 * the track, then presses keys or changes health, steps time and reads the results. Game state and
 * input are static, so they must be set before a ride and released after it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/platform/input.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui.h"
#include "game/combat/object_base.h"
#include "game/core/config_assets.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/core/main_model.h"
#include "game/player/input_controller.h"
#include "game/player/player_bullet.h"
#include "game/vehicles/moto/object_action_moto.h"
#include "game/vehicles/moto/player_moto.h"

namespace {

// These four constants repeat numbers written as text in Ride: the default path from 6 to 30,
// totalTime 4 and m_timeDelay 1. Change both together, or the expected speeds and waits no longer
// match the ride.
constexpr float kTrackStart = 6;
constexpr float kTrackEnd = 30;  // 24 units in 4 s: 6 units a second
constexpr float kRideTime = 4;
constexpr float kRunIn = 1;

// A floor 120 cells long, its top at y 0, and a camera that the driver leads.
std::string Floor() {
  // The 240 ones fill 120 columns by 2 rows, so the count must follow the size. From x -10 the
  // floor reaches x 110, which leaves the bike ground to ride on after the track ends at 30.
  std::string cells;
  // The comma goes before each cell but the first, because JSON allows none after the last.
  for (int i = 0; i < 240; ++i) cells += std::string(cells.empty() ? "" : ",") + "1";
  return R"({"layer": "ground", "tag": "ground", "position": [-10, -2],
             "TileCollider": {"size": [120, 2], "cells": [)" +
         cells + "]}}";
}

/// The packed rider on a floor, with a driver over a short straight track, the pad, and a record of the level's
/// ways out.
class MotoRideTest : public GameTest {
 protected:
  MotoRideTest() {
    LoadPackedLevel();
    Make(Floor());
    // These model fields are static and would otherwise keep what an earlier test left in them.
    MainModel::modePlaying = ModeType::Moto;
    MainModel::fromHome = true;
    MainModel::m_currentWeapon = 1;
    MainModel::m_currentSkin = 1;
    GameController::Init();
    // The lambdas write into this fixture, with the recorder object as the subscriber. They have
    // to survive a later GameController::Init, since one test calls it again for each case and
    // still counts on them.
    GameController::quitEvent.Subscribe(&recorder(), [this](QuitGameReason reason) { quits.push_back(reason); });
    MotoController::onFailedEvent.Subscribe(&recorder(), [this] { ++failures; });
    MotoController::onFinishEvent.Subscribe(&recorder(), [this] { ++finishes; });
    m_pad =
        Make(R"({"InputController": {"m_buttonShoot": "shoot"}, "children": {"shoot": {}}})").Get<InputController>();
    m_pad->Resume();
    m_camera = Make(R"({"VirtualCamera": {"offset": [0, 2]}})").Get<VirtualCamera>();
  }
  // Some tests end with a key still down, and input is shared, so it is released here. The scene
  // is cleared in the destructor's body, while the vectors and counters that the subscriptions
  // write to still exist.
  ~MotoRideTest() override {
    Input::ReleaseAll();
    Scene::Clear();
  }

  // Made on the first call, which comes from the constructor, so that all the subscriptions hang
  // on one object.
  Object& recorder() {
    if (!m_recorder) m_recorder = &Make("{}");
    return *m_recorder;
  }

  /// The rider at the start line and the driver, with a track of the given points.
  void Ride(const std::string& path = "[[6, 0], [30, 0]]") {
    // The rider starts at x 0, a hair above the floor and 6 units short of the default track,
    // which is the stretch that the run-in has to cover.
    m_rider = &Spawn(*Templates::Find("player-moto"), nullptr, {0, 0.05f}).Get<PlayerMoto>()->object();
    Make(R"({"ObjectActionMoto": {"totalTime": 4, "m_timeDelay": 1, "m_ease": "Linear", "m_distanceCamera": 5,
             "m_path": )" +
         path + "}}");
    // One frame passes before the caller goes on, so times counted in the tests start a frame
    // after the spawn.
    RunFrames(1);
  }
  /// Until the ride has begun (the run-in is over).
  void RunIn() { RunSeconds(kRunIn + 0.2f); }

  PlayerMoto& rider() const { return *m_rider->Get<PlayerMoto>(); }
  Rigidbody& body() const { return *m_rider->Get<Rigidbody>(); }
  CharacterMoto2D& bike() const { return *rider().CharacterMoto(); }
  Object& strike() const { return *m_rider->Find("attack-jump"); }
  /// Shots that appear over that many seconds, run frame by frame.
  int ShotsOver(float seconds) {
    // Looks at the scene after each frame rather than at the end, so that a bullet which is gone
    // again before the time is up still counts.
    int shots = 0;
    // Adding a half rounds to the nearest frame: 0.19 s is 11.4 frames and gives 11, 0.81 s is
    // 48.6 and gives 49. Without it, a product a hair under 2 would give one frame.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
      RunFrames(1);
      for (PlayerBullet* bullet : Scene::FindAll<PlayerBullet>()) {
        const bool seen = std::any_of(m_seen.begin(), m_seen.end(),
                                      [&](const Ref<Object>& known) { return known.Get() == &bullet->object(); });
        if (!seen) {
          m_seen.emplace_back(&bullet->object());
          ++shots;
        }
      }
    }
    return shots;
  }

  // Bullets already counted. It lasts from one ShotsOver call to the next, so a bullet still
  // flying is not counted again in the following window.
  std::vector<Ref<Object>> m_seen;
  std::vector<QuitGameReason> quits;
  int failures = 0;
  int finishes = 0;
  Object* m_recorder = nullptr;
  Object* m_rider = nullptr;
  InputController* m_pad = nullptr;
  VirtualCamera* m_camera = nullptr;
};

TEST(MotoTrack, LengthIsTheSumOfThePlanDistances) {
  struct Case {
    std::vector<Vec2> path;
    float length;
  };
  // No points and a single point both give 0. In the last case the legs are 5, from the 3-4-5
  // triangle, and 6, which makes 11.
  const std::vector<Case> cases = {{{}, 0}, {{{3, 1}}, 0}, {{{0, 0}, {24, 0}}, 24}, {{{0, 0}, {3, 4}, {3, 10}}, 11}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ObjectActionMoto::TrackLength(c.path), c.length);
}

// The arguments are the middle angle, the number of rays and the whole spread. Three rays over 30
// degrees stand 15 apart; two over 10 stand at the ends, 20 + 5 and 20 - 5. A single ray has no
// spread to divide and goes along the middle.
TEST(MotoVolley, RaysSpreadFromHalfTheAngleAboveToHalfBelow) {
  EXPECT_EQ(PlayerMoto::RayAngles(10, 0, 30), std::vector<float>{});
  EXPECT_EQ(PlayerMoto::RayAngles(10, 1, 30), std::vector<float>{10});
  EXPECT_EQ(PlayerMoto::RayAngles(0, 3, 30), (std::vector<float>{15, 0, -15}));
  EXPECT_EQ(PlayerMoto::RayAngles(20, 2, 10), (std::vector<float>{25, 15}));
}

TEST_F(MotoRideTest, RunsInToTheTrackThenDrivesAtTrackLengthOverTimeAndFinishesIntoTheNextLevel) {
  Ride();
  // Half of the one-second run-in, so the bike must still be short of the track and the camera not
  // yet led.
  RunSeconds(kRunIn * 0.5f);
  EXPECT_LT(m_rider->Position().x, kTrackStart) << "the run-in slides the bike along";
  EXPECT_EQ(m_camera->Offset(), Vec2(0, 2)) << "the camera keeps its offset during the run-in";
  RunIn();
  // 24 units in 4 s, so 6 units a second.
  EXPECT_NEAR(body().Velocity().x, (kTrackEnd - kTrackStart) / kRideTime, 0.01f);
  // About 1.7 s of the ride have now passed, beyond the first second in which the camera's lead is
  // still on its way to the bike's.
  RunSeconds(1);
  EXPECT_NEAR(m_camera->Offset().x, bike().OffsetX(), 0.01f) << "after its first second the lead follows the bike";
  EXPECT_EQ(m_camera->Offset().y, 2);

  // Some 2.3 s of the ride are left here, so a limit of a whole ride time leaves room without
  // hiding a ride that never ends.
  ASSERT_TRUE(RunUntil([&] { return finishes == 1; }, kRideTime));
  RunFrames(2);
  // Twice 6, so 12 units a second.
  EXPECT_NEAR(body().Velocity().x, 2 * (kTrackEnd - kTrackStart) / kRideTime, 0.01f) << "it rides off at double speed";
  EXPECT_TRUE(quits.empty()) << "the finish waits a second";
  // Together with the two frames above this passes the one-second wait, and the quit must have
  // come exactly once.
  RunSeconds(1.1f);
  EXPECT_EQ(quits, std::vector<QuitGameReason>{QuitGameReason::Next});
  EXPECT_EQ(failures, 0);
}

TEST_F(MotoRideTest, JumpsOnlyFromTheGroundAndNotDuringAWheelie) {
  Ride();
  RunIn();
  // The wheelie gets three frames to take hold before jump is pressed. Pressed together, the jump
  // might go first and the test would show nothing.
  Input::KeyDown("J");
  RunFrames(3);
  Input::KeyDown("Space");
  RunSeconds(0.3f);
  EXPECT_NEAR(m_rider->Position().y, 0, 0.05f) << "no jump while the wheelie is held";
  // Space stays down from here to the end, so the jump that follows comes from the held key and
  // not from a new press.
  Input::KeyUp("J");
  RunSeconds(0.3f);
  EXPECT_GT(m_rider->Position().y, 2) << "held jump goes once the wheelie ends";
  EXPECT_FALSE(bike().isGrounded);
}

// A one-way ledge of wood does not catch the bike on its way up through it, only on its way down.
TEST_F(MotoRideTest, AOneWayLedgeCarriesTheBikeOnlyWhenItComesDown) {
  Ride();
  RunIn();
  // The ledge is placed from where the bike is now. At 6 units a second the bike needs about two
  // thirds of a second for the 4 units ahead, time enough to rise and come down.
  const float x = m_rider->Position().x;
  Make(R"({"template": "wood", "position": [)" + std::to_string(x + 4) + R"(, 2.2], "ObjectWood": {"m_width": 10}})");
  // A press of a single frame is enough for a full jump, and letting go at once keeps the bike
  // from jumping again when it lands.
  Input::KeyDown("Space");
  RunFrames(1);
  Input::KeyUp("Space");
  bool groundedRising = false;
  float top = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    top = std::max(top, m_rider->Position().y);
    // Heights up to 1 are left out, because the bike may still count as grounded while it takes
    // off. The result is gathered over all frames, so one wrong frame on the way up is enough to
    // fail.
    if (body().Velocity().y > 0 && m_rider->Position().y > 1) groundedRising |= bike().isGrounded;
  }
  EXPECT_GT(top, 3) << "up through the ledge";
  EXPECT_FALSE(groundedRising);
  EXPECT_NEAR(m_rider->Position().y, 2.2f, 0.1f) << "and down onto it";
  EXPECT_TRUE(bike().isGrounded);
}

// The strike is out while the wheelie is held, and through a jump until half a second after the bike starts down,
// whatever the wheelie control says meanwhile.
TEST_F(MotoRideTest, TheStrikeIsOutDuringAWheelieAndThroughAJump) {
  Ride();
  RunIn();
  EXPECT_FALSE(strike().IsActiveSelf());
  Input::KeyDown("J");
  RunFrames(2);
  EXPECT_TRUE(strike().IsActiveSelf());
  Input::KeyUp("J");
  RunFrames(2);
  EXPECT_FALSE(strike().IsActiveSelf());

  // A jump is refused during a wheelie, and this one is a tap with no held key to retry it, so the
  // wheelie gets time to end first.
  RunSeconds(0.2f);
  Input::KeyDown("Space");
  RunFrames(1);
  Input::KeyUp("Space");
  // At 0.3 the bike is clearly off the floor, so the strike seen next belongs to the jump.
  ASSERT_TRUE(RunUntil([&] { return m_rider->Position().y > 0.3f; }, 0.5f));
  EXPECT_TRUE(strike().IsActiveSelf()) << "the jump opens the strike with no wheelie held";
  // Time is counted from the start of the fall: the strike must still be out at 0.4 s and gone at
  // 0.6 s, which brackets the half second.
  ASSERT_TRUE(RunUntil([&] { return bike().isFalling; }, 1));
  RunSeconds(0.4f);
  EXPECT_TRUE(strike().IsActiveSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(strike().IsActiveSelf());
}

TEST_F(MotoRideTest, TheStrikeHurtsALiveEnemyItMeetsByTheStrikeDamage) {
  // The dummy stands at x 4, inside the run-in from 0 to 6, so the bike meets it before the track
  // begins. Its box is a trigger, which reports the meeting without stopping the bike.
  Object& dummy = Make(R"({"layer": "enemy", "position": [4, 1],
                           "BoxCollider": {"size": [1, 1], "trigger": true},
                           "ObjectBase": {"health": 30, "center": ".", "spine": "skeleton",
                                          "m_effectBlood": "@effect-hit", "m_effectDamage": "@effect-damage"},
                           "children": {"skeleton": {"SkeletonAnimation": {"rig": "monster-beetle"}}}})");
  Ride();
  // Pressed before the run-in has covered any ground to speak of, so the strike is already out
  // when the bike reaches the dummy.
  Input::KeyDown("J");
  RunSeconds(kRunIn);
  // The two overlap for several frames, so damage dealt per frame instead of on entry would take
  // off more than one DamageJump.
  EXPECT_EQ(dummy.Get<ObjectBase>()->CurrentHp(), 30 - rider().DamageJump()) << "once, as it enters";
}

TEST_F(MotoRideTest, HeldFireShootsAtOnceThenEveryFifthOfASecond) {
  Ride();
  RunIn();
  Input::KeyDown("S");
  // The three windows follow one another without a gap, 2, 11 and 49 frames long, so a shot that
  // comes early or late lands in the wrong one.
  EXPECT_EQ(ShotsOver(2 / 60.0f), 1) << "the pistol has one ray, fired at the press";
  EXPECT_EQ(ShotsOver(0.19f), 0);
  EXPECT_EQ(ShotsOver(0.81f), 4) << "then one every fifth of a second, whatever the weapon's own rate";
  // Fire is let go and pressed again with the wheelie already up, so that a new press is refused
  // too and not only the repeat.
  Input::KeyUp("S");
  Input::KeyDown("J");
  RunFrames(2);
  Input::KeyDown("S");
  EXPECT_EQ(ShotsOver(0.5f), 0) << "a wheelie holds the fire";
}

// The ride's pad: holding the wheelie pad rears the bike up and puts the strike out; holding jump jumps.
TEST_F(MotoRideTest, ThePadsWheelieAndJumpWorkByTouch) {
  // The fixture's own pad goes first, so that it does not stand beside the packed one and compete
  // for the input. m_pad must not be used after this.
  m_pad->object().DestroyNow();
  Make(R"({"Camera": {"height": 14}})");
  Object& controls = Spawn(*Templates::Find("controls-moto"), nullptr, {});
  // The pad paths below start with this name.
  controls.SetName("controls");
  controls.Get<InputController>()->Resume();
  Ride();
  RunIn();
  auto hold = [](std::string_view pad) {
    std::string problem;
    // Gives no point when the pad cannot be tapped, and writes the reason to problem. In that case
    // no finger goes down and the test reports why.
    const auto point = Ui::TapPoint(pad, &problem);
    EXPECT_TRUE(point) << pad << ": " << problem;
    // Both holds use finger 1, so it must be lifted before the next one.
    if (point) Input::FingerDown(1, *point);
  };
  hold("controls/wheelie");
  RunSeconds(0.3f);
  EXPECT_TRUE(strike().IsActiveSelf());
  Input::FingerUp(1, {});
  RunSeconds(0.3f);
  EXPECT_FALSE(strike().IsActiveSelf());
  hold("controls/jump");
  RunSeconds(0.3f);
  EXPECT_GT(m_rider->Position().y, 1) << "the jump pad lifts the bike";
  Input::FingerUp(1, {});
}

TEST_F(MotoRideTest, AHurtIsFollowedByHalfASecondWithoutDamageAndAHealGivesNone) {
  Ride();
  RunIn();
  GameController::UpdateHealth(-10);
  // Comes at the same moment as the first hurt and is ignored: 100 - 10 is 90, not 80.
  GameController::UpdateHealth(-10);
  EXPECT_EQ(MainModel::health, 90);
  RunSeconds(0.55f);
  // The half second is over, so the heal brings 95 and the hurt right behind it must count, which
  // gives 85. A heal that protected the rider would leave 95.
  GameController::UpdateHealth(5);
  GameController::UpdateHealth(-10);
  EXPECT_EQ(MainModel::health, 85);
}

TEST_F(MotoRideTest, DeathFailsTheLevelOnceAndLeavesAfterTheCrash) {
  Ride();
  RunIn();
  GameController::UpdateHealth(-100);
  // No frame has run since the blow, so the failure, the stop and the result must all be in place
  // when UpdateHealth returns. Only the leaving waits.
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(rider().isDead());
  EXPECT_TRUE(bike().IsStopped());
  ASSERT_TRUE(MainModel::levelResult);
  EXPECT_FALSE(MainModel::levelResult->isComplete);
  // The quit must fall between 1.4 and 1.6 s after the crash.
  RunSeconds(1.4f);
  EXPECT_TRUE(quits.empty());
  RunSeconds(0.2f);
  EXPECT_EQ(quits, std::vector<QuitGameReason>{QuitGameReason::Fail});
  RunSeconds(kRideTime);
  EXPECT_EQ(finishes, 0) << "the paused ride never completes";
}

// Whichever ending comes first holds: a crash in the finish's last second, or a finish after a crash, changes nothing.
TEST_F(MotoRideTest, TheFirstEndingExcludesTheOther) {
  Ride();
  ASSERT_TRUE(RunUntil([&] { return finishes == 1; }, kRunIn + kRideTime + 0.5f));
  // Half of the one-second wait between the finish and the quit, so the blow falls while the
  // ending is pending. The 0.6 s after it take the wait past its end.
  RunSeconds(0.5f);
  GameController::UpdateHealth(-100);
  RunSeconds(0.6f);
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(rider().isDead());
  EXPECT_EQ(quits, std::vector<QuitGameReason>{QuitGameReason::Next});
}

TEST_F(MotoRideTest, AFinishAfterACrashIsRefused) {
  Ride();
  RunIn();
  GameController::UpdateHealth(-100);
  // Called by hand, because the driver is paused after a crash and would not get to the finish
  // itself.
  MotoController::Finish();
  RunSeconds(1.6f);
  EXPECT_EQ(quits, std::vector<QuitGameReason>{QuitGameReason::Fail});
  EXPECT_FALSE(rider().isFinished());
}

// Leaving by the pause menu while an ending waits: the ending's routine ends quietly, with no result to read.
TEST_F(MotoRideTest, EndingsWaitingWhenTheLevelIsLeftEndQuietly) {
  struct Case {
    bool crash;
    void (*leave)();
    QuitGameReason reason;
  };
  const std::vector<Case> cases = {{true, &GameController::QuitLevel, QuitGameReason::Back},
                                   {true, &GameController::RestartGame, QuitGameReason::Restart},
                                   {false, &GameController::QuitLevel, QuitGameReason::Back},
                                   {false, &GameController::RestartGame, QuitGameReason::Restart}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crash ? "crash" : "finish");
    // All cases share one fixture, so the game's state, the counters, the objects and the health
    // are put back by hand around each.
    GameController::Init();
    quits.clear();
    failures = finishes = 0;
    Ride();
    if (c.crash) {
      RunIn();
      GameController::UpdateHealth(-100);
    } else {
      ASSERT_TRUE(RunUntil([&] { return finishes == 1; }, kRunIn + kRideTime + 0.5f));
    }
    // Shorter than both waits, one second after a finish and about one and a half after a crash,
    // so an ending is pending when the level is left.
    RunSeconds(0.3f);
    c.leave();
    // Quitting drops the result while a restart keeps it, so a waiting routine must cope with
    // finding none.
    EXPECT_EQ(MainModel::levelResult.has_value(), c.reason == QuitGameReason::Restart);
    // Longer than either wait. A routine that still went through would add its Next or Fail behind
    // the reason of the leaving.
    RunSeconds(2);
    EXPECT_EQ(quits, std::vector<QuitGameReason>{c.reason});
    // Ride spawns a new rider and driver for each case, so the old pair has to go or two would be
    // riding at once.
    m_rider->DestroyNow();
    for (ObjectActionMoto* driver : Scene::FindAll<ObjectActionMoto>()) driver->object().DestroyNow();
    MainModel::health = MainModel::S_MAX_HEALTH;
  }
}

TEST_F(MotoRideTest, ThePackerRefusesATrackOfFewerThanTwoPoints) {
  for (const char* path : {"[]", "[[6, 0]]", "[[6, 0], [30, 0]]"}) {
    SCOPED_TRACE(path);
    std::vector<std::string> problems;
    // Made inactive so that it does not start a ride: only Verify, called by hand, is looked at.
    Object& driver = Make(std::string(R"({"active": false, "ObjectActionMoto": {"m_path": )") + path + "}}");
    FieldReader report("driver", &driver, &problems);
    driver.Get<ObjectActionMoto>()->Verify(report);
    // The length of the text tells the cases apart: "[]" has 2 characters and the single point 8,
    // so both expect a problem, while the two points have 17 and expect none. A path added here
    // must fit that rule.
    EXPECT_EQ(problems.size(), std::string(path).size() > 10 ? 0u : 1u);
  }
}

TEST_F(MotoRideTest, ATrackOfOnePointIsLoggedAndTheLevelIsLeft) {
  // Stands before Ride so that it also catches an error from the first frame.
  CapturedLog log;
  Ride("[[6, 0]]");
  RunFrames(4);
  // Five frames have run by now, so the fault must be logged once and not on each of them.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_THAT(log.errors[0], testing::HasSubstr("two points"));
  EXPECT_EQ(quits, std::vector<QuitGameReason>{QuitGameReason::Back});
}

}  // namespace
