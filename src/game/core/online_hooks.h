#pragma once

#include <functional>

/// What the model asks of the online services, which sit above it and fill these in when they start.
struct OnlineHooks {
  /// The profile changed in a way the leaderboard shows.
  static inline std::function<void()> updateLeaderboard;

  static void UpdateLeaderboard() {
    if (updateLeaderboard) updateLeaderboard();
  }
};
