/*
 * Keeps countdowns as text in the store, so they run on against the UTC clock between sessions.
 * Begin reads or creates the start and length and yields the seconds left, which the formatters
 * turn into clock text, showing negative values as zero.
 */
#include "game/menus/chests/countdown.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/platform/store.h"

namespace Countdown {

namespace {

constexpr long kSecondsPerMinute = 60;
constexpr long kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr long kHoursPerDay = 24;

std::string Text(double value) {
  char buffer[64];
  // Writes the shortest text that parses back to the same double, so a stored value rewritten by
  // Begin does not drift.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

long WholeSeconds(double seconds) { return std::max(0L, static_cast<long>(std::floor(seconds))); }

std::string TwoDigits(long value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02ld", value);
  return buffer;
}

}  // namespace

double Now() { return Clock::Utc(); }

double Stored(std::string_view key, double fallback) {
  if (!Store::Has(key)) return fallback;
  const std::string text = Store::GetText(key);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse: "12x", infinity and NaN give the fallback too.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) ? value : fallback;
}

double Begin(std::string_view startKey, std::string_view lengthKey, double defaultLength) {
  const double now = Now();
  const double start = Stored(startKey, now);
  const double length = Stored(lengthKey, defaultLength);
  Store::SetText(startKey, Text(start));
  Store::SetText(lengthKey, Text(length));
  Store::Flush();
  // A start 100 seconds ago with a length of 300 gives 200. A countdown that has run out gives
  // zero or less and keeps its old start.
  return length - (now - start);
}

std::string MinutesSeconds(double seconds) {
  const long whole = WholeSeconds(seconds);
  // 3725 seconds give "02:05".
  return TwoDigits(whole % kSecondsPerHour / kSecondsPerMinute) + ":" + TwoDigits(whole % kSecondsPerMinute);
}

std::string HoursMinutesSeconds(double seconds) {
  const long whole = WholeSeconds(seconds);
  // 90000 seconds, or 25 hours, give "01:00:00".
  return TwoDigits(whole / kSecondsPerHour % kHoursPerDay) + ":" + MinutesSeconds(seconds);
}

}  // namespace Countdown
