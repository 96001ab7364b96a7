/*
 * Checks the leader board popup first with no data and then with boards raised through
 * LeaderBoardManager::rankEvent, which stands in for a server's answer. A raised board fills the
 * rows of its own kind and the player's own figures, while an empty optional stands for a failed
 * fetch. Both go through the same event, so frames are run after raising it and before the rows
 * are read.
 */
#include "../store/shop_fixture.h"
#include "game/menus/ranks/popup_leader_board.h"

namespace {

class Rankings : public ShopTest {
 protected:
  static RankInfo Player(std::string name, int rank, int level, int coin) {
    RankInfo info;
    info.name = std::move(name);
    info.rank = rank;
    info.criteria.level = level;
    info.criteria.coin = coin;
    return info;
  }
  static int Rows(Object& popup, std::string_view board) {
    int rows = 0;
    for (Object* row : popup.Find(std::string("panel/") + std::string(board) + "/scroll/rows")->Children()) {
      // Hidden rows stay among the children, so only active ones are counted.
      rows += row->IsActive() ? 1 : 0;
    }
    return rows;
  }
};

TEST_F(Rankings, WithoutAServerTheLevelBoardWaitsAndNoClickIsMadeOnClose) {
  Object& popup = Open(PopupType::LeaderBoard);
  EXPECT_TRUE(Shown(popup, "panel/loading"));
  EXPECT_TRUE(Shown(popup, "panel/level"));
  EXPECT_FALSE(Shown(popup, "panel/coin"));
  EXPECT_EQ(Text(popup, "panel/me/rank"), "0");
  EXPECT_EQ(Text(popup, "panel/me/value"), "0");
  Tap(popup, "panel/toggles/coin");
  EXPECT_TRUE(Shown(popup, "panel/coin"));
  EXPECT_FALSE(Shown(popup, "panel/level"));
  EXPECT_TRUE(Shown(popup, "panel/loading"));
  // Drops the clicks made by the toggles, so that the next count covers the close button alone.
  Clicks();
  Tap(popup, "panel/button-close");
  EXPECT_EQ(Clicks(), 0);
  RunSeconds(0.5f);
  EXPECT_FALSE(popup.IsActive());
}

TEST_F(Rankings, ABoardMarksThePlayersRowAndShowsNamesAsTyped) {
  Object& popup = Open(PopupType::LeaderBoard);
  RankResponse board;
  board.top_users = {Player("<color=#ff0000>Ada</color>", 1, 40, 9000), Player("Bo", 2, 30, 5000)};
  // This entry shares rank 2 with Bo but has another name, level and coin count. Bo's row is still
  // the one marked You, and it keeps its level 30, while the panel for the player shows 31.
  board.current_user = Player("me", 2, 31, 5100);
  LeaderBoardManager::rankEvent.Raise(LeaderBoard::Level, board);
  RunFrames(4);
  EXPECT_EQ(Rows(popup, "level"), 2);
  EXPECT_FALSE(Shown(popup, "panel/loading"));
  EXPECT_EQ(Text(popup, "panel/me/rank"), "2");
  EXPECT_EQ(Text(popup, "panel/me/value"), "31");
  const auto& rows = popup.Find("panel/level/scroll/rows")->Children();
  // The players' rows start at child 1, so the first of them is not rows[0].
  const Label& first = *rows[1]->Find("name")->Get<Label>();
  EXPECT_EQ(first.text, "<color=#ff0000>Ada</color>");
  // With color tags off, the markup inside a name is shown as text instead of coloring it.
  EXPECT_FALSE(first.colorTags);
  const Label& mine = *rows[2]->Find("name")->Get<Label>();
  EXPECT_EQ(mine.text, "You");
  EXPECT_EQ(mine.color, PopupLeaderBoard::kHighlight);
  EXPECT_EQ(rows[2]->Find("level")->Get<Label>()->text, "30");

  // Another kind of board changes nothing; a failed fetch clears the rows and the indicator comes back.
  LeaderBoardManager::rankEvent.Raise(LeaderBoard::Skin, board);
  RunFrames(2);
  EXPECT_EQ(Rows(popup, "level"), 2);
  // Going to the other tab and back shows the level board anew before the failed answer arrives.
  Tap(popup, "panel/toggles/coin");
  Tap(popup, "panel/toggles/level");
  LeaderBoardManager::rankEvent.Raise(LeaderBoard::Level, std::nullopt);
  RunFrames(2);
  EXPECT_EQ(Rows(popup, "level"), 0);
  EXPECT_TRUE(Shown(popup, "panel/loading"));
  EXPECT_EQ(Text(popup, "panel/me/rank"), "2") << "the player's own figures stay";
}

}  // namespace
