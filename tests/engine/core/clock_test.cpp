#include "engine/core/clock.h"

#include <limits>

#include "support/harness.h"

namespace {

// A saved time can be anything: past the calendar's ends it reads as the nearest end, whatever the time zone.
TEST(ClockDates, ATimeBeyondTheCalendarReadsAsItsNearestEnd) {
  constexpr double kDay = 24 * 60 * 60;  // seconds
  const struct {
    double utc;
    int year;
  } cases[] = {
      {1.8e19, 9999},
      {1e300, 9999},
      {std::numeric_limits<double>::infinity(), 9999},
      {-1e300, 1},
      {std::numeric_limits<double>::quiet_NaN(), 1970},
      {1'700'000'000 + kDay / 2, 2023},
  };
  for (const auto& [utc, year] : cases) EXPECT_NEAR(Clock::LocalDate(utc).year, year, 1) << utc;
}

}  // namespace
