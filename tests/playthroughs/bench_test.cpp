// The campaign benchmark over its first two levels: each level gets its own row of figures, from its own frames.

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "bench_campaign.h"

namespace {

struct Row {
  double loadMax = 0;
  double updateMax = 0;
  double drawCallsMax = 0;
  double overdrawMax = 0;
};

/// The figures of the row that starts with `label`, or none.
std::optional<Row> Find(const std::string& text, const std::string& label) {
  const std::regex row(
      label + R"(: load p50 [0-9.]+ max ([0-9.]+) ms; update p50 [0-9.]+ p99 [0-9.]+ max ([0-9.]+) ms; )"
              R"(draw calls p50 [0-9]+ p99 [0-9]+ max ([0-9]+); overdraw p50 [0-9.]+ p99 [0-9.]+ max ([0-9.]+))");
  std::smatch match;
  if (!std::regex_search(text, match, row)) return std::nullopt;
  return Row{std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4])};
}

}  // namespace

TEST(Bench, EachLevelHasItsLoadItsFramesAndWhatTheyDrew) {
  std::ostringstream out;
  ASSERT_EQ(BenchCampaign(ROUTES, 0, 1, out), 0) << out.str();
  const std::string text = out.str();
  for (const std::string label : {"level 0 tutorial", "level 1 roof-1"}) {
    const std::optional<Row> row = Find(text, label);
    ASSERT_TRUE(row) << label << " has no row in:\n" << text;
    EXPECT_GT(row->loadMax, 0) << label;
    EXPECT_GT(row->updateMax, 0) << label;
    // A level shows its world and its controls: a few pages, and more than the window's area once.
    EXPECT_GT(row->drawCallsMax, 1) << label;
    EXPECT_GT(row->overdrawMax, 1) << label;
  }
  EXPECT_NE(text.find("whole run, "), std::string::npos) << text;
  EXPECT_NE(text.find("worst load: level "), std::string::npos) << text;
}
