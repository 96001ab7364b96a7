// The engine's demo scene, played through the same driver as the game's playthroughs, from the packed bundles.

#include "playthrough.h"
#include "support/harness.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Demo, ItsButtonsAnswerAndTheCrateComesToRestOnTheRoof) {
  const Outcome played =
      Play("boot\nwait 1\ntap interface/wave\ntap interface/beep\nwait 4\nobjects Rigidbody\n", "demo", {.demo = true});
  EXPECT_EQ(played.status, 0) << played.log;
  EXPECT_THAT(played.log, Not(HasSubstr("error")));
  // The roof under the crate is 3 units up.
  EXPECT_THAT(played.out, HasSubstr(R"("path":"crate")"));
  const std::size_t y = played.out.find(R"("y":3.)");
  EXPECT_NE(y, std::string::npos) << played.out;
}

TEST(Demo, ATapOnAWidgetThatIsNotThereFails) {
  const Outcome played = Play("boot\ntap interface/nothing\n", "demo", {.demo = true});
  EXPECT_EQ(played.status, Playtest::kFailed);
  EXPECT_THAT(played.log, HasSubstr("demo:2"));
}

}  // namespace
