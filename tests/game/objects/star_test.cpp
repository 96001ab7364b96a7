#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/player/player_fixture.h"

namespace {

/// The real hero on a floor with the level's one star at x = 4, at head height.
class StarTest : public HeroTest {
 protected:
  StarTest() {
    MainModel::remainPoint = 1;
    GameController::updatePointEvent.Subscribe(&m_listener, [this](int left, GameController::Point at, int) {
      counted.push_back(left);
      if (at) countedAt = *at;
    });
    Place(R"({"template": "star", "position": [4, 1]})");
  }

  std::vector<int> counted;
  Vec2 countedAt;
  Tracked m_listener;
};

// A star taken is a goal reached, once: the count the HUD and the exits listen to falls to none left.
TEST_F(StarTest, TakingTheStarCountsItOnceAtItsPlace) {
  EXPECT_TRUE(counted.empty()) << "standing still takes nothing";
  Input::KeyDown("Right");
  RunSeconds(1.5f);
  Input::KeyUp("Right");
  RunSeconds(0.5f);
  EXPECT_EQ(counted, std::vector<int>{0});
  EXPECT_EQ(MainModel::remainPoint, 0);
  EXPECT_NEAR(countedAt.x, 4, 0.01f);
  EXPECT_TRUE(Scene::FindAllTagged("star").empty()) << "the star is gone";
}

}  // namespace
