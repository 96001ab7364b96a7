#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

/// How `playtest monkey` plays.
struct MonkeyOptions {
  std::uint64_t seed = 1;
  /// Game minutes to play, on the fixed 60 Hz clock.
  double minutes = 1;
  /// From a profile far into the campaign, rich, with every arena open, instead of a fresh one.
  bool late = false;
  /// Prints every action, not only the last ones before a finding.
  bool trail = false;
};

/// The process's resident size when a scene came in.
struct MemorySample {
  int change = 0;  // scene changes so far
  std::string scene;
  long kilobytes = 0;
};

/// What a monkey run found and where it went.
struct MonkeyReport {
  /// Each a line: an error in the log, a failed command, a dead end, memory that grew.
  std::vector<std::string> findings;
  /// Every action it took, a line each with its game time: "12.35 tap interface/main-panel/button-play".
  std::vector<std::string> trail;
  std::vector<MemorySample> memory;
  /// How often it came onto each screen: a popup, a panel, or a level by mode and name ("Game Moto foundry-moto").
  std::map<std::string, int> visits;
  /// `GrowthPer100` of `memory`.
  std::optional<double> growthPer100;
  int sceneChanges = 0;
  double minutes = 0;
};

/// Plays as a random but plausible player: taps whatever widget a finger can reach (the least tapped first), presses
/// keys and the pad in levels, leaves a screen the way a player does after a while (a popup's close, the pause's home
/// button), and watches for errors in the log, dead ends, and resident memory that grows across scene changes. The
/// same options play the same run.
MonkeyReport PlayMonkey(const MonkeyOptions& options);

/// The resident size's least-squares growth across the home screen's samples past the warm-up, in megabytes per 100
/// scene changes; none when there are too few of them to tell.
std::optional<double> GrowthPer100(const std::vector<MemorySample>& samples);

/// `playtest monkey`: plays, then prints the findings, where it went and the memory. Returns 0 when nothing was found.
int Monkey(const MonkeyOptions& options, std::ostream& out);
