#include "packer.h"
#include "probe.h"
#include "support/harness.h"

namespace {

// The twins of the refused maps, mended: a well with spikes on its floor kills whoever drops in, a dip beside it has
// a ledge out, the roof with the key has a step back up beside it, and the tower a lift up to its exit. All pack.
TEST(ReachTest, AWellThatKillsALedgeOutAStepBackUpAndALiftPass) {
  TestFolder folder;
  const PackResult result = Pack({Fixture("reach"), folder / "bundles", folder / "cache"});
  EXPECT_EQ(result.problems, std::vector<std::string>{});
}

}  // namespace
