// The levels played from a fresh profile through the player's own controls, as the routes under tests/routes do.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "playthrough.h"
#include "support/harness.h"

namespace {

/// A profile that has passed the tutorial, map level 0: the next level is the first roof.
constexpr std::string_view kPastTutorial = "set map-level 0\n";

// What the first roof banks is still there when the game starts again.
TEST(Levels, ProgressSurvivesARestart) {
  const ProfileFolder profile("restart");
  const Outcome first =
      Play(std::string(kPastTutorial) + ReadRoute("roof-1") + "wait 4\nstate\n", "roof-1", profile.Options());
  ASSERT_EQ(first.status, 0) << first.log;
  const int coins = first.states.back()["store"]["user-coin"].get<int>();

  const Outcome again = Play("boot\nwait 8\nstate\n", "restart", profile.Options());
  ASSERT_EQ(again.status, 0) << again.log;
  const nlohmann::json& store = again.states.back()["store"];
  EXPECT_EQ(store["map-level"], 1);
  EXPECT_EQ(store["user-coin"], coins);
}

// After the win the panel's doubled reward is taken with a tap; Play then starts the second level.
TEST(Levels, TheDoubledRewardLeadsToPlayAndTheSecondLevel) {
  const std::string home =
      "wait 4\nstate\ntap interface/main-panel/complete/panel/button-x2-reward\nwait 2\nstate\n"
      "tap interface/main-panel/button-play\nwait 6\nstate\n";
  const Outcome played = Play(std::string(kPastTutorial) + ReadRoute("roof-1") + home, "x2 reward");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_EQ(played.states.size(), 3u);
  const int won = played.states[0]["store"]["user-coin"].get<int>();
  EXPECT_EQ(played.states[1]["scene"], "Home");
  EXPECT_EQ(played.states[1]["store"]["user-coin"].get<int>(), 2 * won) << "the reward is the level's coins again";
  const nlohmann::json& game = played.states[2];
  EXPECT_EQ(game["scene"], "Game");
  EXPECT_EQ(game["analytics"].back(), "LEVEL_START");
  EXPECT_NE(std::ranges::find(game["analytics"], "LEVEL_START_2"), game["analytics"].end());
  EXPECT_FALSE(game["player"].is_null());
}

// From the video level on, the panel offers the doubling for a video and, beside it, no thanks: declining plays the
// next level as Play would, with the won level's coins kept once.
TEST(Levels, NoThanksToTheVideosDoublingPlaysTheNextLevel) {
  const std::string daily = "interface/popups/popup-daily-reward/panel/button-close";
  const std::string decline = "interface/main-panel/complete/panel/text-nothanks";
  const std::string home = "await " + daily + " 10\ntap " + daily + "\nawait " + decline + " 10\nstate\n" + "tap " +
                           decline + "\nwait 6\nstate\n";
  const Outcome played = Play("next roof-helicopter\n" + ReadRoute("roof-helicopter") + home, "no thanks");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_EQ(played.states.size(), 2u);
  const nlohmann::json& won = played.states[0];
  EXPECT_EQ(won["scene"], "Home");
  EXPECT_EQ(won["store"]["map-level"], MapLevelOf("roof-helicopter"));
  const nlohmann::json& game = played.states[1];
  EXPECT_EQ(game["scene"], "Game");
  EXPECT_EQ(game["mode"], "Normal");
  EXPECT_EQ(game["store"]["user-coin"], won["store"]["user-coin"]) << "no doubling";
  const nlohmann::json next = "LEVEL_START_" + std::to_string(MapLevelOf("roof-helicopter") + 1);
  EXPECT_NE(std::ranges::find(game["analytics"], next), game["analytics"].end()) << game["analytics"].dump();
  EXPECT_FALSE(game["player"].is_null());
}

// A beetle put on the hero's own roof, six units ahead, falls to a few seconds of the first pistol.
TEST(Levels, APistolKillsABeetleAheadOnTheSameRoof) {
  const std::string script =
      "set map-level 0\nboot\nwait 6\nspawn monster-beetle 9 4\nwait 0.3\nobjects ObjectMonsterMoveFlat\n"
      "down S\nwait 4\nup S\nobjects ObjectMonsterMoveFlat\n";
  const Outcome played = Play(script, "beetle");
  ASSERT_EQ(played.status, 0) << played.log;
  std::vector<int> spawned;
  for (const nlohmann::json& objects : played.objects) {
    int count = 0;
    for (const nlohmann::json& object : objects) {
      if (object["path"] == "monster-beetle") ++count;
    }
    spawned.push_back(count);
  }
  EXPECT_EQ(spawned, (std::vector<int>{1, 0})) << "the spawned beetle is there, then gone";
}

// The tutorial's first hand points at Right once Otto's opening scene has let go of the pad. Right held while the
// scene still plays leaves it there; the hand goes when the player runs, by the key or by the pad's button.
TEST(Tutorial, TheFirstHandOutlivesTheOpeningSceneAndGoesWhenThePlayerRuns) {
  const struct {
    const char* name;
    const char* run;
  } ways[] = {
      {"key", "down Right\nwait 0.3\nup Right\n"},
      {"pad", "press game-scene-manager/mode-normal/controls/right\nwait 0.3\nlift\n"},
  };
  const auto hands = [](const nlohmann::json& objects) {
    return std::ranges::count_if(objects, [](const nlohmann::json& object) {
      return object["path"].get<std::string>().ends_with("controls/right/icon/hand");
    });
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const Outcome played = Play(std::string("boot\nwait 6\ndown Right\nwait 0.5\nup Right\nwait 4.3\nobjects\n") +
                                    way.run + "wait 0.3\nobjects\n",
                                std::string("first hand ") + way.name);
    ASSERT_EQ(played.status, 0) << played.log;
    ASSERT_EQ(played.objects.size(), 2u);
    EXPECT_EQ(hands(played.objects[0]), 1) << "on Right after the opening scene";
    EXPECT_EQ(hands(played.objects[1]), 0) << "gone once the hero runs";
  }
}

// Two beetles set on the hero where the first roof begins, who stands still until they have worn it down and the
// death effect has played out.
constexpr std::string_view kDeath =
    "set map-level 0\nboot\nwait 6\nspawn monster-beetle 5 4.1\nspawn monster-beetle 2 4.1\nwait 22\nstate\n";
constexpr std::string_view kRevivePanel = "game-scene-manager/mode-normal/hud/panel-rivive/frame/";

TEST(Dying, WithHeartsLeftAHeartIsSpentAndThePlayGoesOn) {
  const Outcome played = Play(std::string(kDeath) + "wait 3\nstate\n", "hearts");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_EQ(played.states.size(), 2u);
  EXPECT_LT(played.states[0]["store"]["user-heart"].get<int>(), 3);
  EXPECT_EQ(played.states[1]["scene"], "Game");
  EXPECT_EQ(played.states[1]["health"], 100);
  EXPECT_EQ(played.states[1]["timeScale"], 1);
}

TEST(Dying, WithoutHeartsAWatchedVideoRevives) {
  const Outcome played = Play(
      "set user-heart 0\n" + std::string(kDeath) + "tap " + std::string(kRevivePanel) + "button-video\nwait 7\nstate\n",
      "video");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_EQ(played.states.size(), 2u);
  EXPECT_EQ(played.states[0]["health"], 0);
  EXPECT_EQ(played.states[0]["timeScale"], 0) << "the revive offer holds the game";
  EXPECT_EQ(played.states[1]["health"], 100);
  EXPECT_EQ(played.states[1]["timeScale"], 1);
  EXPECT_EQ(played.states[1]["store"]["user-heart"], 0);
}

TEST(Dying, GivingUpFailsTheLevelAndGoesHome) {
  const Outcome played = Play(
      "set user-heart 0\n" + std::string(kDeath) + "tap " + std::string(kRevivePanel) + "button-close\nwait 4\nstate\n",
      "give-up");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_EQ(played.states.size(), 2u);
  EXPECT_EQ(played.states[1]["scene"], "Home");
  EXPECT_EQ(played.states[1]["store"]["map-level"], 0) << "nothing more was passed";
}

}  // namespace
