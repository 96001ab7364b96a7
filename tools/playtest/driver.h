#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
  /// Called after every frame with the real milliseconds the engine's frame took, for benchmarks.
  std::function<void(double)> afterFrame;
};

/// Runs scripts as `playtest run` does: on a fixed 60 Hz clock as fast as it can, without a window, drawing only for
/// `shot`. Tests call it directly.
class Playtest {
 public:
  static constexpr int kFailed = 1;

  /// `state` and `objects` lines go to `out`, the log and failures to `log`. Returns 0, or `kFailed` when a command
  /// failed or the log got an error.
  static int Run(const Script& script, const PlaytestOptions& options, std::ostream& out, std::ostream& log);

  /// Where a run's commands come from when they are chosen as it goes: the next one, or none to end the run. It is
  /// asked again after each command has run, and may look at the game in between.
  using CommandSource = std::function<std::optional<Command>()>;
  /// Runs the commands that `next` gives, at a window of `size` pixels, as `Run` does a script's; `source` names
  /// them in messages. `draws` opens the picture that `shot` saves.
  static int Run(const CommandSource& next, const std::string& source, Vec2 size, const PlaytestOptions& options,
                 std::ostream& out, std::ostream& log, bool draws = false);
};

/// Mounts the packed bundles afresh through the game's own provider, as the game does at its start; a bundle that
/// does not mount is a warning in the log.
void MountBundles();

/// The campaign's level names in map order, as the boot scene lists them; mounts the bundles when none are.
std::vector<std::string> ShippedLevels();

/// The map level of a shipped level, or -1 when the list has no such name.
int MapLevelOf(const std::string& name);
