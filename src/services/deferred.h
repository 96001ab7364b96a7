#pragma once

#include <functional>

/// Runs callbacks on the main thread a frame or more later, as outside services answer. They run after the updates of
/// a frame, also while the game is paused, and survive scene changes.
class Deferred {
 public:
  /// At the next frame, or once `ready` holds.
  static void Later(std::function<void()> callback, std::function<bool()> ready = {});
  static void AfterSeconds(double realSeconds, std::function<void()> callback);
};
