/*
 * Tests playtest scripts at three depths: ParseScript turns text into commands or a message,
 * Playtest::Run plays the commands inside this process, and the built program is started through a
 * shell. The in-process runs go through RunScript, which collects status, output and log, and
 * Lines then splits the output into one JSON value per printing command. Those runs share the
 * process, so statics can outlive a run, and the order of runs within a test can matter.
 */
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver.h"
#include "engine/core/content.h"
#include "engine/core/random.h"
#include "support/harness.h"

namespace {

/// Wanders by the dice, so that a run depends on its seed.
class Drifter : public Component {
  // The step is up to one unit either way on both axes for each update, not scaled by time, so two
  // runs agree only if they make the same number of updates as well as the same rolls.
  void OnUpdate() override { SetPosition(Position() + Vec2{Random::Float(-1, 1), Random::Float(-1, 1)}); }
};
// Registration lets the template below name the type, and lets the objects command accept it,
// since that command refuses a component it does not know.
REGISTER_COMPONENT(Drifter);

/// Fails a run from inside the frame, after a while.
class Complainer : public Component {
  void OnStart() override {
    // Half a second falls well inside the two seconds that the error test waits, so the error
    // comes up during the wait and not while the spawn command runs.
    After(0.5f, [] { Log::Error("the complainer complains"); });
  }
};
REGISTER_COMPONENT(Complainer);

struct Outcome {
  // Stays at -1 when the script did not parse, so a check for 0 fails then too.
  int status = -1;
  std::string out;
  std::string log;
};

// Parses the text under the name "test", which the run's messages then carry, and plays it to its
// end or its first error. A text that does not parse fails the calling test without stopping it:
// the caller gets an Outcome with status -1 and empty streams.
Outcome RunScript(std::string_view text, std::uint64_t seed = 0) {
  std::string error;
  const std::optional<Script> script = ParseScript(text, "test", &error);
  EXPECT_TRUE(script) << error;
  // EXPECT_TRUE does not leave the function, so without this return the empty optional would be
  // dereferenced below.
  if (!script) return {};
  std::ostringstream out;
  std::ostringstream log;
  const int status = Playtest::Run(*script, {.seed = seed}, out, log);
  return {status, out.str(), log.str()};
}

// A line's index is the place of its state or objects command among the printing commands of the
// script. Empty output gives an empty list, so check the size, or use at(), before indexing.
std::vector<Data> Lines(const std::string& out) {
  std::vector<Data> lines;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) lines.push_back(Json(line));
  return lines;
}

class PlaytestTest : public testing::Test {
 protected:
  void SetUp() override {
    // The tail has no components and sits one unit above its parent. It shows that a child is
    // listed with its parent's position added, and that a listing by component leaves it out.
    Content::Add("template/drifter", R"({"Drifter": {}, "children": {"tail": {"position": [0, 1]}}})");
    Content::Add("template/complainer", R"({"Complainer": {}})");
  }
};

TEST(PlaytestScript, ReadsEachWordWithItsLine) {
  std::string error;
  const auto script = ParseScript(
      "# a comment\n\nset name \"Ada Lovelace\"\nset coins 12\nhold Right 0.5\n"
      "tap 640 360\nspawn drifter -2 3.5\nobjects Drifter\nclock -86400\n",
      "moves.txt", &error);
  ASSERT_TRUE(script) << error;
  // The checks below index up to 6, so a wrong count has to end the test here.
  ASSERT_EQ(script->commands.size(), 7u);
  const auto& c = script->commands;
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[0].value, Data("Ada Lovelace"));
  EXPECT_EQ(c[1].value, Data(12));
  EXPECT_EQ(c[2].name, "Right");
  EXPECT_EQ(c[2].seconds, 0.5);
  EXPECT_THAT(c[3].point, IsNear({640, 360}));
  EXPECT_EQ(c[4].name, "drifter");
  EXPECT_THAT(c[4].point, IsNear({-2, 3.5f}));
  EXPECT_EQ(c[5].name, "Drifter");
  // The clock takes negative seconds, here a whole day back, where wait refuses them.
  EXPECT_EQ(c[6].seconds, -86400);
  EXPECT_FALSE(script->Draws());
}

