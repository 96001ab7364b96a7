/*
 * Opens the arena list and the arena result as real popups and checks what their cards, buttons
 * and payments do with the stored progress. ArenaList loads the arenas' table and starts the reset
 * countdown; Result adds a model as a finished arena leaves it. A test writes MainModel or Store
 * first, opens the popup, taps by path and waits out the animations before it reads coins or
 * labels. Progress is one number for an arena, the highest stage passed, with a second for the
 * highest claimed.
 */
#include "../level/wheel/popup_fixture.h"
#include "game/challenge/item_level_challenge.h"
#include "game/challenge/popup_result_challenge.h"
#include "game/challenge/popup_select_challenge.h"
#include "game/core/game_constant.h"

namespace {

constexpr std::string_view kCard = "panel/list/content/card-0";

class ArenaList : public PopupTest {
 protected:
  ArenaList() {
    ConfigLoader::LoadTable(ConfigLoader::instance->challenges, "config/challenge");
    MainModel::isTutorialChallengeMode = true;
    // Starts the six hours from the present clock, so the list opens with a little under six hours
    // left.
    MainModel::UpdateTimeResetChallenge();
  }
  /// The arena's first stage reward as the table gives it.
  static int Reward(int stage) {
    // Stages count from zero: 0 is Easy, 1 is Medium and 2 is Hard.
    return ConfigLoader::instance->challenges.GetLeveLChallenge("0")->levelInfo[static_cast<std::size_t>(stage)].coin;
  }
  static std::string StageButton(int stage) {
    return std::string(kCard) + "/progress/stages/stage-" + std::to_string(stage);
  }
};

TEST_F(ArenaList, ACardShowsTheNextStageAndTheRewardsWaitingToBeClaimed) {
  struct Case {
    int stored;  // the last completed stage, -1 for none
    const char* passed;
    const char* next;
    bool playable;
  };
  // The stored stage counts from zero, so 0 reads as one passed and leads on to Medium. With 2
  // stored there is no further stage: the card stays on Hard and cannot be played.
  for (const Case& c : {Case{-1, "Passed 0/3", "Easy", true}, Case{0, "Passed 1/3", "Medium", true},
                        Case{2, "Passed 3/3", "Hard", false}}) {
    SCOPED_TRACE(c.stored);
    // The model is static and outlives the round, so the last round's progress has to go. Nothing
    // is stored for -1, which is how an arena never completed looks.
    MainModel::ClearChallengeLevels();
    if (c.stored >= 0) MainModel::UpdateStarChallengeLevels(0, c.stored);
    Object& popup = Open(PopupType::SelectLevelChallenge);
    EXPECT_EQ(Text(popup, std::string(kCard) + "/progress/passed"), c.passed);
    EXPECT_EQ(Text(popup, std::string(kCard) + "/stage"), c.next);
    EXPECT_EQ(popup.Find(std::string(kCard) + "/button-play")->Get<Button>()->interactable, c.playable);
    // Easy can be claimed as soon as some stage is completed, since passing a later one passes it
    // too.
    EXPECT_EQ(popup.Find(StageButton(0))->Get<Button>()->interactable, c.stored >= 0);
    MainController::ClosePopup(PopupType::SelectLevelChallenge);
    RunSeconds(0.5f);
  }
}

// Claiming Medium stores 1. Were the later Easy claim to store 0, Medium could be claimed a second
// time.
TEST_F(ArenaList, ClaimingAnEasierStageAfterAHarderOneNeverLowersTheClaim) {
  MainModel::UpdateStarChallengeLevels(0, 1);
  const int coins = MainModel::totalCoin;
  Object& popup = Open(PopupType::SelectLevelChallenge);
  Tap(popup, StageButton(1));
  EXPECT_EQ(MainModel::GetPassedChallengeLevel(0), 1);
  // The Easy button was drawn before the Medium claim and may still be pressed.
  popup.Find(StageButton(0))->Get<Button>()->interactable = true;
  Tap(popup, StageButton(0));
  EXPECT_EQ(MainModel::GetPassedChallengeLevel(0), 1);
  RunSeconds(3);
  // Only Medium's reward has arrived after the wait; the late press on Easy paid nothing.
  EXPECT_EQ(MainModel::totalCoin, coins + Reward(1));
  // Shown again, nothing is claimable twice.
  MainController::ClosePopup(PopupType::SelectLevelChallenge);
  RunSeconds(0.5f);
  Object& again = Open(PopupType::SelectLevelChallenge);
  EXPECT_FALSE(again.Find(StageButton(0))->Get<Button>()->interactable);
  EXPECT_FALSE(again.Find(StageButton(1))->Get<Button>()->interactable);
}

TEST_F(ArenaList, SixHoursOfWallClockWipeTheProgressWhileTheListIsShown) {
  MainModel::UpdateStarChallengeLevels(0, 1);
  MainModel::UpdateRewardChallengeLevels(0, 0);
  Object& popup = Open(PopupType::SelectLevelChallenge);
  // Twelve characters reach just past the hours, so the running minutes and seconds do not matter.
  EXPECT_EQ(Text(popup, "panel/reset").substr(0, 12), "RESET IN 05:");
  // The jump is made on the wall clock while the popup stays open, so the list itself has to
  // notice that the time is up.
  Clock::SetUtc(Clock::Utc() + GameConstant::TIME_RESET_CHALLENGE);
  RunSeconds(1.5f);
  EXPECT_TRUE(MainModel::starChallengeLevels.empty());
  EXPECT_EQ(MainModel::GetPassedChallengeLevel(0), -1);
  RunSeconds(1.5f);
  EXPECT_EQ(Text(popup, std::string(kCard) + "/stage"), "Easy");
  // The hours are back at 05, so the wipe has also started a new countdown.
  EXPECT_EQ(Text(popup, "panel/reset").substr(0, 12), "RESET IN 05:");
}

TEST_F(ArenaList, ALockedCardOpensOnceTheMapReachesItsLevel) {
  const std::string card = "panel/list/content/card-1";
  const int unlock = ConfigLoader::instance->challenges.GetLeveLChallenge("1")->levelUnlock;
  // The stored map level counts from zero. For a card that opens at level 5, a stored 3 means
  // level 4 and keeps it locked, and a stored 4 means level 5 and opens it.
  Store::SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, unlock - 2);
  Object& locked = Open(PopupType::SelectLevelChallenge);
  RunSeconds(2);
  EXPECT_TRUE(Shown(locked, card + "/lock"));
  EXPECT_FALSE(Shown(locked, card + "/button-play"));
  MainController::ClosePopup(PopupType::SelectLevelChallenge);
  RunSeconds(0.5f);
  Store::SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, unlock - 1);
  Object& open = Open(PopupType::SelectLevelChallenge);
  RunSeconds(2);
  EXPECT_FALSE(Shown(open, card + "/lock"));
  EXPECT_TRUE(Shown(open, card + "/button-play"));
  // The opening is remembered by the level it needs, not by the card's index.
  EXPECT_THAT(MainModel::unlockChallengeLevels, testing::Contains(unlock));
}

