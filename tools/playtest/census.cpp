/*
 * Plays each chosen level in two scripted runs and turns what was seen into printed findings and
 * an exit code. Census builds the script for each run from the entry's start line and its route
 * file. Play parses that text, hooks a fresh CensusWatch to the run's frames and carries its
 * findings out in a Run. Shot tallies are judged only once both runs are over. The clock and the
 * list of unknown sounds are shared by the runs, so Play measures from its own start and clears
 * the list first.
 */
#include "census.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "census_watch.h"
#include "driver.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/data.h"
#include "game/core/sound_manager.h"
#include "script.h"

namespace {

/// Game seconds of the standing run, from the boot on.
constexpr double kStandingSeconds = 15;
/// A kind is judged on this many shots at a standing hero at least, so that one spoiled by a frame's timing is no
/// verdict.
constexpr int kFewestAimedShots = 3;
// Compared with a whole line of the route, so the word must stand alone on it.
constexpr std::string_view kBootLine = "boot";
/// Every sound the game asks for is in the clip list: a missing one plays silently.
constexpr int kSoundRule = 7;
constexpr const char* kChallengeTable = "config/challenge";

struct Entry {
  std::string name;
  std::string start;  // before the route's own lines
  bool arena = false;
};

std::vector<Entry> Entries() {
  std::vector<Entry> entries;
  for (const std::string& level : ShippedLevels()) entries.push_back({level, "next " + level + "\n", false});
  const Data table = Content::ReadData(kChallengeTable);
  for (const Data& arena : table["challengeLevel"].Items()) {
    const Data stages = arena["levelInfo"];
    if (stages.Items().empty()) continue;
    // An arena goes by its first stage's name, which also picks its route file and matches the
    // names asked for.
    entries.push_back({stages.Items().front()["name"].Text(), "challenge " + arena["level"].Text() + "\n", true});
  }
  return entries;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  // Copying the buffer leaves the file stream's own state alone, so this tests the opening. A
  // missing file and an empty one both come back as empty text.
  return in ? text.str() : std::string();
}

/// The standing run: a map level's route up to its boot and no further, or an arena's start; then nothing.
std::string Standing(const Entry& entry, const std::string& route) {
  std::string text = entry.start;
  if (!entry.arena) {
    std::istringstream lines(route);
    // With a route of "a", "boot", "b", only "a" is copied here; the boot line is added back
    // below, and "b" is dropped.
    for (std::string line; std::getline(lines, line) && line != kBootLine;) text += line + "\n";
    text += std::string(kBootLine) + "\n";
  }
  return text + fmt::format("wait {}\n", kStandingSeconds);
}

struct Run {
  std::vector<Finding> findings;
  std::string problem;  // when the run itself failed
  double seconds = 0;   // game seconds played
  std::map<std::string, ShotTally> shots;
};

Run Play(const std::string& text, const std::string& source, bool standing) {
  Run run;
  std::string error;
  const std::optional<Script> script = ParseScript(text, source, &error);
  if (!script) {
    run.problem = error;
    return run;
  }
  CensusWatch watch(standing);
  PlaytestOptions options;
  // The hook holds the watch by reference, so the watch must outlive the run.
  options.afterFrame = [&watch](double) { watch.AfterFrame(); };
  std::ostringstream ignored;
  std::ostringstream log;
  const double began = Clock::Now();
  SoundManager::ForgetUnknownClips();
  // A failed run still hands over the findings made before it broke off.
  if (Playtest::Run(*script, options, ignored, log) != 0) run.problem = log.str();
  run.seconds = Clock::Now() - began;
  run.findings = watch.Findings();
  for (const std::string& name : SoundManager::UnknownClips()) {
    // The list holds names without times, so these findings all stand at 0 s.
    run.findings.push_back({0, fmt::format("sound \"{}\"", name), kSoundRule, "asked for, not in the clip list"});
  }
  // A shot enters the tally when it goes, so those still in the air at the end are not counted.
  run.shots = watch.Shots();
  return run;
}

}  // namespace

int Census(const std::string& routes, const std::vector<std::string_view>& only, std::ostream& out) {
  int passed = 0;
  int failed = 0;
  for (const Entry& entry : Entries()) {
    if (!only.empty() && std::ranges::find(only, entry.name) == only.end()) continue;
    const std::filesystem::path file = std::filesystem::path(routes) / (entry.name + ".txt");
    const std::string route = ReadText(file);
    // A map level's standing run needs the route's opening lines too, so nothing is played without
    // them.
    if (route.empty()) {
      out << entry.name << ": no route in " << file.string() << std::endl;
      ++failed;
      continue;
    }
    // Braced values are evaluated in order: the standing run ends before the other begins, and the
    // summary line relies on their places 0 and 1.
    const std::array runs = {std::pair{"standing", Play(Standing(entry, route), entry.name + " standing", true)},
                             std::pair{"route", Play(entry.start + route, file.string(), false)}};
    std::size_t findings = 0;
    bool broke = false;
    std::map<std::string, ShotTally> shots;
    for (const auto& [how, run] : runs) {
      findings += run.findings.size();
      broke = broke || !run.problem.empty();
      for (const auto& [kind, tally] : run.shots) {
        if (shots[kind].first.empty()) shots[kind].first = std::string(how) + " run, " + tally.first;
        shots[kind].aimed += tally.aimed;
        shots[kind].hits += tally.hits;
      }
    }
    // Rule 4: a kind that shoots hurts a hero standing where it aims.
    std::vector<std::string> harmless;
    for (const auto& [kind, tally] : shots) {
      // Two aimed shots standing and one on the route make the three needed. A single hit in
      // either run, even by a shot not counted as aimed, clears the kind.
      if (tally.aimed >= kFewestAimedShots && tally.hits == 0) {
        harmless.push_back(
            fmt::format("  shots: {}: rule 4: {} shots at a hero standing where they aimed, none hurt him; {}", kind,
                        tally.aimed, tally.first));
      }
    }
    findings += harmless.size();

    out << fmt::format("{}: standing {:.0f} s, route {:.0f} s, {} findings{}", entry.name, runs[0].second.seconds,
                       runs[1].second.seconds, findings, broke ? ", a run failed" : "")
        << std::endl;
    for (const auto& [how, run] : runs) {
      for (const Finding& finding : run.findings) {
        out << fmt::format("  {} {:.1f} s: {}: rule {}: {}", how, finding.time, finding.object, finding.rule,
                           finding.what)
            << std::endl;
      }
      if (!run.problem.empty()) out << "  " << how << " run failed:\n" << run.problem;
    }
    for (const std::string& line : harmless) out << line << std::endl;
    // A run that broke off fails the level even without findings.
    findings == 0 && !broke ? ++passed : ++failed;
  }
  out << passed << " passed, " << failed << " failed" << std::endl;
  return failed == 0 ? 0 : 1;
}
