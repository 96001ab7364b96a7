// No level traps a hero revived at one of its checkpoints: for each checkpoint its route raises, the hero dies soon
// after, comes back there by a heart and still reaches the exit with the player's keys.

#include "checkpoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "driver.h"

namespace {

std::vector<std::string> LevelsOnce() {
  std::vector<std::string> levels = ShippedLevels();
  std::ranges::sort(levels);
  levels.erase(std::ranges::unique(levels).begin(), levels.end());
  return levels;
}

class Checkpoint : public testing::TestWithParam<std::string> {};

TEST_P(Checkpoint, ARevivedHeroStillReachesTheExit) {
  std::ostringstream out;
  EXPECT_EQ(Checkpoints(ROUTES, GetParam(), out), 0) << out.str();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Checkpoint, testing::ValuesIn(LevelsOnce()), [](const auto& info) {
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
