// The helicopter levels played from a fresh profile through the player's own controls.

#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "support/harness.h"

namespace {

constexpr std::string_view kMode = "game-scene-manager/mode-helicopter/";
constexpr float kHandUp = 6;  // seconds after the boot: the first helicopter level's tutorial hand is up

// Each flight ends on its landing pad and the home screen shows the level as won, with the coins picked up on the way.
TEST(HelicopterLevels, BothAreWonThroughTheirRoutes) {
  for (const std::string level : {"roof-helicopter", "yard-helicopter"}) {
    SCOPED_TRACE(level);
    const Outcome played = Play(RouteScript(level), level);
    ASSERT_EQ(played.status, 0) << played.log;
    ASSERT_FALSE(played.states.empty());
    const nlohmann::json& last = played.states.back();
    EXPECT_EQ(last["scene"], "Home");
    EXPECT_EQ(last["store"]["map-level"], MapLevelOf(level));
    EXPECT_GT(last["store"]["user-coin"].get<int>(), 0);
  }
}

// The pause holds the game while the hero boards, as the door opens, in mid-flight, during the landing and on the pad,
// and its restart and home buttons leave the level cleanly from there. (While the tutorial hand is up, any tap is
// the hand's.) Moments are seconds after the boot.
TEST(HelicopterLevels, PauseRestartAndHomeWorkAtAnyMoment) {
  const std::string pause = "tap " + std::string(kMode) + "hud/button-pause\nwait 0.5\nstate\n";
  const std::string panel = std::string(kMode) + "hud/panel-pause/frame/";
  for (const float moment : {2.0f, 4.0f, 20.0f, 45.0f, 47.5f}) {
    for (const std::string button : {"restart", "home"}) {
      SCOPED_TRACE(std::to_string(moment) + " " + button);
      // On the real map the helicopter levels are past the level that brings the pause button.
      std::string script = "next roof-helicopter\nset SHOW_BUTTON_PAUSE_AT_LEVEL 1\nboot\n";
      if (moment > kHandUp) {
        // Past the tutorial hand, which holds the flight until it is tapped.
        script += "wait " + std::to_string(kHandUp) + "\ntap " + std::string(kMode) + "hand-tutorial\nwait " +
                  std::to_string(moment - kHandUp) + "\n";
      } else {
        script += "wait " + std::to_string(moment) + "\n";
      }
      script += pause + "tap " + panel + button + "\nwait 4\nstate\n";
      const Outcome played = Play(script, "pause");
      ASSERT_EQ(played.status, 0) << played.log;
      ASSERT_EQ(played.states.size(), 2u);
      EXPECT_EQ(played.states[0]["scene"], "Game");
      EXPECT_EQ(played.states[0]["timeScale"], 0) << "the pause holds the flight";
      const nlohmann::json& after = played.states[1];
      if (button == "home") {
        EXPECT_EQ(after["scene"], "Home");
      } else {
        EXPECT_EQ(after["scene"], "Game");
        EXPECT_EQ(after["mode"], "Helicopter");
        EXPECT_EQ(after["timeScale"], 1);
        EXPECT_EQ(after["health"], 100) << "a restart flies again from the start";
      }
    }
  }
}

/// The first helicopter left hanging at the tutorial hand, with a flight of gunships come up beside it: they keep
/// firing while the flight stands.
constexpr std::string_view kAmbush =
    "next roof-helicopter\nboot\nwait 6\nspawn monster-gunship 33.1 15.3\nspawn monster-gunship 35.1 11.3\n"
    "spawn monster-gunship 37.1 17.3\nspawn monster-gunship 34.1 18.3\nspawn monster-gunship 36.1 13.3\n"
    "spawn monster-gunship 38.1 10.3\nspawn monster-gunship 32.1 12.3\nspawn monster-gunship 39.1 15.3\n";

/// Seconds after the ambush at which the helicopter has been shot down. Found by playing it once.
double CrashMoment() {
  constexpr double kStep = 0.5;
  constexpr int kSteps = 100;
  std::string probe(kAmbush);
  for (int i = 0; i < kSteps; ++i) probe += "wait 0.5\nstate\n";
  const Outcome played = Play(probe, "crash-probe");
  for (std::size_t i = 0; i < played.states.size(); ++i) {
    if (played.states[i]["health"] == 0) return kStep * static_cast<double>(i + 1);
  }
  ADD_FAILURE() << "the hanging helicopter was never shot down";
  return 0;
}

// Shot down, the helicopter fails the level: the home screen comes back with the level's fail display and the map
// level still to play, and the failure is counted. There is always a way on: the display's Retry, no video asked,
// flies the level again, and Skip, for a watched video, plays the next level.
TEST(HelicopterLevels, ShotDownTheLevelFailsToTheHomeScreen) {
  const double crash = CrashMoment();
  const int failed = MapLevelOf("roof-helicopter");
  // The fail display is up at home once the daily reward, the first visit's popup, is closed.
  const std::string daily = "interface/popups/popup-daily-reward/panel/button-close";
  struct Way {
    std::string button;
    double wait;  // seconds after the tap: a video's six and the way out
    int mapLevel;
    const char* mode;
  };
  for (const Way& way : {Way{"interface/main-panel/fail/panel/button-retry", 8, failed - 1, "Helicopter"},
                         Way{"interface/main-panel/button-skip", 14, failed, "Normal"}}) {
    SCOPED_TRACE(way.button);
    const Outcome played =
        Play(std::string(kAmbush) + "wait " + std::to_string(crash + 1) + "\nstate\nwait 4\nstate\n" + "await " +
                 daily + " 10\ntap " + daily + "\nawait " + way.button + " 2\ntap " + way.button + "\nwait " +
                 std::to_string(way.wait) + "\nstate\n",
             "crash");
    ASSERT_EQ(played.status, 0) << played.log;
    ASSERT_EQ(played.states.size(), 3u);
    EXPECT_EQ(played.states[0]["scene"], "Game") << "the wreck burns before the level is left";
    const nlohmann::json& home = played.states[1];
    EXPECT_EQ(home["scene"], "Home");
    EXPECT_EQ(home["store"]["map-level"], failed - 1);
    const std::string events = home["analytics"].dump();
    EXPECT_NE(events.find("HELICOPTER_FAIL"), std::string::npos) << events;
    const nlohmann::json& on = played.states[2];
    EXPECT_EQ(on["scene"], "Game");
    EXPECT_EQ(on["mode"], way.mode);
    EXPECT_EQ(on["store"]["map-level"], way.mapLevel);
  }
}

}  // namespace
