/*
 * Checks how the two buttons of the swap bar exchange the character in play with a team's members,
 * and how gifts, trial teams and cut scenes affect the bar. The fixture sets the static MainModel
 * state, and Bar() then builds the bar from it, so a test that needs another level or team must
 * set it before calling Bar(). Swaps are read back through InPlay() and through the pair that each
 * button holds.
 */
#include "game/player/team/team.h"

#include "engine/platform/input.h"
#include "game/core/config_assets.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"

namespace {

/// The swap bar of a level over the packed tables: team 2 is skin 3 with weapon 11 and skin 4 with weapon 16.
class TeamTest : public GameTest {
 protected:
  TeamTest() {
    LoadPackedGame();
    MainModel::modePlaying = ModeType::Normal;
    MainModel::mapLevel = 3;
    MainModel::m_currentSkin = MainModel::defaultSkin = 1;
    MainModel::m_currentWeapon = MainModel::defaultWeapon = 1;
    MainModel::m_currentTeam = 2;
    // Here -1 stands for no trial, so the bar starts from the current team and the own character.
    MainModel::m_tryTeam = MainModel::m_trySkin = -1;
  }
  ~TeamTest() override { Scene::Clear(); }

  Team& Bar() {
    Object& bar = Make(R"({"Team": {"p1": "p1", "p2": "p2", "hand": "hand"}, "children": {
      "p1": {"ChangePlayer": {"type": "p1", "countdownImage": "fill", "avatar": "face"},
             "children": {"fill": {"Image": {}}, "face": {"Image": {}}}},
      "p2": {"ChangePlayer": {"type": "p2", "countdownImage": "fill", "avatar": "face"},
             "children": {"fill": {"Image": {}}, "face": {"Image": {}}}},
      "hand": {}}})");
    // The bar gets two frames to set itself up before a test touches its buttons.
    RunFrames(2);
    p1 = bar.Find("p1")->Get<ChangePlayer>();
    p2 = bar.Find("p2")->Get<ChangePlayer>();
    return *bar.Get<Team>();
  }

  // A swap shows up in the default skin and weapon, so these tell who is playing; the own
  // character is (1, 1).
  static std::pair<int, int> InPlay() { return {MainModel::defaultSkin, MainModel::defaultWeapon}; }

  // Null until Bar() has run; the scene owns both buttons.
  ChangePlayer* p1 = nullptr;
  ChangePlayer* p2 = nullptr;
};

using Pair = std::pair<int, int>;

TEST_F(TeamTest, AButtonSwapsInItsMemberAndBackOnlyAfterItsCoolDown) {
  Bar();
  EXPECT_EQ(MainModel::currentAmmoWeapon.Get(11, 0), ConfigLoader::instance->games.GetWeapon(11)->totalAmmo)
      << "each member starts with a full magazine";
  p1->SwapOnClick();
  EXPECT_EQ(InPlay(), Pair(3, 11));
  EXPECT_EQ(Pair(p1->CurrentSkin(), p1->CurrentWeapon()), Pair(1, 1)) << "the button takes over the one in play";
  RunSeconds(1);
  p1->SwapOnClick();
  EXPECT_EQ(InPlay(), Pair(3, 11)) << "still cooling down";
  EXPECT_GT(p1->object().Find("fill")->Get<Image>()->fillAmount, 0);
  // The refused click came 1 second after the swap and this one comes at 1.6, so the cool-down
  // must end between the two.
  RunSeconds(0.6f);
  p1->SwapOnClick();
  EXPECT_EQ(InPlay(), Pair(1, 1));
}