// Compares whole messages, made of the name given to ParseScript, the line counted from 1, and the
// reason. In the first case the bad word follows a command and an empty line, so the message says
// 3. Rewording a message in the parser means changing its case here.
TEST(PlaytestScript, NamesTheLineAndTheReason) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"boot\n\nwait soon\n", "moves.txt:3: the seconds must be a number, not \"soon\""},
      {"wait -1", "moves.txt:1: the seconds cannot be negative"},
      {"# fly\nfly 2\n", "moves.txt:2: unknown command \"fly\""},
      {"down Hyperspace", "moves.txt:1: unknown key \"Hyperspace\""},
      {"hold Space", "moves.txt:1: usage: hold KEY SECONDS"},
      {"set coins 1.5", "moves.txt:1: the value must be a whole JSON number or a JSON string, not 1.5"},
      {"set name Ada", "moves.txt:1: the value must be a whole JSON number or a JSON string, not Ada"},
      {"spawn coin 1", "moves.txt:1: usage: spawn TEMPLATE X Y"},
      {"tap 1 2x", "moves.txt:1: y must be a number, not \"2x\""},
      {"tap a b c", "moves.txt:1: usage: tap PATH or tap X Y"},
      {"state now", "moves.txt:1: usage: state"},
      {"challenge", "moves.txt:1: usage: challenge ID"},
      {"challenge first", "moves.txt:1: an arena is a whole number from 0"},
      {"fight", "moves.txt:1: usage: fight SECONDS"},
      {"await panel", "moves.txt:1: usage: await PATH SECONDS"},
      {"level", "moves.txt:1: usage: level N or level NAME"},
      {"level -2", "moves.txt:1: map levels count from 0, the tutorial"},
      {"remote", "moves.txt:1: usage: remote FILE or remote none"},
      {"popup Jukebox", "moves.txt:1: unknown popup \"Jukebox\""},
      {"home now", "moves.txt:1: usage: home"},
      {"screen 800", "moves.txt:1: usage: screen W H"},
      {"screen 0 600", "moves.txt:1: the window's sides are whole pixels from 1 to 8192"},
      {"screen 800.5 600", "moves.txt:1: the window's sides are whole pixels from 1 to 8192"},
      {"press", "moves.txt:1: usage: press PATH or press X Y"},
      {"lift 3", "moves.txt:1: usage: lift"},
  };
  for (const auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(ParseScript(text, "moves.txt", &error)) << text;
    EXPECT_EQ(error, message);
  }
}

TEST_F(PlaytestTest, TheSameSeedGivesTheSameObjects) {
  constexpr std::string_view kScript = "spawn drifter 0 0\nspawn drifter 5 0\nwait 1\nobjects\nobjects Drifter\n";
  const Outcome first = RunScript(kScript, 7);
  const Outcome second = RunScript(kScript, 7);
  const Outcome other = RunScript(kScript, 8);
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_EQ(first.out, second.out);
  // Without this check, a run that ignored its seed would pass the comparison above.
  EXPECT_NE(first.out, other.out);

  const std::vector<Data> lines = Lines(first.out);
  ASSERT_EQ(lines.size(), 2u);
  // Two drifters with a tail each make four objects, a parent before its child: 0 is the first
  // drifter, 1 its tail and 2 the second drifter.
  ASSERT_EQ(lines[0].Items().size(), 4u);
  const Data& tail = lines[0][1];
  EXPECT_EQ(tail["path"], Data("drifter/tail"));
  EXPECT_EQ(tail["components"], Data::List());
  // The printed position includes the parent's: a drifter that ends at y 0.4 has its tail at 1.4.
  // The tolerance takes up float rounding.
  EXPECT_NEAR(tail["y"].Number(), lines[0][0]["y"].Number() + 1, 1e-3);
  EXPECT_EQ(lines[0][0]["components"], Data::List({"Drifter"}));
  // Only the objects that have the component.
  EXPECT_EQ(lines[1], Data::List({lines[0][0], lines[0][2]}));
}

TEST_F(PlaytestTest, StateHasEveryKeyBeforeTheGameExists) {
  // The set has to stand before boot, as it is refused once a frame has run.
  const Outcome run = RunScript("set coins 3\nboot\nwait 0.5\nstate\n");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<Data> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u);
  const Data& state = lines[0];

  std::vector<std::string> keys;
  for (const auto& [key, _] : state.Members()) keys.push_back(key);
  // ElementsAre checks number and order too, so a key that is added, dropped or moved fails here.
  EXPECT_THAT(keys,
              testing::ElementsAre("scene", "mode", "time", "timeScale", "health", "player", "store", "analytics"));
  EXPECT_TRUE(state["scene"].IsText());
  EXPECT_GE(state["time"].Number(), 0.5);
  EXPECT_EQ(state["timeScale"], Data(1));
  EXPECT_TRUE(state["store"].IsMap());
  EXPECT_TRUE(state["mode"].IsText());
  EXPECT_TRUE(state["analytics"].IsList());
}

