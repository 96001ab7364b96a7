#include <gtest/gtest.h>

#include "game/vehicles/helicopter/helicopter_player.h"
#include "game/vehicles/helicopter/helicopter_scene.h"

// The clock shows the seconds within the minute and the hundredths: whole minutes are left out.
TEST(HelicopterClock, ShowsSecondsAndHundredths) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{75.5f, "Time: 15.50s"},
               {40.239f, "Time: 40.23s"},
               {9.05f, "Time: 09.05s"},
               {0, "Time: 00.00s"},
               {-1, "Time: 00.00s"}};
  for (const auto& c : cases) EXPECT_EQ(HelicopterScene::TimeText(c.seconds), c.text) << c.seconds;
}

TEST(HelicopterPath, LengthIsTheSumOfItsSteps) {
  EXPECT_FLOAT_EQ(HelicopterPlayer::PathLength({}), 0);
  EXPECT_FLOAT_EQ(HelicopterPlayer::PathLength({{3, 4}}), 0);
  EXPECT_FLOAT_EQ(HelicopterPlayer::PathLength({{0, 0}, {3, 4}, {3, 10}}), 11);
}

// A level whose helicopter has no flight path is refused when it is packed.
TEST(HelicopterPath, AnEmptyPathIsRefused) {
  HelicopterPlayer helicopter;
  std::vector<std::string> problems;
  FieldReader report("helicopter", nullptr, &problems);
  helicopter.Verify(report);
  EXPECT_TRUE(report.Failed());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("flight path"), std::string::npos);
}
