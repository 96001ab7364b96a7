#pragma once

#include <string>
#include <string_view>

/// The sixth boss's overheating, the level's and the arena's alike: once a hit leaves it angry, its clips take their
/// "_overheated" looks from the next one on (those playing keep theirs), and its first landing after plays the
/// overheating clip.
struct Boss6Heat {
  static constexpr std::string_view kOverheated = "_overheated";

  /// After each hit that landed.
  void OnHit(bool angry) {
    if (angry) extend = kOverheated;
  }
  /// `clip` in the look the boss has now.
  std::string Look(std::string_view clip) const { return std::string(clip) + extend; }

  /// What the clips' names take on now: nothing, or "_overheated".
  std::string extend;
  /// The overheating clip has played.
  bool transformed = false;
};
