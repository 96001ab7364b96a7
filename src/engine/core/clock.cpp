/*
 * Keeps game time and real time as sums of frame lengths that `Advance` adds once per frame, so
 * the readings stay constant within a frame. The exceptions are `Delta`, which changes inside a
 * physics step, and the wall clock, which reads the system until `SetUtc` ties it to real time.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

namespace {

constexpr float kLongestFrame = 0.1f;
constexpr float kSnapTolerance = 0.002f;
// Seconds from 1970 to the first moment of the year 1 and to the last of the year 9999: the calendar's ends. A time
// beyond them reads as the nearest end, since the system's calendar cannot hold it.
constexpr double kFirstSecond = -62135596800;
constexpr double kLastSecond = 253402300799;

double g_now = 0;
double g_realNow = 0;
float g_delta = 0;
float g_realDelta = 0;
float g_timeScale = 1;
std::int64_t g_frame = 0;
bool g_inPhysicsStep = false;
std::optional<double> g_utcAtStart;

}  // namespace

double Clock::Now() { return g_now; }
float Clock::Delta() { return g_inPhysicsStep ? kPhysicsStep : g_delta; }
double Clock::RealNow() { return g_realNow; }
float Clock::RealDelta() { return g_realDelta; }
std::int64_t Clock::Frame() { return g_frame; }
float Clock::TimeScale() { return g_timeScale; }
// A negative scale becomes 0, so game time never runs backwards.
void Clock::SetTimeScale(float scale) { g_timeScale = std::max(scale, 0.0f); }
void Clock::SetInPhysicsStep(bool inside) { g_inPhysicsStep = inside; }
// Stores the offset from `g_realNow`, so `Utc` gives exactly `utc` now and moves on with the
// frames.
void Clock::SetUtc(double utc) { g_utcAtStart = utc - g_realNow; }

double Clock::Utc() {
  if (g_utcAtStart) return *g_utcAtStart + g_realNow;
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Date Clock::Today() { return LocalDate(Utc()); }

Date Clock::LocalDate(double utc) {
  // Not a number reads as 1970. Rounding down keeps a time before 1970 in its own second: -0.5
  // becomes -1, where a plain cast would give 0.
  const double second = std::isnan(utc) ? 0 : std::clamp(std::floor(utc), kFirstSecond, kLastSecond);
  const auto time = static_cast<std::time_t>(second);
  std::tm local{};
  localtime_r(&time, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void Clock::Advance(float realSeconds) {
  const float clamped = std::clamp(realSeconds, 0.0f, kLongestFrame);
  const float snapped = std::round(clamped / kPhysicsStep) * kPhysicsStep;
  // A frame of 0.0175 is within the tolerance of one step and becomes 1/60; 0.010 is too far off
  // and stays. Very short frames round to zero steps, and the first test keeps them from being
  // lost.
  g_realDelta = snapped > 0 && std::abs(clamped - snapped) < kSnapTolerance ? snapped : clamped;
  g_delta = g_realDelta * g_timeScale;
  // Adds the clamped length, so real time falls behind the system's clock after a long frame.
  g_realNow += g_realDelta;
  g_now += g_delta;
  ++g_frame;
}
