/*
 * Covers three small helpers: coin text, routines shared across a scene, and the relay of trigger
 * contacts to listed methods.
 */
#include "engine/scene/scene.h"
#include "game/core/game_utils.h"
#include "game/core/trigger_relay.h"
#include "support/harness.h"

namespace {

TEST(CoinText, GroupsInThreesByTheDevicesLanguage) {
  const struct {
    const char* language;
    long coins;
    const char* text;
  } cases[] = {{"en_US.UTF-8", 1234567, "1,234,567"},
               {"vi_VN.UTF-8", 1234567, "1.234.567"},
               {"de_DE.UTF-8", 1000, "1,000"},
               {"en_GB", 999, "999"},
               {"vi", 0, "0"},
               {"en", -25000, "-25,000"}};
  for (const auto& [language, coins, text] : cases) {
    setenv("LC_ALL", language, 1);
    EXPECT_EQ(GameUtils::CoinToString(coins), text) << language;
  }
}

TEST(SharedRoutines, OutliveTheirCallerUntilTheSceneChanges) {
  int ticks = 0;
  // The counter is a parameter because a coroutine copies its parameters into its own frame, while
  // captures would stay in the lambda object.
  const auto tick = [](int* count) -> Routine {
    while (true) {
      ++*count;
      co_await NextFrame();
    }
  };
  {
    Object& caller = Make("{}");
    RoutineHelper::NewRoutine(tick(&ticks));
    RoutineHelper::NewRoutine(tick(&ticks));
    caller.DestroyNow();
  }
  RunFrames(2);
  // Each routine counts once when started and once in each of 2 frames: 2 * 3 = 6. After the
  // change each manages one more, giving 8.
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(Scene::TopObjects().size(), 1u) << "both on one host";
  Scene::Change("next", Json("{}"));
  RunFrames(2);
  EXPECT_EQ(ticks, 8);
}

/// Counts the relayed contacts it hears.
class RelayListener : public Component {
 public:
  void Describe(Fields& f) override { f.Action("OnHit", &RelayListener::OnHit); }
  int hits = 0;

 private:
  void OnHit(Collider&) { ++hits; }
};
REGISTER_COMPONENT(RelayListener);

TEST(ContactRelay, CallsEachListedMethodInOrder) {
  // The same method is listed twice, so a single contact must count as 2 hits.
  Object& owner = Make(R"({"RelayListener": {}, "children": {
      "sensor": {"BoxCollider": {"trigger": true},
                 "Trigger2DHelper": {"m_onTriggerEnter2D": [{"gameObject": "..", "method": "OnHit"},
                                                            {"gameObject": "..", "method": "OnHit"}]}}}})");
  Make(R"({"position": [0.2, 0], "BoxCollider": {}})");
  RunFrames(2);
  EXPECT_EQ(owner.Get<RelayListener>()->hits, 2);
}

}  // namespace