/// The names of the levels in play, from an `objects` line.
std::vector<std::string> LevelsInPlay(const Data& objects) {
  std::vector<std::string> names;
  for (const Data& object : objects.Items()) {
    const std::string& path = object["path"].Text();
    // The 7 is the length of "/level/". The second find turns down what lies inside a level, as
    // its path has a further slash: a path ending in "/level/level-roof-2" gives "level-roof-2",
    // and the same path followed by "/door" gives nothing.
    if (const std::size_t at = path.rfind("/level/level-"); at != path.npos && path.find('/', at + 7) == path.npos) {
      names.push_back(path.substr(at + 7));
    }
  }
  return names;
}

TEST_F(PlaytestTest, LevelBootsIntoThatMapLevelWithTheControlsOn) {
  // Map level 2 is the list's third entry: the tutorial, level 0, plays the first.
  const Outcome run = RunScript("level 2\nstate\nobjects\n");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<Data> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  const Data& state = lines[0];
  EXPECT_EQ(state["scene"], Data("Game"));
  EXPECT_EQ(state["mode"], Data("Normal"));
  // The store holds one less than the map's number, so map level 2 is saved as 1.
  EXPECT_EQ(state["store"]["map-level"], Data(1));
  EXPECT_GT(state["health"].Number(), 0);
  ASSERT_TRUE(state["player"].IsMap());
  EXPECT_TRUE(state["player"]["x"].IsNumber());
  // The event carries the map's number, 2, and not the stored 1.
  EXPECT_THAT(state["analytics"].Items(), testing::Contains(Data("LEVEL_START_2")));
  EXPECT_THAT(LevelsInPlay(lines[1]), testing::ElementsAre("level-roof-2"));
}

// `next` finds the level by its place in the shipped list, so a script keeps its level when others are added.
TEST_F(PlaytestTest, NextSavesTheProgressThatPutsTheNamedLevelNext) {
  const Outcome run = RunScript("next roof-3\nboot\nwait 3\nstate\nobjects\n");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<Data> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  // Again one less than the map's number, but worked out from the list, so the expected value
  // moves along when a level goes in ahead of roof-3.
  EXPECT_EQ(lines[0]["store"]["map-level"], Data(MapLevelOf("roof-3") - 1));
  EXPECT_THAT(LevelsInPlay(lines[1]), testing::ElementsAre("level-roof-3"));

  // The name is looked up when the script runs, not when it is parsed, so this text parses and the
  // run fails.
  const Outcome missing = RunScript("next nowhere\nboot\n");
  EXPECT_EQ(missing.status, Playtest::kFailed);
  EXPECT_THAT(missing.log, testing::HasSubstr("the level list has no \"nowhere\""));
}

// `play` goes on from the home screen as a player does: the first visit's daily reward is claimed and Play tapped.
TEST_F(PlaytestTest, PlayGoesOnFromTheHomeScreenToTheNextLevel) {
  const Outcome run = RunScript("next roof-5\nhome\nplay\nstate\nwait 1\nobjects\n");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<Data> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["scene"], Data("Game"));
  EXPECT_GT(lines[0]["store"]["user-coin"].Number(), 0) << "the daily reward was claimed on the way";
  EXPECT_THAT(LevelsInPlay(lines[1]), testing::ElementsAre("level-roof-5"));
}

