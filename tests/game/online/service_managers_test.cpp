/*
 * Swaps in an attribution service that only records its setup, boots the manager and checks what
 * was passed on. The record belongs to the fixture and the service writes to it by reference, so
 * the service is taken out before the record goes.
 */
#include "game/online/service_managers.h"

#include "../core/game_fixture.h"
#include "game/core/hubs/system_controller.h"
#include "services/analytics.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps what the attribution service was started with.
class StandInAttributionForServiceTests final : public AttributionService {
 public:
  explicit StandInAttributionForServiceTests(std::optional<AttributionSetup>& started) : m_started(started) {}
  void Start(const AttributionSetup& setup) override { m_started = setup; }
  void SendEvent(const std::string&, const TextMap&) override {}
  void LogAdRevenue(const std::string&, const std::string&, double, const std::string&, const TextMap&) override {}

 private:
  std::optional<AttributionSetup>& m_started;
};

class Attribution : public GameTest {
 protected:
  // The service must be in place before InitAttribution(), which is what starts it.
  Attribution() { AttributionService::Use(std::make_unique<StandInAttributionForServiceTests>(started)); }
  ~Attribution() override { AttributionService::Use(nullptr); }

  std::optional<AttributionSetup> started;
};

TEST_F(Attribution, TheBootStartsTheServiceWithTheAccountAndHearsConversionsOnlyWhenAsked) {
  for (const bool conversions : {true, false}) {
    // Emptied on each pass, so a setup left from the first cannot satisfy the second.
    started.reset();
    Object& host = Make(fmt::format(R"({{"AttributionManager": {{"devKey": "key", "appID": "app", "isDebug": true,
                                        "getConversionData": {}}}}})",
                                    conversions));
    SystemController::InitAttribution();
    ASSERT_TRUE(started) << conversions;
    EXPECT_EQ(started->devKey, "key");
    EXPECT_EQ(started->appId, "app");
    EXPECT_TRUE(started->debug);
    EXPECT_TRUE(started->hostPrefix.empty());
    // The listener must be there exactly when conversions were asked for. The check stops the
    // test, because calling an empty function below would throw.
    ASSERT_EQ(static_cast<bool>(started->listener), conversions);
    if (conversions) {
      CapturedLog log;
      // The listener is called by hand, as the service would do, and its reports are read from the
      // log.
      started->listener(AttributionReport::ConversionData, R"({"source": "organic"})");
      started->listener(AttributionReport::AppOpenFailed, "timeout");
      EXPECT_THAT(log.lines, ElementsAre(HasSubstr(R"(didReceiveConversionData {"source": "organic"})"),
                                         HasSubstr("onAppOpenAttributionFailure timeout")));
    }
    host.Destroy();
    // Lets the destroyed host go before the next pass, so that two managers never answer the same
    // boot.
    RunFrames(1);
  }
}

}  // namespace
