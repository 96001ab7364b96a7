// The desktop's remote settings, fetched for real from a server on loopback.

#include "engine/core/content.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/level_config.h"
#include "game/core/remote_config.h"
#include "game_fixture.h"
#include "services/desktop_remote_settings.h"
#include "support/loopback.h"

namespace {

using testing::ElementsAre;

// Uses the real desktop service, whose answer arrives some time after Boot returns. Each test
// therefore names its source before Boot, then waits on the announced count.
class Fetched : public GameTest {
 protected:
  void Boot() {
    levels = &*Make(R"({"LevelConfig": {"levels": ["a", "b"]}})").Require<LevelConfig>();
    Make(R"({"RemoteConfig": {}})");
    // Subscribed ahead of the init so that the announcement cannot slip past, however quickly the
    // answer comes.
    SystemController::configLoadedEvt.Subscribe(levels, [this] { ++announced; });
    SystemController::InitRemoteConfig();
  }

  LoopbackServer server;
  LevelConfig* levels = nullptr;
  int announced = 0;
};

TEST_F(Fetched, TheServersValuesApplyAndAreCachedForTheNextStart) {
  // The route is added before the server starts, so no request can arrive ahead of its handler.
  server.Routes().Get("/settings.json", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"MAP_SORT_ORDER": "b,a", "CHEST_REWARD": 250, "FORCE_PLAY_BEGIN": false,
                             "LEVEL_TEST_LIST": "LEVEL_TEST_a", "LEVEL_TEST_a": "fixture"})",
                         "application/json");
  });
  server.Start();
  DesktopRemoteSettings::ServeFrom(server.Url("/settings.json"));
  Boot();
  // An assertion rather than an expectation: without the announcement, the checks below would read
  // settings that have not been applied yet.
  ASSERT_TRUE(Settle([this] { return announced == 1; }));
  EXPECT_THAT(levels->levels, ElementsAre("b", "a"));
  EXPECT_EQ(RemoteConfig::chestReward, 250);
  EXPECT_EQ(RemoteConfig::testLevels.Get("a"), "fixture");
  EXPECT_EQ(Store::GetInt("CHEST_REWARD"), 250);
  EXPECT_FALSE(RemoteConfig::forcePlayBegin);
}

TEST_F(Fetched, AFailingServerLeavesTheDefaultsGivenToTheService) {
  server.Routes().Get("/settings.json",
                      [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
  server.Start();
  DesktopRemoteSettings::ServeFrom(server.Url("/settings.json"));
  CapturedLog log;
  Boot();
  // A 503 still ends in one announcement, so whoever waits for the configuration is not left
  // hanging when the fetch fails.
  ASSERT_TRUE(Settle([this] { return announced == 1; }));
  EXPECT_EQ(RemoteConfig::timeDelayNothanks, 2);
  EXPECT_THAT(levels->levels, ElementsAre("a", "b"));
  EXPECT_FALSE(log.lines.empty());
}

TEST_F(Fetched, WithoutAServerThePackedCopyIsRead) {
  // No server is started here. The values come from this content entry, which must be in place
  // before Boot asks for it.
  Content::Add("config/remote", R"({"SHOW_NO_INTERNET": false, "SHOW_SPECIAL_SHOP": "8,19"})");
  DesktopRemoteSettings::ServeFrom("");
  Boot();
  ASSERT_TRUE(Settle([this] { return announced == 1; }));
  EXPECT_FALSE(RemoteConfig::showNoInternet);
  EXPECT_THAT(RemoteConfig::levelsSpecialShop, ElementsAre("8", "19"));
}

TEST_F(Fetched, ANumberNoSettingCouldHoldLeavesTheSettingAsItWas) {
  // Two limits are tested. 1e308, the twenty-digit text and -9.3e18 do not fit a 64-bit long and
  // read as 0, which is then applied. 3000000000 fits a long but not a 32-bit int, so that setting
  // keeps 43200. The sound 45 beside them still applies.
  Content::Add("config/remote",
               R"({"CHEST_REWARD": 1e308, "TIME_FREE_SPIN": 3000000000, "CHEST_CD_TIME": "99999999999999999999",
                                    "LEVEL_SHOW_LUCKY_SPIN": -9.3e18, "TIME_TRY_WEAPON": 45})");
  DesktopRemoteSettings::ServeFrom("");
  CapturedLog log;
  Boot();
  ASSERT_TRUE(Settle([this] { return announced == 1; }));
  EXPECT_EQ(RemoteConfig::chestReward, 0) << "a long cannot hold it: it reads as no number";
  EXPECT_EQ(RemoteConfig::timeFreeSpin, 43200) << "a long holds it, the setting cannot";
  // The fallback of -1 shows that the refused number was not cached either, so it cannot come back
  // at the next start.
  EXPECT_EQ(Store::GetInt("TIME_FREE_SPIN", -1), -1);
  EXPECT_EQ(RemoteConfig::chestCountDownTime, 0);
  EXPECT_EQ(RemoteConfig::levelShowLuckySpin, 0);
  EXPECT_EQ(RemoteConfig::timeTryWeaponMax, 45);
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("TIME_FREE_SPIN is out of range")));
}

}  // namespace
