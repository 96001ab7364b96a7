/*
 * Runs camera shakes from one list shared by all sources. Emit adds an impulse with its start
 * time, and Displacement drops the finished ones and sums what the rest give at the current clock
 * time. Nothing is accumulated between calls, so the view returns to its place once the list is
 * empty.
 */
#include "engine/render/camera_impulse.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(CameraImpulse);

namespace {

constexpr float kShudderHertz = 18;
constexpr float kRumbleHertz = 11;
/// A second, detuned tremble across the first, so that a rumble does not swing on one line.
constexpr float kCrossHertz = 7.3f;
constexpr float kCrossShare = 0.5f;

struct Impulse {
  CameraImpulse::Shape shape;
  std::vector<Vec2> curve;
  Vec2 push;  // direction times force
  double start;
  float duration;
};

std::vector<Impulse> g_running;

float Sampled(const std::vector<Vec2>& curve, float t) {
  if (curve.empty()) return 0;
  if (t <= curve.front().x) return curve.front().y;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    // Takes the first point at or after t, so the points must be in order of time. Between (0, 0)
    // and (0.5, 1), t = 0.25 gives 0.5.
    if (t > curve[i].x) continue;
    const float span = curve[i].x - curve[i - 1].x;
    // Two points at the same time make a jump; the check avoids dividing by zero.
    return span > 0 ? Lerp(curve[i - 1].y, curve[i].y, (t - curve[i - 1].x) / span) : curve[i].y;
  }
  return curve.back().y;
}

/// The displacement at `seconds` into the impulse, as a share of its push, and a sideways share.
Vec2 Signal(const Impulse& impulse, float seconds) {
  const float t = seconds / impulse.duration;
  const auto wave = [seconds](float hertz) { return std::sin(2 * kPi * hertz * seconds); };
  switch (impulse.shape) {
    case CameraImpulse::Shape::Explosion:
      // The strength falls with the square of the time left: halfway through, a quarter remains.
      return {(1 - t) * (1 - t) * wave(kShudderHertz), 0};
    case CameraImpulse::Shape::Rumble: {
      // Zero at both ends, so the rumble starts and stops without a jump.
      const float envelope = std::sin(kPi * t);
      return Vec2{wave(kRumbleHertz), kCrossShare * wave(kCrossHertz)} * envelope;
    }
    case CameraImpulse::Shape::Bump:
      return {std::sin(kPi * t), 0};
    case CameraImpulse::Shape::Curve:
      return {Sampled(impulse.curve, t), 0};
  }
  return {};
}

}  // namespace

void CameraImpulse::Emit(float force) {
  // Signal divides by the duration, so it has to be positive.
  if (m_duration <= 0) return;
  // The settings are copied, so later changes to this component leave a running impulse as it was.
  g_running.push_back({m_shape, m_curve, m_direction * force, Clock::Now(), m_duration});
}

void CameraImpulse::ResetAll() { g_running.clear(); }

int CameraImpulse::Running() {
  std::erase_if(g_running, [](const Impulse& impulse) { return Clock::Now() - impulse.start >= impulse.duration; });
  return static_cast<int>(g_running.size());
}

Vec2 CameraImpulse::Displacement() {
  // Called for its clearing of finished impulses, which keeps t below 1 in Signal.
  Running();
  Vec2 total;
  for (const Impulse& impulse : g_running) {
    const Vec2 signal = Signal(impulse, static_cast<float>(Clock::Now() - impulse.start));
    // The push turned a quarter to the left: (0, 0.25) gives (-0.25, 0).
    const Vec2 across{-impulse.push.y, impulse.push.x};
    total += impulse.push * signal.x + across * signal.y;
  }
  return total;
}
