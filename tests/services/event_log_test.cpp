/*
 * Makes two of three event logs fail by putting folders in their files' places, then checks that
 * six failed appends give one line in the log and that the third still writes.
 */
#include "services/event_log.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/store.h"
#include "support/harness.h"

namespace {

TEST(EventLog, FilesThatCannotBeWrittenAreToldOfInOneLine) {
  std::string pattern = testing::TempDir() + "events-XXXXXX";
  // `mkdtemp` writes the real name over the X's, so it needs a buffer it may change.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  ASSERT_EQ(Store::Open(folder.string()), std::nullopt);
  // A folder where each file should be: no user's rights open it as a file.
  std::filesystem::create_directory(folder / "analytics.jsonl");
  std::filesystem::create_directory(folder / "attribution.jsonl");
  EventLog analytics("analytics.jsonl");
  EventLog attribution("attribution.jsonl");
  EventLog other("other.jsonl");

  const CapturedLog log;
  for (int event = 0; event < 3; ++event) {
    analytics.Append(R"({"event":"level_start"})");
    attribution.Append(R"({"event":"install"})");
  }
  other.Append(R"({"event":"written"})");
  EXPECT_EQ(log.lines.size(), 1u);
  // The line names the log that failed first. `Each` also passes on an empty list, so the size
  // check above is needed.
  EXPECT_THAT(log.lines, testing::Each(testing::HasSubstr("analytics.jsonl")));
  std::ifstream written(folder / "other.jsonl");
  std::string line;
  EXPECT_TRUE(std::getline(written, line));
  EXPECT_EQ(line, R"({"event":"written"})");

  Store::Close();
  std::filesystem::remove_all(folder);
}

}  // namespace
