#pragma once

/// The player's program around the engine: one window, its renderer, and the loop that feeds input to the engine,
/// runs a frame and draws it.
class App {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  /// Opens the window and its renderer. Without a display, prints one line ("no display: ...") and returns false.
  static bool Open();
  /// Runs frames until the window is closed or the process is told to stop, then runs the quit hooks.
  static void Run();
  static void Close();
  /// Seconds of the shortest frame: the display's pace, but never more than 60 frames a second. A rate of 0 or
  /// less (the display does not say) counts as 60.
  static double ShortestFrame(int refreshRate);
};
