#include "monkey.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

/// A home visit every other scene change, its size in megabytes by the number of the change.
std::vector<MemorySample> Visits(int changes, double (*megabytes)(int change)) {
  std::vector<MemorySample> samples;
  for (int change = 1; change <= changes; ++change) {
    const bool home = change % 2 == 0;
    // A level in between holds far more, which must not count as growth.
    const double size = home ? megabytes(change) : megabytes(change) + 200;
    samples.push_back({change, home ? "Home" : "Game", static_cast<long>(size * 1024)});
  }
  return samples;
}

TEST(MonkeyMemory, GrowthIsJudgedOnTheHomeScreensVisitsPastTheWarmUp) {
  struct Case {
    const char* what;
    int changes;
    double (*megabytes)(int);
    double least;
    double most;
  };
  const Case cases[] = {
      {"flat but for a wobble", 100, [](int c) { return 300.0 + (c % 4 == 0 ? 6 : -6); }, -5, 5},
      {"a megabyte a scene change", 100, [](int c) { return 300.0 + c; }, 99, 101},
      {"a big warm-up, then flat", 100, [](int c) { return c <= 10 ? 100.0 * c : 1000.0; }, -0.1, 0.1},
  };
  for (const Case& c : cases) {
    const std::optional<double> growth = GrowthPer100(Visits(c.changes, c.megabytes));
    ASSERT_TRUE(growth) << c.what;
    EXPECT_GE(*growth, c.least) << c.what;
    EXPECT_LE(*growth, c.most) << c.what;
  }
  EXPECT_FALSE(GrowthPer100(Visits(20, [](int c) { return 300.0 + c; }))) << "too few visits to tell";
}

/// The actions of a run of the program, which starts each run on a clean slate as a player's start of the game does.
std::string Actions(const std::string& options) {
  const std::string command = std::string(PLAYTEST_PROGRAM) + " monkey --trail " + options + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
    pclose(pipe);
  }
  const std::size_t from = out.find("actions:");
  return from == std::string::npos ? std::string() : out.substr(from);
}

TEST(Monkey, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
  const std::string first = Actions("--seed 7 --minutes 0.5");
  ASSERT_NE(first.find("tap "), std::string::npos) << first;
  EXPECT_EQ(first, Actions("--seed 7 --minutes 0.5"));
  EXPECT_NE(first, Actions("--seed 8 --minutes 0.5"));
}

TEST(Monkey, TheLateProfileStartsFarIntoTheCampaign) {
  const MonkeyReport report = PlayMonkey({.seed = 3, .minutes = 0.25, .late = true});
  EXPECT_TRUE(report.findings.empty()) << report.findings.front();
  bool late = false;
  for (const auto& [screen, count] : report.visits) late = late || screen.starts_with("Game Normal foundry-");
  EXPECT_TRUE(late) << "seed 3 starts at the foundry's levels";
}

}  // namespace
