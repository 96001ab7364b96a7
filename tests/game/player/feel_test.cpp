// How the hero feels under the hands: touches as the window delivers them, the first frames after a key, seams and
// slopes underfoot.

#include <SDL.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/window_events.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/core/hidden_passage.h"
#include "player_fixture.h"

namespace {

constexpr float kRunSpeed = 8;          // units a second
constexpr float kTouchSurface = 0.02f;  // units: feet this close to the ground stand on it

/// SDL's event queue, as the window's loop reads it.
class EventQueue {
 public:
  EventQueue() { EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  ~EventQueue() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  /// A touch at a widget's centre, in the normalised coordinates a touch screen reports.
  static void Finger(Uint32 type, SDL_FingerID finger, std::string_view widget) {
    std::string problem;
    const std::optional<Vec2> point = Ui::TapPoint(widget, &problem);
    ASSERT_TRUE(point) << widget << ": " << problem;
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = point->x / Screen::Size().x;
    event.tfinger.y = point->y / Screen::Size().y;
    event.tfinger.pressure = 1;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  /// Hands what is queued to the game, as each frame of the window does first.
  static void Deliver() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) WindowEvents::Handle(event, nullptr);
  }
};

/// The hero with the real touch pad of the level screen in place of the bare one.
class TouchPadTest : public HeroTest {
 protected:
  TouchPadTest() {
    m_pad->object().Destroy();
    Screen::SetSize({1280, 720});
    Make(R"({"Camera": {}})");
    m_controls = &Spawn(*Templates::Find("controls"), nullptr, {0, 0});
    m_controls->Get<InputController>()->Resume();
    RunFrames(2);
  }

  Object* m_controls = nullptr;
};

// Run held with one finger while another presses jump: both at once, and each lets go on its own.
TEST_F(TouchPadTest, TwoFingersRunAndJumpAtOnce) {
  EventQueue queue;
  const float startX = m_player->Position().x;
  EventQueue::Finger(SDL_FINGERDOWN, 21, "controls/right");
  EventQueue::Finger(SDL_FINGERDOWN, 22, "controls/jump");
  float top = 0;
  for (int frame = 0; frame < 20; ++frame) {
    EventQueue::Deliver();
    RunFrames(1);
    top = std::max(top, m_player->Position().y);
  }
  EXPECT_GT(top, 2.5f) << "the jump finger jumped";
  EXPECT_NEAR(body().Velocity().x, kRunSpeed, 0.01f) << "while the run finger runs";
  EventQueue::Finger(SDL_FINGERUP, 22, "controls/jump");
  EventQueue::Deliver();
  RunSeconds(1);
  EXPECT_TRUE(player().isGround());
  EXPECT_NEAR(body().Velocity().x, kRunSpeed, 0.01f) << "lifting the jump finger leaves the run";
  EventQueue::Finger(SDL_FINGERUP, 21, "controls/right");
  EventQueue::Deliver();
  RunFrames(2);
  EXPECT_EQ(body().Velocity().x, 0);
  EXPECT_GT(m_player->Position().x, startX + kRunSpeed);
}

// A key is read in the frame's update, after that frame's physics: the next frame's first step moves the hero, so a
// press shows in the second frame.
TEST_F(HeroTest, AKeyPressShowsWithinTwoFrames) {
  const float before = m_player->Position().x;
  Input::KeyDown("Right");
  RunFrames(2);
  EXPECT_NEAR(m_player->Position().x - before, kRunSpeed / 60, 0.01f) << "a full step by the second frame";
  Input::KeyUp("Right");
}

/// The roof laid in eight pieces, a seam every five cells.
class SeamTest : public HeroTest {
 protected:
  SeamTest() : HeroTest(8) {}
};

// Across seven seams the hero keeps his speed and his height in every physics step.
TEST_F(SeamTest, RunningAcrossTileSeamsNeverSnags) {
  Input::KeyDown("Right");
  RunFrames(3);
  float slowest = kRunSpeed;
  float highest = 0;
  while (m_player->Position().x < kLeft + kCells - 3) {
    RunFrames(1);
    slowest = std::min(slowest, body().Velocity().x);
    highest = std::max(highest, m_player->Position().y);
    ASSERT_TRUE(player().isGround()) << "at x = " << m_player->Position().x;
  }
  Input::KeyUp("Right");
  EXPECT_NEAR(slowest, kRunSpeed, 0.01f);
  EXPECT_LT(highest, kTouchSurface);
}

// On a ramp of one in two, a tilted box, the hero stands where he stopped.
TEST_F(HeroTest, StandsStillOnASlope) {
  // From (4, 0) to (14, 5): its middle at (9, 2.5), 26.57 degrees up, its top face on that line.
  Make(R"({"layer": "ground", "tag": "ground", "position": [9.0224, 2.4553], "rotation": 26.565,
           "BoxCollider": {"size": [11.18, 0.1]}})");
  Input::KeyDown("Right");
  RunSeconds(1.2f);
  Input::KeyUp("Right");
  RunSeconds(0.5f);
  ASSERT_GT(m_player->Position().y, 1) << "up the ramp, at " << m_player->Position().x;
  const Vec2 stopped = m_player->Position();
  RunSeconds(3);
  EXPECT_NEAR(m_player->Position().x, stopped.x, kTouchSurface);
  EXPECT_NEAR(m_player->Position().y, stopped.y, kTouchSurface);
}

// A hidden passage's bricks stop the hero's shots and sight until he steps inside, and again once he leaves.
TEST_F(HeroTest, AHiddenPassageOpensToShotsOnlyWithTheHeroInside) {
  Object& passage =
      Make(R"({"position": [6, 0], "layer": "ground", "ObjectTileHidden": {"m_tile": "."}, "TileLayer": {},
      "BoxCollider": {"size": [4, 3], "offset": [0, 1.5], "trigger": true},
      "children": {"bricks": {"tag": "ground-hidden", "layer": "ground",
                              "BoxCollider": {"size": [4, 1], "offset": [0, 3.5]}}}})");
  const Object& bricks = *passage.Find("bricks");
  RunFrames(2);
  EXPECT_FALSE(HiddenPassage::LetsThrough(bricks)) << "closed while the hero is outside";
  Input::KeyDown("Right");
  RunSeconds(0.75f);
  Input::KeyUp("Right");
  RunFrames(2);
  EXPECT_TRUE(HiddenPassage::LetsThrough(bricks)) << "open with the hero inside, at " << m_player->Position().x;
  EXPECT_FALSE(HiddenPassage::LetsThrough(*m_player)) << "only the passage's own bricks";
  Input::KeyDown("Right");
  RunSeconds(1);
  Input::KeyUp("Right");
  RunFrames(2);
  EXPECT_FALSE(HiddenPassage::LetsThrough(bricks)) << "closed again behind him";
}

}  // namespace
