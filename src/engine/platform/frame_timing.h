#pragma once

struct SDL_Renderer;

/// The window loop's own timing, for measuring the game as players run it. Silent unless the environment sets
/// `BRASS_STORM_TIMING`; then it writes lines starting "timing:" to the standard error: the renderer and the seconds
/// from the process's start to the first frame presented, every ten seconds the frames a second and the CPU time
/// (every thread's, the driver's included) per frame and the longest frame over them, and at the end the peak resident
/// memory.
class FrameTiming {
 public:
  /// After each present.
  static void Presented(SDL_Renderer* renderer);
  /// As the loop ends.
  static void Finish();
};
