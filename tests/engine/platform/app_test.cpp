/*
 * Checks that the shortest frame follows the refresh rate up to 60, and that 0 or less counts as
 * 60.
 */
#include "engine/platform/app.h"

#include <gtest/gtest.h>

TEST(AppTest, FramesKeepTheDisplaysPaceButNeverPassSixtyASecond) {
  const struct {
    int refreshRate;
    double frame;
  } cases[] = {{120, 1.0 / 60}, {60, 1.0 / 60}, {50, 1.0 / 50}, {30, 1.0 / 30}, {0, 1.0 / 60}, {-1, 1.0 / 60}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(App::ShortestFrame(c.refreshRate), c.frame) << c.refreshRate;
}
