#pragma once

#include <string>
#include <string_view>

/// The wall-clock countdowns that go on while the game is closed (the idle chest, the free spin): a start and a
/// length kept in the store as decimal seconds.
namespace Countdown {

/// Seconds since 1970-01-01 UTC.
double Now();
/// The number under `key`, or `fallback` when it is absent or does not read as a number.
double Stored(std::string_view key, double fallback);
/// Reads the start (now when absent) and the length, writes both back, flushes, and gives the seconds left.
double Begin(std::string_view startKey, std::string_view lengthKey, double defaultLength);
/// "mm:ss", whole hours dropped.
std::string MinutesSeconds(double seconds);
/// "hh:mm:ss", whole days dropped.
std::string HoursMinutesSeconds(double seconds);

}  // namespace Countdown