// The result popup reads all it shows from the static model, so Played must run before Open.
class Result : public ArenaList {
 protected:
  /// The model as an arena of three waves leaves it: won or lost (or left by the pause, with no result at all).
  void Played(std::optional<bool> won, int coins, int cleared) {
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::challengeLevel = 0;
    MainModel::levelCoin = coins;
    MainModel::maxWaveChallenge = 3;
    // The popup works out the cleared waves backwards: with 3 waves and 2 remaining, 1 was
    // cleared.
    MainModel::remainPoint = 3 - cleared;
    MainModel::levelResult.reset();
    if (won) {
      MainModel::levelResult.emplace();
      MainModel::levelResult->isComplete = *won;
      // A win also stores stage 0 as completed, so there is a next stage to offer.
      if (*won) MainModel::UpdateStarChallengeLevels(0, 0);
    }
  }
  static int WaveBonus() { return ConfigLoader::instance->challenges.GetBonusCompleteWave(0); }
};

// A coin of the level is worth five: 12 pay 60. Three cleared waves add three bonuses on top.
TEST_F(Result, AWinPaysTheCoinsOnceThenAWaveBonusPerWaveAndOffersTheNextStage) {
  Played(true, 12, 3);
  const int coins = MainModel::totalCoin;
  Object& popup = Open(PopupType::ResultChallenge);
  EXPECT_EQ(Text(popup, "panel/reward/text"), "60");
  EXPECT_TRUE(Shown(popup, "panel/win"));
  // The plain claim comes in late, which is why the tests wait 4.6 seconds before they tap it.
  EXPECT_FALSE(Reachable(popup, "panel/button-claim"));
  RunSeconds(4.6f);
  Tap(popup, "panel/button-claim");
  // A second press while the buttons shrink pays nothing more.
  popup.Find("panel/button-claim")->Get<Button>()->Click();
  RunSeconds(6);
  EXPECT_EQ(MainModel::totalCoin, coins + 60 + 3 * WaveBonus());
  EXPECT_TRUE(Shown(popup, "panel/buttons/button-next"));
  EXPECT_FALSE(Shown(popup, "panel/buttons/button-back"));
}

