// An arena played from a fresh profile through its route, boss fight and all, as `playtest arenas` plays them.

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "playthrough.h"
#include "support/harness.h"

namespace {

// The first arena at Easy: its last wave ends with the jumper, whose bar the fight empties, and the arena is won.
TEST(Arenas, TheFirstArenaIsWonWithItsBossBeaten) {
  Tracked tally;
  int bossBars = 0;
  float lastBossHp = 1;
  bool won = false;
  GameController::activeBossEvent.Subscribe(&tally, [&bossBars](const Sprite*, bool) { ++bossBars; });
  GameController::updateBossHpEvent.Subscribe(&tally, [&lastBossHp](float hp) { lastBossHp = hp; });
  GameController::quitEvent.Subscribe(&tally, [&won](QuitGameReason reason) {
    won = reason == QuitGameReason::Win && MainModel::levelResult && MainModel::levelResult->isComplete;
  });
  const Outcome played = Play("challenge 0\n" + ReadRoute("arena-1"), "arena-1");
  ASSERT_EQ(played.status, 0) << played.log;
  EXPECT_EQ(bossBars, 1) << "the boss's intro ran once";
  EXPECT_EQ(lastBossHp, 0) << "and its bar was emptied";
  EXPECT_TRUE(won);
}

// An arena's boss has health and no power meter: its bar, once up, shows the health and the portrait and nothing
// else. The arena's bar once showed the level bosses' meter as well, full and never moving.
TEST(Arenas, TheArenaBossBarShowsHealthAndPortraitOnly) {
  std::string route = ReadFile(std::string(ROUTES) + "/../gallery/challenge-boss-1-intro.txt");
  const Outcome played = Play(route + "wait 4\nobjects Image\n", "arena-boss-bar");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_EQ(played.objects.size(), 1u);
  const std::string bar = "game-scene-manager/mode-challenge/hud/boss-bar/";
  std::set<std::string> shown;
  for (const nlohmann::json& object : played.objects[0]) {
    const std::string path = object["path"];
    if (path.starts_with(bar)) shown.insert(path.substr(bar.size()));
  }
  const std::set<std::string> expected{"heath-border", "heath-border/heath", "heath-border/heath-white", "avatar-back",
                                       "avatar",       "avatar-ring"};
  EXPECT_EQ(shown, expected);
}

// The weapon reel of the capsule's gacha, spun for coins and taken for a video: the won weapon comes into the hero's
// hands and fires for its trial. The arena once had no swap bar, the one that hands a won weapon over, and the hero
// kept his own gun.
TEST(Arenas, AWeaponWonInTheGachaIsTheOneTheHeroHolds) {
  Tracked tally;
  int won = -1;
  ChallengeController::onChangeWeaponEvent.Subscribe(&tally, [&won](int, int weapon) { won = weapon; });
  std::string route = ReadFile(std::string(ROUTES) + "/../gallery/challenge-gacha.txt");
  const std::string reel = "game-scene-manager/mode-challenge/hud/panel-gacha-challenge/body/column-3/claim";
  route += "tap " + reel + "\nwait 3.5\ntap " + reel + "\nwait 8\n";
  const Outcome played = Play("set user-coin 500\n" + route, "challenge-gacha-weapon");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_GE(won, 0) << "a weapon was won";
  EXPECT_EQ(MainModel::currentWeaponChallenge(), won) << "for its trial";
  EXPECT_GT(MainModel::timeTryWeaponChallenge, 0);
  EXPECT_EQ(MainModel::defaultWeapon, won) << "in the hero's hands";
}

// The team's swap bar is in the arena as in a level: key 2 brings the second member in (the first of the starting team
// is the hero himself), and again, a cool-down later, brings the hero back.
TEST(Arenas, KeyTwoSwapsInTheSecondTeamMemberAndBack) {
  Tracked tally;
  std::vector<std::pair<int, int>> inPlay;
  MainController::changeCharacterEvent.Subscribe(
      &tally, [&inPlay](int skin, int weapon) { inPlay.emplace_back(skin, weapon); });
  // From a profile far enough on for the arenas: the first level hides the bar.
  const Outcome played =
      Play("set map-level 8\nchallenge 0\nwait 1\ndown 2\nup 2\nwait 2\ndown 2\nup 2\nwait 1\n", "arena-swap");
  ASSERT_EQ(played.status, 0) << played.log;
  const std::pair<int, int> own{MainModel::currentSkin(), MainModel::currentWeaponChallenge()};
  ASSERT_EQ(inPlay.size(), 2u);
  EXPECT_NE(inPlay[0], own) << "the member came in";
  EXPECT_EQ(inPlay[1], own) << "and the hero came back";
}

// Home from an arena, the Skip button's video skips the campaign level due and plays the next one: the arena, still
// the last mode played, used to load again.
TEST(Arenas, SkipOnTheHomeScreenAfterAnArenaPlaysTheNextCampaignLevel) {
  const std::string hud = "game-scene-manager/mode-challenge/hud/";
  const std::string popups = "interface/popups/";
  std::string script = "set map-level 8\nchallenge 0\nwait 3\n";
  script += "tap " + hud + "button-pause\nwait 1\ntap " + hud + "panel-pause/frame/home\nwait 9\n";
  for (const char* popup : {"popup-daily-reward", "popup-select-level-challenge"}) {
    const std::string close = popups + popup + "/panel/button-close";
    script += "await " + close + " 10\ntap " + close + "\nwait 1\n";
  }
  script += "await interface/main-panel/button-skip 5\ntap interface/main-panel/button-skip\nwait 14\nstate\n";
  const Outcome played = Play(script, "arena-skip");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_EQ(played.states.size(), 1u);
  const nlohmann::json& on = played.states[0];
  EXPECT_EQ(on["scene"], "Game");
  EXPECT_EQ(on["mode"], "Normal");
  EXPECT_EQ(on["store"]["map-level"], 9) << "the level due counts as played";
}

// The whole round through the player's taps, as the gallery's journey plays it: the list opened from home, the first
// arena won with a booster, a revive paid in coins and one by video, the result claimed, Next into Medium and home
// through the pause, the stage reward claimed on the list; six hours later the list is wiped.
TEST(Arenas, TheRoundFromTheHomeScreenPaysItsResultAndStageRewardAndWipesAfterSixHours) {
  // A state after each claim, and at the end.
  std::string text;
  std::istringstream lines(ReadFile(std::string(ROUTES) + "/../gallery/challenge-journey.txt"));
  for (std::string line; std::getline(lines, line);) {
    text += line + "\n";
    if (line.ends_with("/button-claim") || line.ends_with("/stage-0")) text += "wait 1\nstate\n";
  }
  const Outcome played = Play(text, "challenge-journey");
  ASSERT_EQ(played.status, 0) << played.log;
  const std::vector<nlohmann::json>& states = played.states;
  ASSERT_EQ(states.size(), 4u);
  const nlohmann::json& result = states[0]["store"];
  EXPECT_EQ(result["challenge-data"], "0:0") << "Easy of the first arena is won";
  EXPECT_LT(result["user-coin"].get<int>(), 500 + 1000) << "a revive was paid in coins";
  const std::string events = states[0]["analytics"].dump();
  EXPECT_NE(events.find("WATCH_AD_CHALLENGE_REVIVE"), std::string::npos) << "and one by video";
  const nlohmann::json& reward = states[1]["store"];
  EXPECT_EQ(reward["passed-challenge"], "0:0") << "the stage reward is claimed";
  EXPECT_GT(reward["user-coin"].get<int>(), result["user-coin"].get<int>());
  const nlohmann::json& wiped = states[3]["store"];
  EXPECT_EQ(wiped["challenge-data"], "") << "six hours on, the round starts again";
  EXPECT_EQ(wiped["passed-challenge"], "");
  EXPECT_EQ(wiped["user-coin"], reward["user-coin"]) << "what was paid is kept";
}

}  // namespace
