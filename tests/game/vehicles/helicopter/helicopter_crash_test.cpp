#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/object_base.h"
#include "game/core/config_assets.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/main_model.h"
#include "game/player/player.h"
#include "game/vehicles/helicopter/helicopter_player.h"

namespace {

constexpr float kBurn = 1.8f;  // seconds from the explosion to the wreck vanishing
constexpr float kQuit = 2.3f;  // seconds from the crash to the failure screen
constexpr float kAboard = 4;   // seconds until the door is open and the flight is on
constexpr int kFullHealth = 100;
constexpr int kShortFlight = 20;    // units in the flight's ten seconds
constexpr int kLevelFlight = 90;    // units in ten seconds: the pace of the levels' flights
constexpr float kSamePlace = 0.1f;  // world units: a frame of flight carries the sight on past the aim reported
constexpr float kSameAngle = 0.1f;  // degrees

/// The packed helicopter on a short flight, with the hero aboard and a record of what the hubs said.
class HelicopterCrashTest : public GameTest {
 protected:
  HelicopterCrashTest() {
    LoadPackedLevel();
    MainModel::modePlaying = ModeType::Helicopter;
    MainModel::fromHome = true;
    MainModel::m_currentWeapon = 1;
    MainModel::m_currentSkin = 1;
    Object& recorder = Make("{}");
    GameController::quitEvent.Subscribe(&recorder, [this](QuitGameReason reason) { quits.push_back(reason); });
    HelicopterController::onStopAllMonsterEvent.Subscribe(&recorder, [this] { ++stops; });
    HelicopterController::onPauseTimePlay.Subscribe(&recorder, [this](bool pause) { clockHeld.push_back(pause); });
  }
  ~HelicopterCrashTest() override { Scene::Clear(); }

  /// A fresh level: the hubs start again and a helicopter flies a path of `length` units in ten seconds.
  void Fly(int length = kShortFlight) {
    GameController::Init();
    quits.clear();
    clockHeld.clear();
    stops = 0;
    if (m_helicopter) m_helicopter->DestroyNow();
    m_helicopter = &Make(fmt::format(R"({{"template": "helicopter", "position": [0, 2],
        "HelicopterPlayer": {{"m_path": [[2, 4], [{}, 4]], "totalTime": 10, "m_timeDelay": 0.2,
                              "m_helicopterFinish": "finish"}},
        "children": {{"finish": {{}}}}}})",
                                     2 + length));
    ASSERT_TRUE(RunUntil([&] { return helicopter().state() == HelicopterPlayer::State::IdleOpen; }, kAboard));
  }

  HelicopterPlayer& helicopter() const { return *m_helicopter->Get<HelicopterPlayer>(); }
  bool Shown(std::string_view path) const { return m_helicopter->Find(path)->IsActive(); }
  /// Health lost as a monster's shot takes it, through the level's hub.
  static void Hurt(int amount) { GameController::UpdateHealth(-amount); }

  std::vector<QuitGameReason> quits;
  std::vector<bool> clockHeld;
  int stops = 0;
  Object* m_helicopter = nullptr;
};

// Shot down in flight: the helicopter stops where it is, silences the monsters and the clock, bursts into flames, fails
// the level, vanishes with its gunner and leaves for the failure screen. A later hit changes nothing.
TEST_F(HelicopterCrashTest, ShotDownItFailsTheLevelThenBurnsAndLeaves) {
  Fly();
  RunSeconds(1);
  Hurt(70);
  EXPECT_FALSE(helicopter().dead()) << "a hit short of the last";
  EXPECT_TRUE(Shown("smoke")) << "badly hurt, the engine smokes";
  Hurt(30);
  ASSERT_TRUE(helicopter().dead());
  EXPECT_EQ(helicopter().state(), HelicopterPlayer::State::Dead);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(clockHeld, std::vector<bool>{true});
  EXPECT_FALSE(Shown("bar")) << "the health bar goes with the crash";
  EXPECT_FALSE(Shown("player/laser/line"));
  for (const char* burst : {"explosion-1", "explosion-2", "explosion-3"}) EXPECT_TRUE(Shown(burst)) << burst;
  ASSERT_TRUE(MainModel::levelResult);
  EXPECT_FALSE(MainModel::levelResult->isComplete);
  EXPECT_EQ(MainModel::levelResult->coin, 0);

  const Vec2 wreck = helicopter().object().Position();
  Hurt(60);
  RunSeconds(kBurn - 0.1f);
  EXPECT_EQ(helicopter().object().Position(), wreck) << "the flight stands still";
  EXPECT_TRUE(Shown("skeleton"));
  EXPECT_TRUE(quits.empty());
  RunSeconds(0.2f);
  EXPECT_FALSE(Shown("skeleton")) << "the wreck vanishes";
  EXPECT_FALSE(Shown("door"));
  EXPECT_EQ(stops, 2);
  RunSeconds(kQuit - kBurn);
  EXPECT_EQ(quits, std::vector<QuitGameReason>{QuitGameReason::Fail});
  RunSeconds(10);
  EXPECT_EQ(quits.size(), 1u) << "the stopped flight never lands";
  EXPECT_EQ(helicopter().object().Position(), wreck);
}