TEST_F(TeamTest, TwoButtonsAtOnceAndTheKeysFollowTheSameRules) {
  Bar();
  Input::KeyDown("1");
  RunFrames(1);
  Input::KeyUp("1");
  // Accepted although p1 has just swapped, as each button cools down by itself. Play goes from (1,
  // 1) to (3, 11) to (4, 16), and each button keeps the pair it replaced.
  p2->SwapOnClick();
  EXPECT_EQ(InPlay(), Pair(4, 16));
  EXPECT_TRUE(p1->IsDefault()) << "p1 now holds the player's own character";
  EXPECT_EQ(Pair(p2->CurrentSkin(), p2->CurrentWeapon()), Pair(3, 11));
  GameController::StopPlayer(true);
  // Two seconds outlast the cool-down, so only the stopped player can explain the refusal that
  // follows.
  RunSeconds(2);
  p1->SwapOnClick();
  EXPECT_EQ(InPlay(), Pair(4, 16)) << "a won level takes no more swaps";
}

TEST_F(TeamTest, AMissingTeamHidesBothButtonsAndLeavesGiftsAlone) {
  MainModel::m_currentTeam = 99;
  Team& bar = Bar();
  EXPECT_FALSE(MainModel::buttonSwap1 || MainModel::buttonSwap2);
  EXPECT_FALSE(p1->object().IsActiveSelf() || p2->object().IsActiveSelf());
  bar.OnWatchAds(5, -1);
  // Longer than the 0.3 seconds in which the other tests see a gift arrive, so a late delivery
  // would be noticed.
  RunSeconds(0.5f);
  EXPECT_EQ(InPlay(), Pair(1, 1));
}

TEST_F(TeamTest, AGiftWhileAMemberPlaysBringsTheOwnCharacterBackAndDressesIt) {
  Team& bar = Bar();
  p2->SwapOnClick();
  bar.OnWatchAds(5, 21);
  EXPECT_EQ(InPlay(), Pair(1, 1)) << "back at once, through the cool-down";
  // The gift comes in two steps: the own character returns within the call, and the new skin and
  // weapon follow after a short delay.
  RunSeconds(0.3f);
  EXPECT_EQ(InPlay(), Pair(5, 21));
}

TEST_F(TeamTest, OnTheFirstLevelTheHiddenBarStillDeliversAGift) {
  MainModel::mapLevel = 0;
  Team& bar = Bar();
  EXPECT_FALSE(bar.object().IsActiveSelf()) << "the first level keeps the bar out of sight";
  // A weapon of -1 means that the gift has none, so the own weapon 1 stays and the result is (5,
  // 1).
  bar.OnWatchAds(5, -1);
  RunSeconds(0.3f);
  EXPECT_EQ(InPlay(), Pair(5, 1));
  EXPECT_EQ(MainModel::m_trySkin, 5);
}

TEST_F(TeamTest, ATrialTeamShowsTheFirstLevelsBarAndItsHandWaitsForTheSwapLesson) {
  MainModel::mapLevel = 0;
  Team& bar = Bar();
  MainController::TryTeam(3);
  RunFrames(2);
  EXPECT_TRUE(bar.object().IsActiveSelf());
  EXPECT_EQ(Pair(p1->CurrentSkin(), p1->CurrentWeapon()), Pair(5, 21));
  Object* hand = bar.object().Find("hand");
  CutSceneController::DoCutSceneTransition(true, 1, true);
  EXPECT_FALSE(hand->IsActiveSelf()) << "the opening scene leaves the pad's hand the only prompt";
  GameController::ShowTutorial();
  EXPECT_TRUE(hand->IsActiveSelf()) << "the swap lesson points at the bar";
  // Hidden by hand so that the next cut scene has to show it again; left visible, the check below
  // would prove nothing.
  hand->SetActive(false);
  CutSceneController::DoCutSceneTransition(true, 1, true);
  EXPECT_TRUE(hand->IsActiveSelf()) << "a cut scene after the lesson brings it back until the player swaps";
  p2->SwapOnClick();
  EXPECT_FALSE(hand->IsActiveSelf()) << "the first swap sends the hand away";
  CutSceneController::DoCutSceneTransition(true, 1, true);
  EXPECT_FALSE(hand->IsActiveSelf()) << "and it stays away after the next cut scene";
}

}  // namespace
