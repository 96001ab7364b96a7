/*
 * Steps the engine by the fixed physics step and puts a finger on its screen. Waiting, tapping and
 * awaiting all go through Frames, so both hooks surround every step they take. Seconds become a
 * frame count first: at 60 Hz, half a second is 30 frames.
 */
#include "runner.h"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

Runner::Runner(std::function<void()> beforeFrame, std::function<void(double)> afterFrame)
    : m_beforeFrame(std::move(beforeFrame)), m_afterFrame(std::move(afterFrame)) {}

void Runner::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    if (m_beforeFrame) m_beforeFrame();
    // Timing starts after the first hook and is read before the second runs, so neither hook
    // counts towards the frame's milliseconds.
    const auto start = std::chrono::steady_clock::now();
    Engine::RunFrame(Clock::kPhysicsStep);
    if (m_afterFrame) {
      m_afterFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
}

void Runner::Wait(double seconds) { Frames(RoundToEven(seconds / Clock::kPhysicsStep)); }

bool Runner::RunUntil(double seconds, const std::function<bool()>& done) {
  const int most = RoundToEven(seconds / Clock::kPhysicsStep);
  // `done` is asked before each frame, so a condition that already holds costs none, and it must
  // bear being asked again below.
  for (int frame = 0; frame < most && !done(); ++frame) Frames(1);
  return done();
}

void Runner::Tap(Vec2 point) {
  CheckOnScreen(point);
  Input::MouseMove(point);
  Input::FingerDown(kFinger, point);
  // A frame runs between down and up, so the engine steps once with the finger held.
  Frames(1);
  Input::FingerUp(kFinger, point);
  Frames(1);
}

void Runner::Await(const std::string& path, double seconds) {
  const int most = RoundToEven(seconds / Clock::kPhysicsStep);
  for (int frame = 0; frame < most; ++frame) {
    if (Ui::TapPoint(path, nullptr)) return;
    Frames(1);
  }
  throw CommandError(path + " never came within reach");
}

Vec2 Runner::WidgetPoint(const std::string& path) {
  std::string problem;
  const std::optional<Vec2> point = Ui::TapPoint(path, &problem);
  if (!point) throw CommandError(problem);
  return *point;
}

void Runner::CheckOnScreen(Vec2 point) {
  const Vec2 screen = Screen::Size();
  if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) {
    throw CommandError("the point is off the screen");
  }
}
