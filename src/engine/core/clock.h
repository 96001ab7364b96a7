#pragma once

#include <compare>
#include <cstdint>

struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31

  auto operator<=>(const Date&) const = default;
};

/// The four clocks: game time (which the time scale slows or stops), real time, the UTC wall clock and the local date.
class Clock {
 public:
  static constexpr float kPhysicsStep = 1.0f / 60;

  /// Game seconds since the start of the run, across scenes.
  static double Now();
  /// Game seconds that this frame covers; inside a physics step, the step's length.
  static float Delta();
  static double RealNow();
  static float RealDelta();
  static std::int64_t Frame();

  static float TimeScale();
  static void SetTimeScale(float scale);

  /// Seconds since 1970-01-01 UTC.
  static double Utc();
  static Date Today();
  /// The local date at a UTC time in seconds since 1970; a time outside the years 1 to 9999 gives the nearest end.
  static Date LocalDate(double utc);
  /// From now on the wall clock follows `RealNow` from `utc`, not the system's clock.
  static void SetUtc(double utc);

  // For the main loop.

  /// Starts a frame. Long frames are clamped, and one close to a whole number of physics steps is snapped to it.
  static void Advance(float realSeconds);
  static void SetInPhysicsStep(bool inside);
};
