// playtest: runs the game from its bundles without a window, from a script. See README.md.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "arenas.h"
#include "bench.h"
#include "bench_campaign.h"
#include "bench_monsters.h"
#include "campaign.h"
#include "census.h"
#include "checkpoints.h"
#include "driver.h"
#include "gallery.h"
#include "monkey.h"

namespace {

// Differs from the 1 that `Playtest::Run` returns for a failed run, so a calling shell can tell a
// bad command line or an unreadable script from a game that misbehaved.
constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "usage: playtest run FILE|- [--profile DIR] [--seed N]\n"
    "       playtest bench [FIRST [LAST]]\n"
    "       playtest bench-engine\n"
    "       playtest bench-monsters\n"
    "       playtest gallery DIR\n"
    "       playtest campaign [FIRST [LAST]]\n"
    "       playtest checkpoints LEVEL...\n"
    "       playtest arenas [ID]\n"
    "       playtest census [LEVEL...]\n"
    "       playtest monkey [--seed N] [--minutes M] [--late] [--trail]\n";

// Returns the exit status as well as printing, so a caller can end with `return Usage(...)`. An
// empty `problem` prints the usage alone.
int Usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "playtest: " << problem << "\n";
  std::cerr << kUsage;
  return kUsageError;
}

// `args` starts after the word `run`: the script comes first, then options in any order; a
// repeated option overrides the earlier one.
int RunScript(const std::vector<std::string_view>& args) {
  if (args.empty()) return Usage("run needs a script file, or - for the standard input");
  PlaytestOptions options;
  // Options are name and value pairs, hence the step of two. With "a.txt --seed 7", i is 1, the
  // value is `args[2]`, and i = 3 ends the loop; with "a.txt --seed", i + 1 equals the size and
  // the missing value is reported.
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return Usage(std::string(args[i]) + " needs a value");
    const std::string_view value = args[i + 1];
    if (args[i] == "--profile") {
      options.profile = value;
    } else if (args[i] == "--seed") {
      // `from_chars` stops at the first character it cannot use and still succeeds, so "12x" would
      // pass as 12; comparing `end` with the end of the text rejects it. Empty, negative and too
      // large values set `problem`.
      const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
      if (problem != std::errc() || end != value.data() + value.size()) return Usage("the seed must be a whole number");
    } else {
      return Usage("unknown option " + std::string(args[i]));
    }
  }

  std::stringstream text;
  if (args[0] == "-") {
    text << std::cin.rdbuf();
  } else if (std::ifstream file{std::string(args[0])}) {
    text << file.rdbuf();
  } else {
    return Usage("cannot read " + std::string(args[0]));
  }
  std::string error;
  // The second argument names the source in messages, so it is "-" for the standard input.
  const std::optional<Script> script = ParseScript(text.str(), std::string(args[0]), &error);
  if (!script) {
    std::cerr << "playtest: " << error << "\n";
    return kUsageError;
  }
  return Playtest::Run(*script, options, std::cout, std::cerr);
}

// Flags take one argument and the other options two, so the index moves on inside the loop instead
// of by a fixed step.
int RunMonkey(const std::vector<std::string_view>& args) {
  MonkeyOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--late" || args[i] == "--trail") {
      (args[i] == "--late" ? options.late : options.trail) = true;
      continue;
    }
    if (i + 1 >= args.size()) return Usage(std::string(args[i]) + " needs a value");
    // From here `i` stands on the value and the option's name is `args[i - 1]`. In "--late --seed
    // 7" the flag is 0, the name 1 and the value 2.
    const std::string_view value = args[++i];
    if (args[i - 1] == "--seed") {
      const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
      if (problem != std::errc() || end != value.data() + value.size()) return Usage("the seed must be a whole number");
    } else if (args[i - 1] == "--minutes") {
      const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), options.minutes);
      // At 0 minutes the player would only boot the game and never choose an action.
      if (problem != std::errc() || end != value.data() + value.size() || options.minutes <= 0) {
        return Usage("the minutes must be a number above 0");
      }
    } else {
      return Usage("unknown option " + std::string(args[i - 1]));
    }
  }
  return Monkey(options, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
  // `SDL_MAIN_HANDLED` keeps SDL from wrapping `main`, so SDL has to be told that the program did
  // its own start before it is initialised.
  SDL_SetMainReady();
  // The views point into `argv`, which lasts as long as the program, so nothing is copied.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("");
  if (args[0] == "run") return RunScript({args.begin() + 1, args.end()});
  // The size tests are part of the match: a command with a count that does not fit goes on to the
  // last line.
  if (args[0] == "bench-engine" && args.size() == 1) return BenchEngine(std::cout);
  if (args[0] == "bench-monsters" && args.size() == 1) return BenchMonsters(std::cout);
  if (args[0] == "gallery" && args.size() == 2) return Gallery(std::string(args[1]), BRASS_GALLERY, std::cout);
  // At most three arguments keeps `bounds[i - 1]` within its two entries. "campaign 3 5" fills
  // both, "campaign 3" leaves the last one empty, and "campaign" leaves both empty.
  if ((args[0] == "campaign" || args[0] == "bench") && args.size() <= 3) {
    std::optional<int> bounds[2];
    for (std::size_t i = 1; i < args.size(); ++i) {
      int level = 0;
      const auto [end, problem] = std::from_chars(args[i].data(), args[i].data() + args[i].size(), level);
      if (problem != std::errc() || end != args[i].data() + args[i].size()) return Usage("a level is a whole number");
      bounds[i - 1] = level;
    }
    if (args[0] == "bench") return BenchCampaign(BRASS_ROUTES, bounds[0], bounds[1], std::cout);
    return Campaign(BRASS_ROUTES, bounds[0], bounds[1], std::cout);
  }
  if (args[0] == "checkpoints" && args.size() >= 2) {
    int failed = 0;
    // Every level is checked even after one fails; the sum is then reduced to 0 or 1, because a
    // large sum would not survive as an exit status.
    for (std::size_t i = 1; i < args.size(); ++i) failed += Checkpoints(BRASS_ROUTES, std::string(args[i]), std::cout);
    return failed == 0 ? 0 : 1;
  }
  if (args[0] == "arenas" && args.size() <= 2) {
    std::optional<int> only;
    if (args.size() == 2) {
      int id = 0;
      const auto [end, problem] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), id);
      if (problem != std::errc() || end != args[1].data() + args[1].size()) return Usage("an arena is a whole number");
      only = id;
    }
    return Arenas(BRASS_ROUTES, only, std::cout);
  }
  if (args[0] == "census") return Census(BRASS_ROUTES, {args.begin() + 1, args.end()}, std::cout);
  if (args[0] == "monkey") return RunMonkey({args.begin() + 1, args.end()});
  return Usage("unknown command " + std::string(args[0]));
}
