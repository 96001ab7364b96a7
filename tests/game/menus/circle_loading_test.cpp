/*
 * Checks that the loading circle hides itself five seconds after the last ask, or at once when
 * told.
 */
#include "game/menus/circle_loading.h"

#include "game/core/game_fixture.h"
#include "game/core/hubs/main_controller.h"

namespace {

class CircleLoadingTest : public GameTest {
 protected:
  CircleLoadingTest() {
    root = &Make(R"({"CircleLoading": {"m_fader": "fader"}, "children": {"fader": {"active": false}}})");
  }
  bool Shown() const { return root->Find("fader")->IsActiveSelf(); }

  Object* root = nullptr;
};

TEST_F(CircleLoadingTest, ShowsForFiveSecondsFromTheLastAskAndHidesAtOnceWhenTold) {
  MainController::ActiveLoading(true);
  EXPECT_TRUE(Shown());
  RunSeconds(3);
  MainController::ActiveLoading(true);
  // Seven seconds after the first ask but four after the second, so only a restarted wait still
  // shows the circle.
  RunSeconds(4);
  EXPECT_TRUE(Shown()) << "the second ask started the five seconds again";
  RunSeconds(1.2f);
  EXPECT_FALSE(Shown());

  MainController::ActiveLoading(true);
  RunSeconds(1);
  MainController::ActiveLoading(false);
  EXPECT_FALSE(Shown());
  MainController::ActiveLoading(true);
  // A hide left over from the ask before would fall due four seconds into this wait, so 4.5
  // seconds would catch it.
  RunSeconds(4.5f);
  EXPECT_TRUE(Shown()) << "the hide that was waiting went with the ask to hide";
}

}  // namespace
