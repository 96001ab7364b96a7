/*
 * Follows level events through TrackingManager's queue to a recording service: a call only queues,
 * and each frame sends one event.
 */
#include "game/core/tracking_manager.h"

#include "engine/scene/scene.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;

class Recorder final : public AnalyticsService {
 public:
  explicit Recorder(std::vector<std::string>& sent) : m_sent(sent) {}
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>* parameters) override {
    // The plus sign marks an event that came with parameters.
    m_sent.push_back(name + (parameters ? "+" : ""));
  }

 private:
  std::vector<std::string>& m_sent;
};

TEST(Tracking, NumberedLevelEventsStopAtTwentyAndSendOnePerFrame) {
  std::vector<std::string> sent;
  AnalyticsService::Use(std::make_unique<Recorder>(sent));
  // Level 20 queues a numbered and a plain event, level 21 only the plain one.
  TrackingManager::StartLevel(20);
  TrackingManager::StartLevel(21);
  EXPECT_THAT(TrackingManager::QueuedNames(), ElementsAre("LEVEL_START_20", "LEVEL_START", "LEVEL_START"));
  RunFrames();
  EXPECT_THAT(sent, ElementsAre("LEVEL_START_20"));
  // The two events still waiting must survive the scene change.
  Scene::Change("next", Json("{}"));
  RunFrames(3);
  EXPECT_THAT(sent, ElementsAre("LEVEL_START_20", "LEVEL_START+", "LEVEL_START+"));
  // The recorder writes into this test's list: later tests get the desktop's service back.
  AnalyticsService::Use(nullptr);
}

}  // namespace
