// The two motorbike rides, played from a fresh profile through the player's own controls: their routes, and the
// pause menu's ways out at every stage of a ride.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "game/core/main_model.h"
#include "playthrough.h"
#include "support/harness.h"

namespace {

constexpr double kOnToNext = 2;  // seconds after a route's end for the next level to have started

Outcome PlayRide(const std::string& text, const std::string& name) {
  // A ride that went on to the next level leaves its health in the model, which a fresh process would not have:
  // every run here starts as the game does.
  MainModel::health = 0;
  return Play(text, name);
}

/// How often the analytics queue holds the event. Level events carry the level's number in their name only up to
/// level 20, so tests count the plain ones.
int Heard(const nlohmann::json& state, const std::string& event) {
  int times = 0;
  for (const nlohmann::json& heard : state["analytics"]) times += heard == event ? 1 : 0;
  return times;
}

constexpr std::string_view kHud = "game-scene-manager/mode-moto/hud/";
/// A profile whose next level is the foundry ride.
constexpr std::string_view kBeforeFoundry = "next foundry-moto\nboot\n";

/// Pauses, takes the state twice a second apart, and leaves the pause by the panel's button.
std::string PauseThen(std::string_view button) {
  return "tap " + std::string(kHud) + "button-pause\nstate\nwait 1\nstate\ntap " + std::string(kHud) +
         "panel-pause/frame/" + std::string(button) + "\n";
}

class MotoRoutes : public testing::TestWithParam<const char*> {};

// Each route ends its ride alive; the level is passed and the next one starts at once, without the home screen.
TEST_P(MotoRoutes, TheRideIsWonAndGoesStraightOnToTheNextLevel) {
  const std::string level = GetParam();
  const int mapLevel = MapLevelOf(level);
  const Outcome played = PlayRide(RouteScript(level, kOnToNext), level);
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.states.empty());
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], "Game");
  EXPECT_EQ(last["store"]["map-level"], mapLevel);
  EXPECT_EQ(Heard(last, "COMPLETE_LEVEL"), 1);
  EXPECT_EQ(Heard(last, "LEVEL_START"), 2) << "the ride's and the next level's";
}

INSTANTIATE_TEST_SUITE_P(Rides, MotoRoutes, testing::Values("foundry-moto", "yard-moto"));

/// The route up to its last pause, with a pause at each of the given seconds after the boot (each left by resume,
/// the last by `last`), its waits shortened by the frames that the taps let pass, so that the jumps still come where
/// they must.
std::string WithPauses(const std::string& route, const std::vector<double>& moments, std::string_view last) {
  constexpr double kTapFrames = 3.0 / 60;  // the game frames that a pause and its resume let pass
  std::istringstream lines(route);
  std::string out;
  double elapsed = 0;
  std::size_t next = 0;
  for (std::string line; std::getline(lines, line) && next < moments.size();) {
    if (!line.starts_with("wait ")) {
      out += line + "\n";
      continue;
    }
    double wait = std::stod(line.substr(5));
    while (next < moments.size() && elapsed + wait > moments[next]) {
      const double part = moments[next] - elapsed;
      out += "wait " + std::to_string(part) + "\n" + PauseThen(next + 1 == moments.size() ? last : "resume");
      elapsed += part + kTapFrames;
      wait -= part + kTapFrames;
      ++next;
    }
    if (next == moments.size()) break;
    out += "wait " + std::to_string(std::max(wait, 0.0)) + "\n";
    elapsed += std::max(wait, 0.0);
  }
  return out;
}

// Paused during the run-in, in the ride and in the second after the finish, the ride stands still; a restart from
// that last second starts the level afresh instead of going on to the next.
TEST(MotoPause, HoldsTheRideAtEveryStageAndARestartInTheFinishStartsAfresh) {
  const std::string route = WithPauses(ReadRoute("foundry-moto"), {2.2, 20, 43.5}, "restart");
  const Outcome played = PlayRide("next foundry-moto\n" + route + "wait 2.5\nstate\n", "pause");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_EQ(played.states.size(), 7u);
  for (std::size_t pair = 0; pair < 6; pair += 2) {
    SCOPED_TRACE(pair / 2);
    const nlohmann::json& before = played.states[pair];
    const nlohmann::json& after = played.states[pair + 1];
    EXPECT_EQ(after["timeScale"], 0);
    EXPECT_EQ(after["scene"], "Game");
    EXPECT_EQ(before["player"], after["player"]) << "the paused ride stands";
  }
  EXPECT_LT(played.states[0]["player"]["x"].get<float>(), 21) << "the first pause is in the run-in";
  EXPECT_GT(played.states[4]["player"]["x"].get<float>(), 501) << "the last is past the track's end";
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], "Game");
  EXPECT_EQ(last["timeScale"], 1);
  EXPECT_LT(last["player"]["x"].get<float>(), 21) << "the ride runs in again";
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("foundry-moto") - 1) << "nothing was passed";
  EXPECT_EQ(Heard(last, "COMPLETE_LEVEL"), 0);
}

/// Seconds after the boot at which the foundry ride, with fire held and no jumps, has just crashed: the spikes and
/// the flyers wear the rider down. Found by riding it once.
double CrashMoment() {
  constexpr double kStep = 0.1;
  constexpr int kSteps = 500;
  std::string probe = std::string(kBeforeFoundry) + "down S\n";
  for (int i = 0; i < kSteps; ++i) probe += "wait 0.1\nstate\n";
  const Outcome played = PlayRide(probe, "crash-probe");
  for (std::size_t i = 0; i < played.states.size(); ++i) {
    if (played.states[i]["health"] == 0) return kStep * static_cast<double>(i + 1);
  }
  ADD_FAILURE() << "the ride without jumps never crashed";
  return 0;
}

struct Leaving {
  const char* name;
  const char* before;  // keys held before the moment of the pause
  double moment;       // seconds after the boot; below zero, that long after the crash
  const char* button;
  const char* scene;
};

class MotoLeaving : public testing::TestWithParam<Leaving> {};

// Home and restart from the pause menu in the run-in, in the ride, and while the crash plays: the level is left the
// way asked, and never also failed.
TEST_P(MotoLeaving, ThePauseMenuLeavesTheWayAsked) {
  const Leaving leaving = GetParam();
  const double moment = leaving.moment >= 0 ? leaving.moment : CrashMoment() - leaving.moment;
  const Outcome played = PlayRide(std::string(kBeforeFoundry) + leaving.before + "wait " + std::to_string(moment) +
                                      "\n" + PauseThen(leaving.button) + "wait 4\nstate\n",
                                  leaving.name);
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_EQ(played.states.size(), 3u);
  if (leaving.moment < 0) EXPECT_EQ(played.states[0]["health"], 0) << "paused in the crash";
  const nlohmann::json& last = played.states.back();
  EXPECT_EQ(last["scene"], leaving.scene);
  EXPECT_EQ(last["store"]["map-level"], MapLevelOf("foundry-moto") - 1);
  EXPECT_EQ(last["timeScale"], 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, MotoLeaving,
                         testing::Values(Leaving{"home-run-in", "", 2.2, "home", "Home"},
                                         Leaving{"restart-ride", "down S\n", 15, "restart", "Game"},
                                         Leaving{"home-crash", "down S\n", -0.5, "home", "Home"},
                                         Leaving{"restart-crash", "down S\n", -0.5, "restart", "Game"}),
                         [](const testing::TestParamInfo<Leaving>& info) {
                           std::string name = info.param.name;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
