/*
 * Carries a tagged body in and out of trigger zones and checks what the zones tell the rest of the
 * game. The fixture subscribes to the camera events and logs each follow target and zoom request,
 * so a test can compare the whole sequence. Other zones are judged by the objects they switch on,
 * scale or remove. Timed zones are checked shortly after each step is due.
 */
#include "engine/render/virtual_camera.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"

namespace {

/// Zones along the way with a stand-in hero: a body tagged "Player" that the test carries in and out.
class ZonesTest : public GameTest {
  ScopedEntry m_layers{"config/layers", R"({"player": ["zone"], "zone": []})"};

 protected:
  ZonesTest() {
    GameController::updateTargetVirtualCameraEvent.Subscribe(&m_listener, [this](Object* target) {
      // Reduces each target to a word, so that a sequence of camera changes can be compared as
      // plain strings.
      followed.push_back(!target ? "none" : target->HasTag("Player") ? "hero" : target->Name());
    });
    GameController::zoomCameraEvent.Subscribe(&m_listener, [this](float ratio, float time) {
      zooms.push_back({ratio, time});
    });
    hero = &Make(R"({"tag": "Player", "layer": "player", "position": [-50, 0],
      "Rigidbody": {"type": "Kinematic"}, "BoxCollider": {"size": [0.8, 1.8], "offset": [0, 0.9]}})");
  }
  // Clears the scene while the logs below still exist, since a derived destructor's body runs
  // before its members are destroyed. An event raised by an object on its way out can then still
  // be recorded.
  ~ZonesTest() override { Scene::Clear(); }

  // Setting the position alone raises no contact; the frames let the physics notice the entry or
  // exit.
  void Walk(Vec2 to) {
    hero->SetPosition(to);
    RunFrames(2);
  }

  Tracked m_listener;
  Object* hero;
  std::vector<std::string> followed;
  // The ratio is kept in x and the time in y, so one IsNear checks both.
  std::vector<Vec2> zooms;
};

/// A camera zone at the origin with its focus, its fixed camera at (20, 5), and the fields under test.
Object& CameraZone(std::string_view fields) {
  // The extra fields are spliced in after a comma, so they must be at least one complete JSON
  // member, with no comma at either end.
  return Make(std::string(R"({"layer": "zone", "BoxCollider": {"size": [4, 4], "offset": [0, 2], "trigger": true},
    "ObjectTriggerVirtualCamera": {"m_boxCollider2D": ".", "m_target": "focus", "m_objectVirtualCamera": "view",
      "m_positionCamera": [20, 5], "m_timeMove": 1, )") +
              std::string(fields) + R"(},
    "children": {"focus": {}, "view": {}}})");
}

// Each counted entry takes 1 s to move and 1 s of delay before the camera returns, hence the
// checks at 1.1 and 2.2 s. The third entry goes past m_loopCounter = 2 and must add nothing to the
// log.
TEST_F(ZonesTest, ACountedZoneMovesTheFocusTwiceAndComesBackByItselfEachTime) {
  Object& zone = CameraZone(R"("m_activeState": "Counter", "m_loopCounter": 2, "m_isRevertCameraMain": true,
      "m_timeDelayRevertCameraMain": 1)");
  RunFrames(1);
  for (int entry = 0; entry < 3; ++entry) {
    Walk({0, 0});
    RunSeconds(1.1f);
    if (entry < 2) EXPECT_TRUE(zone.Find("view")->IsActiveSelf()) << "the fixed camera shows at the point";
    RunSeconds(1.1f);
    EXPECT_FALSE(zone.Find("view")->IsActiveSelf()) << "back to the player while still inside";
    Walk({-50, 0});
  }
  EXPECT_EQ(followed, (std::vector<std::string>{"focus", "hero", "focus", "hero"})) << "spent after two entries";
}

// In the "Trigger" state only the key starts and ends the move; entering and leaving the box do
// neither.
TEST_F(ZonesTest, AKeyedZoneHearsItsKeyAndNotThePlayer) {
  Object& zone = CameraZone(R"("m_virtualState": "Trigger", "m_keyTrigger": "look")");
  RunFrames(1);
  Walk({0, 0});
  EXPECT_TRUE(followed.empty());
  GameController::DoTrigger("look", true);
  RunSeconds(0.5f);
  // Half of the 1 s move towards x = 20 gives 10.
  EXPECT_NEAR(zone.Find("focus")->Position().x, 10, 0.5f) << "halfway along a linear move";
  Walk({-50, 0});
  EXPECT_EQ(followed, std::vector<std::string>{"focus"}) << "leaving the area does not end a keyed move";
  GameController::DoTrigger("look", false);
  EXPECT_EQ(followed, (std::vector<std::string>{"focus", "hero"}));
  // No frame runs after the key is released, so the focus must jump back at once and not travel.
  EXPECT_NEAR(zone.Find("focus")->Position().x, 0, 1e-3f);
}

TEST_F(ZonesTest, ThePackerRefusesACountedZoneThatCannotComeBackByItself) {
  std::vector<std::string> problems;
  Object& zone = CameraZone(R"("m_activeState": "Counter")");
  FieldReader report("zone", &zone, &problems);
  // The camera trigger is the last component named in CameraZone's JSON, which is why back() finds
  // it.
  zone.Components().back()->Verify(report);
  // Stops the test here if the list is empty, because the next line reads its first entry.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], testing::HasSubstr("m_isRevertCameraMain"));
}

