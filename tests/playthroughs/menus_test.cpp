// The home screen's popups played through taps on one profile, each run a fresh start of the game.

#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "support/harness.h"

namespace {

constexpr const char* kPopups = "interface/popups/";
constexpr const char* kCard = "video-card/card/close";

class MenusPlaythrough : public KeptProfileTest {
 protected:
  MenusPlaythrough() : KeptProfileTest("menus") {}

  /// Plays the text and gives its last `state` line.
  nlohmann::json Play(const std::string& text) const { return PlayKept(text); }
  static std::string Tap(const std::string& path) { return "tap " + path + "\n"; }
};

TEST_F(MenusPlaythrough, TheDailyRewardIsClaimedOnSuccessiveDaysAndKeptAcrossRestarts) {
  const std::string daily = std::string(kPopups) + "popup-daily-reward/panel/";
  nlohmann::json state = Play("set map-level 5\nhome\nwait 2\n" + Tap(daily + "button-claim") + "wait 3\n");
  EXPECT_EQ(state["store"]["user-coin"], 200);
  EXPECT_EQ(state["store"]["daily-rewards-count"], 0);

  // The same day after a restart: nothing more is due, so the popup does not come by itself.
  state = Play("home\nwait 2\nstate\n");
  EXPECT_EQ(state["store"]["daily-rewards-count"], 0);

  // The next day: a video closed early pays nothing, a watched one doubles the heart.
  state = Play("clock 86400\nhome\nwait 2\n" + Tap(daily + "button-claim-x2") + "wait 1\n" + Tap(kCard) + "wait 1\n" +
               Tap(daily + "button-claim-x2") + "wait 7\n");
  EXPECT_EQ(state["store"]["user-heart"], 5);
  EXPECT_EQ(state["store"]["daily-rewards-count"], 1);
  EXPECT_EQ(state["store"]["user-coin"], 200);
}

TEST_F(MenusPlaythrough, TheHomeWheelSpinsATicketAndTheIdleChestPays) {
  const std::string wheel = std::string(kPopups) + "popup-lucky-spin/panel/";
  // The first spin of a fresh profile lands on the weapon slot, which grants at once.
  nlohmann::json state = Play("set map-level 2\nhome\nwait 2\n" + Tap("interface/main-panel/left/button-spin") +
                              "wait 1\n" + Tap(wheel + "button-spin") + "wait 7\n" + Tap(wheel + "result/button-got") +
                              "wait 1\n" + Tap(wheel + "button-back") + "wait 1\n");
  EXPECT_EQ(state["store"]["spin-quantity"], 0);
  EXPECT_EQ(state["store"]["current-mega-spin"], 1);
  EXPECT_NE(state["store"]["unlock-weapons"], "1");

  // A chest started long ago is full: no thanks takes its coins, and a new countdown starts.
  state = Play("set chest-start-time \"1\"\nhome\nwait 2\n" + Tap("interface/main-panel/left/button-chest") +
               "wait 3.5\n" + Tap(std::string(kPopups) + "popup-chest/panel/button-nothank") + "wait 3\n");
  EXPECT_EQ(state["store"]["user-coin"], 1000);
  EXPECT_NE(state["store"]["chest-start-time"], "1");
  state = Play("home\nwait 1\n");
  EXPECT_EQ(state["store"]["user-coin"], 1000);
  EXPECT_EQ(state["store"]["current-mega-spin"], 1);
}

TEST_F(MenusPlaythrough, TheTreasureRoomSpendsKeysAndForgetsTheRest) {
  const std::string room = std::string(kPopups) + "popup-treasure/panel/";
  nlohmann::json state =
      Play("set map-level 2\nset key-quantity 2\nhome\nwait 2\npopup Treasure\nwait 1\n" + Tap(room + "grid/chest-1") +
           "wait 2\n" + Tap(room + "grid/chest-2") + "wait 3\n" + Tap(room + "button-back") + "wait 1\n");
  EXPECT_EQ(state["store"]["key-quantity"], 0);
  const int coins = state["store"]["user-coin"];
  const int hearts = state["store"]["user-heart"];
  EXPECT_GT(coins + hearts, 3) << "two chests paid";
  state = Play("home\nwait 1\n");
  EXPECT_EQ(state["store"]["user-coin"], coins);
}

TEST_F(MenusPlaythrough, TheLevelWheelAddsWeaponPiecesThatOutliveTheRun) {
  const std::string hud = "game-scene-manager/mode-normal/hud/";
  nlohmann::json state = Play("level 1\nwait 1\nspawn spin-token 3 4\nwait 1.5\n" + Tap(hud + "button-spin") +
                              "wait 1\n" + Tap(hud + "panel-spin/panel/button-spin") + "wait 7\n" +
                              Tap(hud + "panel-spin/panel/result/button-nothanks") + "wait 3\n" +
                              Tap(hud + "panel-spin/panel/button-back") + "wait 1\n");
  EXPECT_NE(state["store"]["collection-piece-skin"], "");
  EXPECT_EQ(state["timeScale"], 1) << "the level goes on";
  const auto pieces = state["store"]["collection-piece-skin"];
  state = Play("boot\nwait 2\n");
  EXPECT_EQ(state["store"]["collection-piece-skin"], pieces);
}

TEST_F(MenusPlaythrough, TheMapsCurrentCheckpointStartsTheNextLevel) {
  const nlohmann::json state =
      Play("set map-level 2\nhome\nwait 2\n" + Tap("interface/main-panel/button-map") + "wait 2.5\n" +
           Tap(std::string(kPopups) + "popup-world-map/panel/pages/page-1/checkpoint-2") + "wait 8\n");
  EXPECT_EQ(state["scene"], "Game");
  EXPECT_EQ(state["mode"], "Normal");
}

// "CHALLENGE MODE UNLOCKED!" hands over to the tutorial: the home screen dims with the challenge button lifted above
// the dim and a hand at it. The dim holds every other button until it is tapped, or the challenge button is, whose
// list ends the tutorial. It was never built: the announcement closed on the plain home screen.
TEST(ChallengeTutorial, TheDimHoldsTheHomeScreenUntilItOrTheChallengeButtonIsTapped) {
  const std::string daily = std::string(kPopups) + "popup-daily-reward/panel/button-close";
  const std::string unlocked =
      "set map-level 13\nhome\nawait " + daily + " 10\ntap " + daily + "\nwait 1\npopup UnlockNewMode\nwait 4.5\n";
  const std::string play = "tap interface/main-panel/button-play\n";
  {
    SCOPED_TRACE("Play under the dim");
    const Outcome held = ::Play(unlocked + play, "tutorial-held");
    EXPECT_EQ(held.status, Playtest::kFailed);
    EXPECT_NE(held.log.find("button-play"), std::string::npos) << held.log;
  }
  struct Way {
    const char* what;
    std::string taps;
  };
  const std::string list = std::string(kPopups) + "popup-select-level-challenge/panel/button-close";
  for (const Way& way : {Way{"a tap on the dim", "tap 400 300\nwait 1\n"},
                         Way{"the lifted challenge button", "tap interface/tutorial/button-challenge\nawait " + list +
                                                                " 5\ntap " + list + "\nwait 1\n"}}) {
    SCOPED_TRACE(way.what);
    const Outcome ended =
        ::Play(unlocked + way.taps + "await interface/main-panel/button-challenge 2\n" + play + "wait 6\nstate\n",
               "tutorial-ended");
    ASSERT_EQ(ended.status, 0) << ended.log;
    ASSERT_EQ(ended.states.size(), 1u);
    EXPECT_EQ(ended.states[0]["scene"], "Game") << "Play is in reach again";
  }
}

}  // namespace
