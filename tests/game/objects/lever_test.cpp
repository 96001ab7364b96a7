/*
 * Has the real hero run into a physical lever and checks that its arm, the trigger it raises and
 * the door on the same key agree. The arm's angle decides the state: falling to the right raises
 * "gate on", and swinging back up raises "gate off". Triggers are recorded in order, so the tests
 * also see that lying still, being walked over or being stood on raises nothing more.
 */
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/player/player_fixture.h"

namespace {

/// The real hero on a roof with a lever at x = 3 and a door beyond it at x = 12, both on the key "gate".
class LeverTest : public HeroTest {
 protected:
  LeverTest() {
    // Subscribed before the lever is placed, so a trigger raised while it settles would be
    // recorded too.
    GameController::triggerEvent.Subscribe(
        &m_listener, [this](const std::string& key, bool state) { raised.push_back(key + (state ? " on" : " off")); });
    m_lever = &Place(R"({"template": "lever", "position": [3, 0], "ObjectSwitch": {"m_keys": ["gate"]}})");
    m_door = &Place(R"({"template": "door", "position": [12, 0], "ObjectDoor": {"m_key": "gate"}})");
  }

  float Arm() const { return m_lever->Find("arm")->LocalRotation(); }
  bool DoorOpen() const { return m_door->Find("panel")->LocalPosition().y > 1; }
  void Run(const char* key, float seconds) {
    Input::KeyDown(key);
    RunSeconds(seconds);
    Input::KeyUp(key);
    // Time for the arm to finish falling and the door to finish moving before anything is checked.
    RunSeconds(1.5f);
  }

  // Declared before m_listener and so destroyed after it; the subscribed lambda writes into this
  // list.
  std::vector<std::string> raised;
  Tracked m_listener;
  Object* m_lever = nullptr;
  Object* m_door = nullptr;
};

TEST_F(LeverTest, RestsLeaningLeftUntilTheHeroRunsIntoItThenOpensTheDoorOnce) {
  EXPECT_NEAR(Arm(), 42, 1) << "the arm rests against its stop";
  EXPECT_TRUE(raised.empty());
  Run("Right", 1.5f);
  EXPECT_GT(m_player->Position().x, 6) << "the thrown arm lets the hero by";
  // The rotation can be negative or beyond a full turn. Adding 720 first keeps fmod's result
  // positive: -90 becomes 630 and then 270, which lies between the bounds, while the resting 42
  // does not.
  const float thrown = std::fmod(Arm() + 720, 360.0f);
  EXPECT_GT(thrown, 45);
  EXPECT_LT(thrown, 315) << "the arm lies to the right";
  EXPECT_THAT(raised, testing::ElementsAre("gate on"));
  EXPECT_TRUE(DoorOpen());

  Run("Left", 1.6f);
  EXPECT_LT(m_player->Position().x, 1) << "the hero walks back across the fallen arm";
  EXPECT_THAT(raised, testing::ElementsAre("gate on")) << "the arm stays down";
  EXPECT_TRUE(DoorOpen());
}

TEST_F(LeverTest, TheFallenArmCanBeStoodOn) {
  Run("Right", 1.5f);
  ASSERT_TRUE(DoorOpen());
  const Vec2 pivot = m_lever->Find("arm")->Position();
  // Dropped from 2 units above the pivot and 0.6 to its right, where the fallen arm lies.
  m_player->SetPosition({pivot.x + 0.6f, pivot.y + 2});
  RunSeconds(1.5f);
  EXPECT_NEAR(m_player->Position().x, pivot.x + 0.6f, 0.2f);
  EXPECT_GT(m_player->Position().y, pivot.y) << "the hero stands on the arm, not on the roof below it";
  EXPECT_LT(m_player->Position().y, pivot.y + 0.5f);
  EXPECT_THAT(raised, testing::ElementsAre("gate on")) << "his weight does not lift the arm";
}

TEST_F(LeverTest, SwingingTheArmBackUpClosesTheDoor) {
  Run("Right", 1.5f);
  ASSERT_TRUE(DoorOpen());
  // Set by hand to 30 degrees, left of upright and near the resting 42, so no hero is needed to
  // lift it.
  m_lever->Find("arm")->SetLocalRotation(30);
  RunFrames(3);
  EXPECT_THAT(raised, testing::ElementsAre("gate on", "gate off"));
  RunSeconds(1.5f);
  EXPECT_FALSE(DoorOpen());
}

}  // namespace