TEST_F(ZonesTest, AZoomZoneWidensTheViewInsideAndBringsItBack) {
  Make(R"({"layer": "zone", "BoxCollider": {"size": [4, 4], "trigger": true}, "ObjectZoomCamera": {}})");
  Walk({0, 0});
  EXPECT_TRUE(MainModel::cameraIsZooming);
  Walk({-50, 0});
  EXPECT_FALSE(MainModel::cameraIsZooming);
  // The zone's JSON sets nothing, so these are its defaults: 1.5 times the view over 2 s, then
  // back to 1 over 2 s.
  EXPECT_THAT(zooms, testing::ElementsAre(IsNear({1.5f, 2}), IsNear({1, 2})));
}

// With m_time at 4 a quarter is 1 s. The sign is at half size after 0.5 s, full at 3.5 s, half
// again at 4.5 s as it shrinks, and hidden by 5.2 s.
TEST_F(ZonesTest, AWarningGrowsForAQuarterHoldsAndShrinksOnce) {
  Object& zone = Make(R"({"layer": "zone", "BoxCollider": {"size": [4, 4], "trigger": true},
    "ObjectWarningTime": {"m_time": 4, "m_boxCollider": ".", "m_objectWarning": "sign"}, "children": {"sign": {}}})");
  Object* sign = zone.Find("sign");
  RunFrames(1);
  // The sign is active in the JSON; the zone itself hides it in the first frame.
  EXPECT_FALSE(sign->IsActiveSelf());
  Walk({0, 0});
  RunSeconds(0.5f);
  EXPECT_NEAR(sign->LocalScale().x, 0.5f, 0.06f);
  RunSeconds(3);
  EXPECT_NEAR(sign->LocalScale().x, 1, 1e-3f);
  RunSeconds(1);
  EXPECT_NEAR(sign->LocalScale().x, 0.5f, 0.1f);
  RunSeconds(0.7f);
  EXPECT_FALSE(sign->IsActiveSelf());
  Walk({-50, 0});
  Walk({0, 0});
  EXPECT_FALSE(sign->IsActiveSelf()) << "once only";
}

TEST_F(ZonesTest, OneTimeZonesActOnTheFirstEntryAndGo) {
  std::vector<std::string> calls;
  GameController::showTutorialEvent.Subscribe(&m_listener, [&calls] { calls.push_back("panel"); });
  GameController::activeUIInputEvent.Subscribe(&m_listener, [&calls](bool right, bool left, bool jump, bool, bool) {
    calls.push_back(std::string("buttons ") + (right ? "R" : "") + (left ? "L" : "") + (jump ? "J" : ""));
  });
  GameController::onActiveHandTutorialInputEvent.Subscribe(&m_listener, [&calls](HandTutorialPos hand) {
    calls.push_back("hand " + std::to_string(static_cast<int>(hand)));
  });
  // The zones remove themselves, so they are held by Ref, which can be tested after they are gone.
  Ref<Object> panel =
      &Make(R"({"layer": "zone", "BoxCollider": {"size": [4, 4], "trigger": true}, "ObjectTutorial": {}})");
  Ref<Object> input = &Make(R"({"layer": "zone", "BoxCollider": {"size": [4, 4], "trigger": true},
    "ObjectTutorialInput": {"m_activeRight": true, "m_activeJump": true, "m_handPos": "Jump"}})");
  Ref<Object> tracking = &Make(R"({"layer": "zone", "BoxCollider": {"size": [4, 4], "trigger": true},
    "ObjectTrackingIngame": {"m_keyTracking": ""}})");
  Walk({0, 0});
  // All three zones overlap, so one walk enters them together. The left button was not asked for
  // and stays out of "RJ".
  EXPECT_EQ(calls, (std::vector<std::string>{"panel", "buttons RJ", "hand 3"}));
  EXPECT_FALSE(panel);
  EXPECT_FALSE(input);
  EXPECT_FALSE(tracking) << "an empty key sends nothing and the zone still goes";
}

TEST_F(ZonesTest, APathZoneGivesItsOwnViewOfTheFollowPointWhileTheHeroIsInside) {
  // The zone is never told about this object; it finds it by the "camera-follow" tag.
  Object& follow = Make(R"({"tag": "camera-follow", "position": [3, 1]})");
  Object& zone = Make(R"({"layer": "zone", "BoxCollider": {"size": [4, 4], "offset": [0, 2], "trigger": true},
    "ObjectCameraPath": {"m_virtualCamera": "view"},
    "children": {"view": {"active": false, "VirtualCamera": {"height": 18}}}})");
  RunFrames(1);
  auto* view = zone.Find("view")->Get<VirtualCamera>();
  // The follow point is already set while the view is still inactive.
  EXPECT_EQ(view->Follow(), &follow);
  Walk({0, 0});
  EXPECT_TRUE(view->object().IsActiveSelf());
  Walk({1, 0});
  EXPECT_TRUE(view->object().IsActiveSelf()) << "moving about inside keeps it";
  Walk({-50, 0});
  EXPECT_FALSE(view->object().IsActiveSelf());
}

}  // namespace
