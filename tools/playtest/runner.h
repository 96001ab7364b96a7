#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"

/// The game's scenes by name, once active.
constexpr std::string_view kBootScene = "Loading";
constexpr std::string_view kHomeScene = "Home";
constexpr std::string_view kGameScene = "Game";

/// A command that could not be carried out.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The run's frames and a finger on its screen. The script's commands and the bot both play through it, so every
/// frame either of them steps has the run's own settings put back before it and the run's hook called after it.
class Runner {
 public:
  /// `beforeFrame` puts back the run's settings; `afterFrame` is given the real milliseconds the engine's frame took.
  Runner(std::function<void()> beforeFrame, std::function<void(double)> afterFrame);

  void Frames(int count);
  void Wait(double seconds);
  /// Runs frames until `done`, at most `seconds`; says whether it came true.
  bool RunUntil(double seconds, const std::function<bool()>& done);
  /// A finger down and up at a window point, a frame each.
  void Tap(Vec2 point);
  /// Runs until a finger can reach the widget, at most `seconds`.
  void Await(const std::string& path, double seconds);

  /// Where a finger reaches the widget, through the interface's own hit test.
  static Vec2 WidgetPoint(const std::string& path);
  /// Refuses a window point that lies off the screen.
  static void CheckOnScreen(Vec2 point);

  /// A finger, not the mouse, so that taps never look like a hovering pointer.
  static constexpr int kFinger = 1;

 private:
  std::function<void()> m_beforeFrame;
  std::function<void(double)> m_afterFrame;
};
