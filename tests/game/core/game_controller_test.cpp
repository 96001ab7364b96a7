/*
 * Drives the static GameController through the life of a level and checks the events its screen
 * hears, in order, and what stays behind in MainModel. The InLevel fixture makes a player and a
 * listener, starts a level with Init and then empties the listener's log, so the expected lists
 * leave out the setup. Controller and model state is static and outlives a level: once a level is
 * on its way out, further endings are ignored until Init runs again, which is why several tests
 * call Init a second time.
 */
#include "game/core/hubs/game_controller.h"

#include "engine/scene/scene.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/player_state.h"
#include "game_fixture.h"

namespace {

using testing::ElementsAre;

/// The hero as the hubs see it.
class StandInPlayer : public Component, public PlayerState {
 public:
  bool Immortal() const override { return immortal; }
  // Tests flip this directly, in the middle of a level, to turn damage off and on.
  bool immortal = false;
};
REGISTER_COMPONENT(StandInPlayer);

/// Records what a level's screen would hear.
class Listener : public Component {
 public:
  std::vector<std::string> heard;

  void OnCreate() override {
    GameController::updateCoinAnimaEvent.Subscribe(this, [this](int coins) { Note("coins", coins); });
    // Health arrives as a fraction and is noted as a whole percentage: 0.7 becomes "hurt 70". The
    // word comes from the event's flag, not from comparing values.
    GameController::updateHealthEvent.Subscribe(
        this, [this](float percent, bool plus) { Note(plus ? "heal" : "hurt", RoundToEven(percent * 100)); });
    GameController::reviveEvent.Subscribe(this, [this](int seconds) { Note("revive", seconds); });
    GameController::updateRevivalCameraEvent.Subscribe(this, [this](Vec2) { heard.push_back("camera"); });
    // The reason is noted as its enum number. In these tests 0 comes from QuitLevel, 2 from a win
    // that goes home and 3 from a restart without a checkpoint, so reordering the enum breaks the
    // expected lists.
    GameController::quitEvent.Subscribe(this, [this](QuitGameReason reason) { Note("quit", int(reason)); });
    GameController::initUIEvent.Subscribe(this, [this](int points) { Note("targets", points); });
    GameController::updatePointEvent.Subscribe(this, [this](int left, auto, int) { Note("left", left); });
  }

 private:
  void Note(std::string_view what, int value) { heard.push_back(fmt::format("{} {}", what, value)); }
};
REGISTER_COMPONENT(Listener);

class InLevel : public GameTest {
 protected:
  InLevel() {
    MainModel::LoadConfig("{}", R"({"skins": [{"skin": 1}], "skills": [{"id": 0}]})");
    player = &Make(R"({"StandInPlayer": {}})").Require<StandInPlayer>().operator*();
    listener = &Make(R"({"Listener": {}})").Require<Listener>().operator*();
    MainModel::fromHome = true;
    GameController::Init();
    // Drops whatever was announced during setup, so a test's expected list starts with its own
    // first call.
    listener->heard.clear();
  }