// A held finger runs the hero from the pad's run button, slides onto the other one and back, and lets go.
TEST_F(PlaytestTest, PressSlideAndLiftHoldAFingerAsAMouseButtonDragsIt) {
  constexpr const char* kPad = "game-scene-manager/mode-normal/controls/";
  const Outcome run =
      RunScript(fmt::format("level 1\nwait 2.5\nstate\npress {0}right\nwait 1\nstate\nslide {0}left\nwait 0.5\n"
                            "state\nlift\nwait 0.5\nstate\n",
                            kPad));
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<Data> states = Lines(run.out);
  ASSERT_EQ(states.size(), 4u);
  // The hero's x in each state: 0 before the press, 1 after a second to the right, 2 after half a
  // second to the left, 3 half a second after the lift.
  const auto x = [&](std::size_t i) { return states[i]["player"]["x"].Number(); };
  EXPECT_GT(x(1), x(0) + 5) << "held on the run button";
  // The margin is smaller than the one above because the finger stays on this button for half as
  // long.
  EXPECT_LT(x(2), x(1) - 2) << "slid onto the other way";
  EXPECT_NEAR(x(3), x(2), 0.2) << "let go: a step at the most, as the release is read after the frame's physics";
  // A lift with nothing pressed is well-formed text, so the run has to refuse it, not the parser.
  const Outcome lifted = RunScript("level 1\nlift\n");
  EXPECT_NE(lifted.status, 0);
  EXPECT_THAT(lifted.log, testing::HasSubstr("lift with no finger down"));
}

TEST_F(PlaytestTest, LevelByNamePlaysThatAssetInPlaceOfTheListsAndRefusesAMissingOne) {
  // A fresh profile starts on the list's first level, the tutorial.
  const Outcome run = RunScript("level roof-2\nobjects\n");
  ASSERT_EQ(run.status, 0) << run.log;
  // at() throws if the run printed nothing, where the index operator would read past the end.
  EXPECT_THAT(LevelsInPlay(Lines(run.out).at(0)), testing::ElementsAre("level-roof-2"));

  const Outcome missing = RunScript("level nowhere\n");
  EXPECT_EQ(missing.status, Playtest::kFailed);
  EXPECT_THAT(missing.log, testing::HasSubstr("there is no level \"nowhere\""));
}

// Runs in one process start as fresh launches do: an arena's run leaves no challenge mode for the next.
TEST_F(PlaytestTest, ARunAfterAnArenaStartsInTheCampaignsMode) {
  // Unless the arena's run succeeded, the mode checked below would say nothing about what it
  // leaves behind.
  ASSERT_EQ(RunScript("challenge 0\n").status, 0);
  const Outcome run = RunScript("home\nstate\n");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(Lines(run.out).at(0)["mode"], Data("Normal"));
}

TEST_F(PlaytestTest, HomeBootsToTheHomeScreenAndPopupAsksItsManager) {
  const Outcome run = RunScript("home\nstate\npopup Store\nobjects PopupStore\n");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<Data> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["scene"], Data("Home"));
  EXPECT_TRUE(lines[0]["health"].IsNull()) << "not in a level";
  EXPECT_TRUE(lines[0]["player"].IsNull());
  // The manager made the store from its template and showed it.
  ASSERT_EQ(lines[1].Items().size(), 1u);
  EXPECT_EQ(lines[1][std::size_t{0}]["path"], Data("interface/popups/popup-store"));
}

TEST_F(PlaytestTest, RemoteServesThatFileOrAFailingFetch) {
  // The process id keeps test processes that run side by side from using the same file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("playtest-remote-" + std::to_string(::getpid()) + ".json");
  {
    // The stream closes at the end of this block, so the text is written out before a run reads
    // the file.
    std::ofstream out(file);
    out << R"({"LEVEL_SHOW_LUCKY_SPIN": 42})";
  }
  const auto luckySpin = [](const Outcome& run) {
    const std::vector<Data> lines = Lines(run.out);
    // A run that printed nothing gives a null value here, so it shows up as a failed check and not
    // as a read past the end.
    return lines.empty() ? Data() : lines[0]["store"]["LEVEL_SHOW_LUCKY_SPIN"];
  };
  // The failing fetch first: the settings' statics outlive a run in this process.
  const Outcome none = RunScript("remote none\nboot\nstate\n");
  const Outcome served = RunScript("remote " + file.string() + "\nboot\nstate\n");
  // Removed ahead of the asserts, since a failing one returns from the test and would leave the
  // file behind.
  std::filesystem::remove(file);
  ASSERT_EQ(served.status, 0) << served.log;
  ASSERT_EQ(none.status, 0) << none.log;
  EXPECT_EQ(luckySpin(served), Data(42));
  EXPECT_NE(luckySpin(none), Data(42));

  // Both texts parse and fail in the run: the first asks for remote after the first frame, the
  // second names a file that does not exist.
  for (const char* script : {"boot\nremote none\n", "remote no-such-file.json\n"}) {
    EXPECT_EQ(RunScript(script).status, Playtest::kFailed) << script;
  }
}

