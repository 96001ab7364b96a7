/*
 * Checks how the world map popup turns a map level into a page, a checkpoint and a progress
 * figure, and when it lets the player depart. OpenAt writes the level to MainModel before it opens
 * the popup, and the fixture records each departure event in a list, so a test can tell a tap that
 * leads out from one that does not. The avatar position in MainModel is shared state that the
 * popup itself updates.
 */
#include "game/menus/map/popup_world_map.h"

#include "../../level/wheel/popup_fixture.h"

namespace {

TEST(WorldMapPlaces, EachPlaceBelongsToItsCheckpoint) {
  // The cases fit runs of two and three places in turn: 0-1 give 0, 2-4 give 1, and at the far end
  // 16 gives 6 while 17-19 give 7.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {16, 6}, {17, 7}, {19, 7}};
  for (const auto& [place, checkpoint] : cases)
    EXPECT_EQ(PopupWorldMap::GetCurrentCheckpoint(place), checkpoint) << place;
}

class WorldMap : public PopupTest {
 protected:
  WorldMap() {
    // A position no checkpoint is expected to have, so that a move by the popup can be noticed.
    MainModel::avatarPos = {-1500, -1500};
    MainController::sceneOutFromHomeEvent.Subscribe(home, [this](Vec2 at) { departures.push_back(at); });
  }
  Object& OpenAt(int mapLevel) {
    MainModel::mapLevel = mapLevel;
    return Open(PopupType::WorldMap);
  }
  static std::string Node(int page, int checkpoint) {
    return "panel/pages/page-" + std::to_string(page) + "/checkpoint-" + std::to_string(checkpoint);
  }
  std::vector<Vec2> departures;
};

TEST_F(WorldMap, ShowsThePageOfTheNextLevelWithPassedCurrentAndLockedCheckpoints) {
  // Level 39 is place 19 on the second page of twenty. Place 19 belongs to checkpoint 7 counted
  // from zero, which is node 8, and it is the third place there, hence progress 2.
  Object& map = OpenAt(39);
  EXPECT_TRUE(Shown(map, "panel/pages/page-2"));
  EXPECT_FALSE(Shown(map, "panel/pages/page-1"));
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(map.Find(Node(2, i))->Get<Checkpoint>()->isComplete) << i;
  const Checkpoint& current = *map.Find(Node(2, 8))->Get<Checkpoint>();
  EXPECT_TRUE(current.canClick);
  EXPECT_EQ(Text(map, Node(2, 8) + "/select/progress/text"), "2");
  EXPECT_TRUE(map.Find(Node(1, 8))->Get<Checkpoint>()->isComplete) << "earlier pages are done";
  EXPECT_FALSE(map.Find(Node(3, 1))->Get<Checkpoint>()->canClick) << "later pages stay locked";
  EXPECT_TRUE(map.Find(Node(3, 1) + "/lock")->IsActiveSelf());

  Tap(map, Node(2, 7));
  EXPECT_TRUE(departures.empty()) << "a passed checkpoint leads nowhere";
  Tap(map, Node(2, 8));
  ASSERT_EQ(departures.size(), 1u);
}

TEST_F(WorldMap, WrapsEveryHundredLevelsAndPlayFromAnotherPageComesBackFirst) {
  // 120 wraps to 20, which is place 0 of page 2, so its first checkpoint shows progress 0.
  Object& map = OpenAt(120);
  EXPECT_TRUE(Shown(map, "panel/pages/page-2"));
  EXPECT_EQ(Text(map, Node(2, 1) + "/select/progress/text"), "0");
  Tap(map, "panel/button-next");
  EXPECT_TRUE(Shown(map, "panel/pages/page-3"));
  EXPECT_EQ(Text(map, "panel/button-play/text"), "Next");
  Tap(map, "panel/button-play");
  RunFrames(2);
  EXPECT_TRUE(departures.empty());
  EXPECT_TRUE(Shown(map, "panel/pages/page-2"));
  EXPECT_EQ(Text(map, "panel/button-play/text"), "Play");
  Tap(map, "panel/button-play");
  EXPECT_EQ(departures.size(), 1u);
}

TEST_F(WorldMap, TheMarkerMovesToANewCheckpointOnceAndThenStaysInPlace) {
  Object& map = OpenAt(5);
  // The model already holds the new position while the marker is still at the old one; the marker
  // is compared with it once the fade is over.
  const Vec2 rest = MainModel::avatarPos;
  EXPECT_NE(rest, Vec2(-1500, -1500));
  Image& marker = *map.Find("panel/pages/page-1/avatar")->Get<Image>();
  RunSeconds(1.2f);
  EXPECT_LT(marker.color.a, 1) << "it fades out from its old place";
  RunSeconds(1);
  EXPECT_EQ(marker.object().Get<Rect>()->AnchoredPosition(), rest);
  EXPECT_FLOAT_EQ(marker.color.a, 1);
}

}  // namespace