  StandInPlayer* player;
  Listener* listener;
};

TEST_F(InLevel, CoinsShowFiveEachAndAWinBanksThem) {
  // Each pickup is worth 5 on screen and in the profile, so three make 15, while levelResult keeps
  // the plain count of 3.
  for (int i = 0; i < 3; ++i) GameController::UpdateCoin(1);
  GameController::CompleteLevel(CompleteAction::Home);
  EXPECT_THAT(listener->heard, ElementsAre("coins 5", "coins 10", "coins 15", "quit 2"));
  EXPECT_EQ(MainModel::totalCoin, 15);
  EXPECT_EQ(MainModel::levelResult->coin, 3);
  EXPECT_EQ(MainModel::levelResult->mapLevel, 0);
}

TEST_F(InLevel, TargetsAreCountedWhenTheLevelIsReady) {
  Make(R"({"tag": "star"})");
  Make(R"({"tag": "star"})");
  // The stars are counted at this call, so they have to be in the scene before it.
  GameController::LevelReady();
  GameController::UpdatePoint(1);
  EXPECT_THAT(listener->heard, ElementsAre("targets 2", "left 2", "left 1"));
}

TEST_F(InLevel, DamageIsDroppedWhileDeadImmortalOrAbsent) {
  GameController::UpdateHealth(-30);
  player->immortal = true;
  GameController::UpdateHealth(-30);
  // Immortality stops damage but not healing: 70 + 40 is capped at 100. After the fatal hit even
  // the +50 is dropped, so healing cannot bring the dead back.
  GameController::UpdateHealth(40);
  player->immortal = false;
  GameController::UpdateHealth(-100);
  GameController::UpdateHealth(50);
  EXPECT_THAT(listener->heard, ElementsAre("hurt 70", "heal 100", "hurt 0"));
}

TEST_F(InLevel, ADeathSpendsAHeartAndReturnsToTheCheckpoint) {
  MainModel::totalHeart = 2;
  // The saved point makes RestartLevel move the camera back and carry on in the same level;
  // without one it quits with reason 3, as the next test shows.
  GameController::SavePoint({4, 1});
  GameController::UpdateHealth(-100);
  GameController::RestartLevel();
  EXPECT_EQ(MainModel::totalHeart, 1);
  EXPECT_EQ(MainModel::health, 100);
  EXPECT_THAT(listener->heard, ElementsAre("hurt 0", "heal 100", "camera"));
}

TEST_F(InLevel, ADeathWithoutACheckpointRestartsAndWithoutHeartsOffersARevive) {
  MainModel::totalHeart = 1;
  GameController::RestartLevel();
  EXPECT_THAT(listener->heard, ElementsAre("heal 100", "quit 3"));
  EXPECT_EQ(MainModel::totalHeart, 0);

  listener->heard.clear();
  // The restart above left the level on its way out, so without this Init the second RestartLevel
  // would be ignored. No hearts remain by now, so it offers a revive with 10 seconds.
  GameController::Init();
  GameController::RestartLevel();
  EXPECT_THAT(listener->heard, ElementsAre("heal 100", "revive 10"));
}

TEST_F(InLevel, ALevelOnItsWayOutCannotBeEndedAgain) {
  MainModel::totalHeart = 3;
  GameController::QuitLevel();
  GameController::CompleteLevel(CompleteAction::Home);
  GameController::FailLevel();
  GameController::RestartLevel();
  GameController::SkipLevel();
  EXPECT_TRUE(GameController::IsLeaving());
  EXPECT_THAT(listener->heard, ElementsAre("quit 0"));
  // None of the late calls left a trace: no heart spent, no map level gained and no result stored.
  EXPECT_EQ(MainModel::totalHeart, 3);
  EXPECT_EQ(MainModel::GetMapLevel(), 0);
  EXPECT_FALSE(MainModel::levelResult);

  GameController::Init();
  EXPECT_FALSE(GameController::IsLeaving());
}

TEST_F(InLevel, ALevelLeftDeadStartsTheNextWithFullHealth) {
  GameController::UpdateHealth(-100);
  GameController::RestartGame();
  // Not coming from home, a level takes over the health of the one before. A level left at 0 is
  // the exception and refills to 100, while the 60 further down carries over.
  MainModel::fromHome = false;
  GameController::Init();
  EXPECT_EQ(MainModel::health, 100);

  GameController::UpdateHealth(-40);
  GameController::CompleteLevel(CompleteAction::NextLevel);
  GameController::Init();
  EXPECT_EQ(MainModel::health, 60);
}

TEST_F(InLevel, AChallengeShieldEndsWithItsLevel) {
  MainModel::immortalRevivalChallenge = true;
  GameController::QuitLevel();
  MainModel::fromHome = true;
  GameController::Init();
  EXPECT_FALSE(MainModel::immortalRevivalChallenge);
}

TEST_F(InLevel, AmmunitionIsRegisteredOnceThenReportedAsLoaded) {
  std::vector<int> reported;
  GameController::onUpdateAmmoWeaponEvent.Subscribe(listener, [&](int, int ammo) { reported.push_back(ammo); });
  GameController::ChangeAmmoWeapon(3, 12);
  MainModel::currentAmmoWeapon.Set(3, 5);
  // Weapon 3 is already registered, so the 12 passed here is ignored and the 5 still loaded is
  // reported.
  GameController::ChangeAmmoWeapon(3, 12);
  EXPECT_THAT(reported, ElementsAre(12, 5));
}

TEST_F(InLevel, KeysAndTreasureKeys) {
  std::vector<int> counts;
  GameController::keyPickupEvent.Subscribe(listener, [&](int count) { counts.push_back(count); });
  GameController::PickupKey("red");
  // Removing a key that is not held still raises the event, with the count unchanged at 1.
  GameController::RemoveKey("blue");
  GameController::RemoveKey("red");
  EXPECT_THAT(counts, ElementsAre(1, 1, 0));

  GameController::UpdateKeyTreasure(2, {}, 1);
  GameController::CompleteLevel(CompleteAction::Home);
  EXPECT_EQ(MainModel::keyQuantity, 2);
}

TEST_F(InLevel, MenuPurchasesCheckThePriceAndTrialsReportTheLookTheyReplace) {
  std::vector<std::string> heard;
  MainController::changeSkinEvent.Subscribe(
      listener, [&](int old, int skin) { heard.push_back(fmt::format("skin {}>{}", old, skin)); });
  MainController::updateCoinEvent.Subscribe(listener,
                                            [&](int total) { heard.push_back(fmt::format("coins {}", total)); });
  // The price comes first, then the skin. Skin 4 costs 0 and is bought with an empty purse; skin 5
  // costs 10, so that call changes nothing and raises no event.
  MainController::BuyCoinSkin(0, 4);
  MainController::BuyCoinSkin(10, 5);
  MainController::TrySkin(2, false);
  // The old skin reported is 2, the one on trial, not the 1 worn before it. The trial does not
  // unlock skin 2.
  MainController::SelectSkin(4);
  EXPECT_THAT(heard, ElementsAre("coins 0", "skin 1>2", "skin 2>4"));
  EXPECT_THAT(MainModel::unlockSkins, ElementsAre(1, 4));
}

}  // namespace