// The failures differ in kind: an unknown template, an error logged by a component in the middle
// of a wait, a command that comes too late, and an unknown component.
TEST_F(PlaytestTest, AnErrorFailsTheRunWhereItHappens) {
  const struct {
    const char* script;
    const char* why;
  } cases[] = {
      {"state\nspawn no-such-thing 0 0\nstate\n", "unknown template \"no-such-thing\""},
      {"state\nspawn complainer 0 0\nwait 2\nstate\n", "the complainer complains"},
      {"state\nwait 1\nset coins 3\nstate\n", "set comes before the first frame"},
      {"state\nobjects Nothing\nstate\n", "unknown component \"Nothing\""},
  };
  for (const auto& [script, why] : cases) {
    const Outcome run = RunScript(script);
    EXPECT_EQ(run.status, Playtest::kFailed) << script;
    EXPECT_THAT(run.log, testing::HasSubstr(why));
    // The prefix is the name RunScript gives its scripts, so the log says where the run failed as
    // well as why.
    EXPECT_THAT(run.log, testing::HasSubstr("test:"));
    // The run stops there: the first state printed, the last did not.
    EXPECT_EQ(Lines(run.out).size(), 1u) << script;
  }
}

TEST_F(PlaytestTest, ShotSavesAPictureOfTheChosenScreenSize) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("playtest-shot-" + std::to_string(::getpid()) + ".png");
  const struct {
    const char* screen;
    int width;
    int height;
  } cases[] = {{"", 1280, 720}, {"screen 960 720\n", 960, 720}, {"screen 1680 720\n", 1680, 720}};
  for (const auto& [screen, width, height] : cases) {
    // Clears the picture of the case before, so a shot that saves nothing makes the load fail
    // instead of passing on an old file.
    std::filesystem::remove(file);
    // The first case adds no screen command and so checks the default size, 1280 by 720.
    const Outcome run = RunScript(std::string(screen) + "boot\nshot " + file.string() + "\n");
    ASSERT_EQ(run.status, 0) << run.log;
    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, width) << screen;
    EXPECT_EQ(picture->h, height) << screen;
    // The surface from IMG_Load belongs to the caller, so each round frees its own.
    SDL_FreeSurface(picture);
  }
  std::filesystem::remove(file);
  // The size is the window's from its first frame on.
  const Outcome late = RunScript("boot\nscreen 960 720\n");
  EXPECT_EQ(late.status, Playtest::kFailed);
  EXPECT_THAT(late.log, testing::HasSubstr("screen comes before the first frame"));
}

/// The program itself: what goes to which stream, and its exit status.
TEST(PlaytestProgram, PrintsOnlyStateAndObjectsAndExitsWithTheOutcome) {
  // The status tells the outcomes apart: 0 for a finished run, 2 for a script that does not parse,
  // 1 for a run that fails. In the last case the line printed before the failure still reaches the
  // output.
  const struct {
    const char* script;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {"wait 0.1\nobjects\n", 0, "[]\n", ""},
      {"wait 0.1\nwait never\n", 2, "", "playtest: -:2: the seconds must be a number"},
      {"objects\nspawn ghost 0 0\n", 1, "[]\n", "error: unknown template \"ghost\""},
  };
  for (const auto& [script, status, out, err] : cases) {
    // The order of the redirections matters: errors go to the pipe first and only then is the
    // output dropped; the other way round, both would be lost. The script is printf's format
    // inside single quotes, so a percent sign or a single quote in a new case would not arrive as
    // written.
    const std::string command = std::string("printf '") + script + "' | " PLAYTEST_PROGRAM " run - 2>&1 1>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string errors;
    // An int keeps EOF apart from a byte of value 255.
    for (int c; (c = std::fgetc(pipe)) != EOF;) errors += char(c);
    // The shell's status is that of the last command in the pipeline, the program, and WEXITSTATUS
    // takes the exit code out of what pclose returns.
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), status) << script;
    EXPECT_THAT(errors, testing::HasSubstr(err));

    // The pipe carries one stream, so the program runs a second time with the errors dropped and
    // the output kept.
    const std::string outCommand = std::string("printf '") + script + "' | " PLAYTEST_PROGRAM " run - 2>/dev/null";
    pipe = popen(outCommand.c_str(), "r");
    std::string printed;
    for (int c; (c = std::fgetc(pipe)) != EOF;) printed += char(c);
    pclose(pipe);
    EXPECT_EQ(printed, out) << script;
  }
}

}  // namespace
