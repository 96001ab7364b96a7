#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "script.h"

struct PlaytestOptions {
  std::uint64_t seed = 0;
  /// The store's folder; empty for a throw-away one that is removed afterwards.
  std::string profile;
  /// `boot` shows the engine's demo scene instead of the game's boot.
  bool demo = false;
};

/// Runs scripts as `playtest run` does: on a fixed 60 Hz clock as fast as it can, without a window, drawing only for
/// `shot`. Tests call it directly.
class Playtest {
 public:
  static constexpr int kFailed = 1;

  /// `state` and `objects` lines go to `out`, the log and failures to `log`. Returns 0, or `kFailed` when a command
  /// failed or the log got an error.
  static int Run(const Script& script, const PlaytestOptions& options, std::ostream& out, std::ostream& log);
};

/// The campaign's level names in map order, as the boot scene lists them; mounts the bundles when none are.
std::vector<std::string> ShippedLevels();

/// The map level of a shipped level, or -1 when the list has no such name.
int MapLevelOf(const std::string& name);