// The gunner's laser sight comes on as the door opens, and from that very frame it starts at the gunner's aim and
// points where he aims, not from his feet the way it was first laid out.
TEST_F(HelicopterCrashTest, TheLaserSightShowsAtTheGunnersAimFromItsFirstFrame) {
  Object& recorder = Make("{}");
  std::optional<std::pair<Vec2, float>> aim;
  HelicopterController::onUpdateLaserGunEvent.Subscribe(&recorder, [&](Vec2 at, float angle) { aim = {at, angle}; });
  Fly();
  ASSERT_TRUE(Shown("player/laser/line")) << "the sight is on once the flight is";
  ASSERT_TRUE(aim) << "the gunner reports his aim every frame";
  const Object& sight = *m_helicopter->Find("player/laser");
  EXPECT_LT((sight.Position() - aim->first).Length(), kSamePlace);
  EXPECT_NEAR(sight.Rotation(), aim->second, kSameAngle);
}

// A flyer shot down beside the flight throws its coins after the hero, and at the levels' pace they reach him and pay
// what they show, as they once did not: they trailed behind him until they vanished.
TEST_F(HelicopterCrashTest, AShotDownFlyersCoinsCatchUpWithTheHeroAndPay) {
  Fly(kLevelFlight);
  const Vec2 hero = m_helicopter->Find("player")->Position();
  Object& level = Make("{}");
  Object& gunship =
      Make(fmt::format(R"({{"template": "monster-gunship", "position": [{}, {}]}})", hero.x + 3, hero.y), &level);
  RunFrames(3);
  auto& flyer = *gunship.Get<ObjectBase>();
  const int before = MainModel::levelCoin;
  flyer.Hurt(flyer.CurrentHp());
  RunSeconds(2);
  EXPECT_EQ(MainModel::levelCoin - before, 3 * 5) << "three coins of five units each";
}

// Leaving by home or restarting while the crash plays ends it quietly at any moment: the level is left only the way
// asked, and the crash neither fails again nor reads the result that going home took away.
TEST_F(HelicopterCrashTest, LeavingDuringTheCrashEndsItQuietly) {
  struct Case {
    void (*leave)();
    QuitGameReason reason;
  };
  for (const Case& c : {Case{&GameController::QuitLevel, QuitGameReason::Back},
                        Case{&GameController::RestartGame, QuitGameReason::Restart}}) {
    for (const float moment : {0.0f, 1.0f, kBurn + 0.1f}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.reason)) + " at " + std::to_string(moment));
      Fly();
      Hurt(kFullHealth);
      ASSERT_TRUE(helicopter().dead());
      if (moment > 0) RunSeconds(moment);
      c.leave();
      EXPECT_EQ(MainModel::levelResult.has_value(), c.reason == QuitGameReason::Restart);
      RunSeconds(kQuit + 1);
      EXPECT_EQ(quits, std::vector<QuitGameReason>{c.reason});
      EXPECT_EQ(MainModel::levelResult.has_value(), c.reason == QuitGameReason::Restart) << "no fail after leaving";
      MainModel::health = MainModel::S_MAX_HEALTH;
    }
  }
}

}  // namespace