// The video can be chosen at once. It doubles the coins, 4 times 5 times 2 making 40, but not the
// bonus for the one cleared wave.
TEST_F(Result, TheVideoClaimPaysTwiceTheCoinsAndALossOffersAgainOrBack) {
  Played(false, 4, 1);
  const int coins = MainModel::totalCoin;
  Object& popup = Open(PopupType::ResultChallenge);
  Tap(popup, "panel/button-video");
  WatchToTheEnd();
  RunSeconds(5);
  EXPECT_EQ(MainModel::totalCoin, coins + 40 + WaveBonus());
  EXPECT_TRUE(Shown(popup, "panel/lose"));
  EXPECT_TRUE(Shown(popup, "panel/buttons/button-back"));
  EXPECT_TRUE(Shown(popup, "panel/buttons/button-replay"));
}

TEST_F(Result, APlainClaimWhileTheVideoPlaysIsTheOnlyPayment) {
  Played(false, 4, 0);
  const int coins = MainModel::totalCoin;
  Object& popup = Open(PopupType::ResultChallenge);
  RunSeconds(4.6f);
  Tap(popup, "panel/button-video");
  // Clicked directly on the component while the video is running. This claim pays 4 times 5, and
  // the end of the video must then add nothing. With no wave cleared there is no bonus in the sum.
  popup.Find("panel/button-claim")->Get<Button>()->Click();
  WatchToTheEnd();
  RunSeconds(5);
  EXPECT_EQ(MainModel::totalCoin, coins + 20);
}

// An empty levelResult must not be read as a result: the popup shows the loss and still counts 3
// minus 2 as one cleared wave.
TEST_F(Result, LeftByThePauseThereIsNoResultAndItCountsAsALoss) {
  Played(std::nullopt, 2, 1);
  Object& popup = Open(PopupType::ResultChallenge);
  EXPECT_TRUE(Shown(popup, "panel/lose"));
  EXPECT_FALSE(Shown(popup, "panel/win"));
  EXPECT_EQ(popup.Get<PopupResultChallenge>()->WavesCleared(), 1);
}

TEST_F(Result, BackLeadsToTheListAndForgetsTheResult) {
  Played(false, 2, 0);
  Object& popup = Open(PopupType::ResultChallenge);
  RunSeconds(4.6f);
  Tap(popup, "panel/button-claim");
  RunSeconds(6);
  Tap(popup, "panel/buttons/button-back");
  RunSeconds(1);
  EXPECT_FALSE(popup.IsActive());
  // The result must be gone once the list is back, or it would still stand for an arena already
  // left.
  EXPECT_FALSE(MainModel::levelResult);
  EXPECT_TRUE(home->Find("popups/popup-select-level-challenge")->IsActive());
}

}  // namespace
