#include "packer.h"
#include "probe.h"
#include "support/harness.h"

namespace {

// A well with spikes on its floor kills whoever drops in, a dip has a ledge out of it, the roof with the key has a
// step back up beside it, and the tower's map is listed as not judged: all of them pack.
TEST(ReachTest, DeathsLedgesStepsAndUnjudgedMapsPass) {
  TestFolder folder;
  const PackResult result = Pack({Fixture("reach"), folder / "bundles", folder / "cache"});
  EXPECT_EQ(result.problems, std::vector<std::string>{});
}

}  // namespace
