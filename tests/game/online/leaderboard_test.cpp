/*
 * Runs the leaderboard client against a local HTTP server and checks what it sends, when it
 * retries and what it hands on to subscribers. Each test sets its routes first, then starts the
 * server, then lets the client act. The standing tests need no server: they call the list's own
 * merging step with made-up ranks.
 */
#include "../core/game_fixture.h"
#include "engine/core/content.h"
#include "game/core/main_model.h"
#include "game/online/leaderboard_manager.h"
#include "support/loopback.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<RankInfo> Ranks(std::vector<std::pair<std::string, int>> levels) {
  std::vector<RankInfo> ranks;
  // Only the first of the four scores is filled, the one the level board sorts by. Ranks start at
  // 0, so the numbers seen later come from the code under test.
  for (const auto& [name, level] : levels) ranks.push_back({name, "", 0, {level, 0, 0, 0}});
  return ranks;
}

std::vector<std::string> Names(const RankResponse& response) {
  std::vector<std::string> names;
  // Gives "2:me" for the second place, which checks order and numbering in one comparison.
  for (const RankInfo& info : response.top_users) names.push_back(fmt::format("{}:{}", info.rank, info.name));
  return names;
}

class Board : public GameTest {
 protected:
  Board() {
    MainModel::LoadConfig("{}", R"({"skins": [{"skin": 1}], "skills": [{"id": 0}]})");
    // The client learns the server's address from this entry, so it is added before the manager is
    // made.
    Content::Add("config/deployment",
                 Data::Map({{"packageId", "com.brassstorm.test"}, {"leaderboardHost", server.Url()}}).ToJson());
    board = &*Make(R"({"LeaderBoardManager": {}})").Require<LeaderBoardManager>();
  }
  // The client outlives scene changes, so each test ends its own along with the handlers it gave it.
  ~Board() override {
    board->object().Destroy();
    // Destroy() takes effect as a frame runs, so one is needed before the test ends.
    RunFrames(1);
  }

  LoopbackServer server;
  LeaderBoardManager* board;
};

TEST_F(Board, LoggedOutItSendsNothing) {
  int requests = 0;
  server.Routes().Post(".*", [&](const httplib::Request&, httplib::Response&) { ++requests; });
  server.Start();
  int ranks = 0;
  LeaderBoardManager::rankEvent.Subscribe(board, [&] { ++ranks; });
  board->UpdateData();
  board->LoadBoard(LeaderBoard::Level);
  MainModel::UpdateTotalCoin(10);
  // Gives a stray request time to arrive before the counts are read.
  RunSeconds(0.5f);
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(ranks, 0);
}

TEST_F(Board, ALoginRetriesUntilTheServerSaysYesThenUploadsWithEncodedValues) {
  int logins = 0;
  std::string uploaded;
  std::string listQuery;
  server.Routes().Post("/user/login", [&](const httplib::Request& request, httplib::Response& response) {
    EXPECT_EQ(request.get_param_value("package_name"), "com.brassstorm.test");
    // The first login is answered with code 2, a refusal, and the second with 0, so exactly two
    // logins are expected.
    const int code = ++logins < 2 ? 2 : 0;
    response.set_content(
        fmt::format(R"({{"status": 1, "code": {}, "data": {{"user_id": "a&b c", "name": "Tess", "avatar": 2}}}})",
                    code),
        "application/json");
  });
  server.Routes().Post("/leaderboard/update", [&](const httplib::Request& request, httplib::Response& response) {
    uploaded = request.body;
    response.set_content(R"({"status": 1, "code": 0})", "application/json");
  });
  server.Routes().Get("/leaderboard/list", [&](const httplib::Request& request, httplib::Response& response) {
    listQuery = request.get_param_value("user_id") + "|" + request.get_param_value("order_by");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json") << "the list asks in JSON too";
    response.set_content(R"({"status": 1, "code": 0, "data": {"top_users": [], "current_user": {"name": "Tess"}}})",
                         "application/json");
  });

  server.Start();
  board->Login();
  ASSERT_TRUE(Settle([&] { return board->IsLoggedIn() && !uploaded.empty(); }, 5));
  EXPECT_EQ(logins, 2);
  // The id holds an ampersand and a space, which would break a query that is not encoded. It must
  // come through whole both in this JSON body and in the list query below.
  EXPECT_THAT(uploaded, HasSubstr(R"("user_id":"a&b c")"));
  EXPECT_THAT(Store::GetText(LeaderBoardManager::KEY_USER), HasSubstr("Tess"));

  std::optional<RankResponse> received;
  // Subscribed only after the login, so the response caught is the one for the coin board.
  LeaderBoardManager::rankEvent.Subscribe(
      board, [&](LeaderBoard, const std::optional<RankResponse>& response) { received = response; });
  board->LoadBoard(LeaderBoard::Coin);
  ASSERT_TRUE(Settle([&] { return received.has_value(); }, 5));
  EXPECT_EQ(listQuery, "a&b c|coin");
  EXPECT_TRUE(received->top_users.empty());
}

class Standing : public GameTest {};

TEST_F(Standing, ThePlayersStandingOfNowJoinsTheListWithoutGrowingIt) {
  MainModel::totalCoin = 0;
  RankResponse response;
  response.current_user.name = "me";
  MainModel::unlockSkins = {1};

  // The list has an outdated entry for the player at level 1. His level of now is 7, between 9 and
  // 4, so he moves to second place and is not listed twice.
  response.top_users = Ranks({{"a", 9}, {"me", 1}, {"b", 4}});
  Store::SetInt("map-level", 6);  // read by the standing: the level after 6
  response.FakeReatime(LeaderBoard::Level);
  EXPECT_THAT(Names(response), ElementsAre("1:a", "2:me", "3:b"));

  // Level 7 is below both entries, so he is left out and the list keeps its length of two.
  response.top_users = Ranks({{"a", 9}, {"b", 8}});
  response.FakeReatime(LeaderBoard::Level);
  EXPECT_THAT(Names(response), ElementsAre("1:a", "2:b"));

  // An empty list stays empty, even though the player owns a skin.
  response.top_users = {};
  response.FakeReatime(LeaderBoard::Skin);
  EXPECT_TRUE(response.top_users.empty());
}

}  // namespace
