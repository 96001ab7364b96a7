/*
 * Feeds keys, fingers, mouse and focus events into the static Input class, by direct calls and as
 * hand-built SDL events, then checks what it reports after a frame. The tests alternate between
 * feeding input, calling RunFrames and reading the state, because edges and pointer phases are
 * counted in frames. Input is shared by the whole process, so the fixture lets go of everything
 * after each test. Phases boils the pointer list down to id and phase pairs, so that one
 * expectation covers its length, order and content.
 */
#include "engine/platform/input.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "support/harness.h"

namespace {

using Phase = Pointer::Phase;

std::vector<std::pair<int, Phase>> Phases() {
  std::vector<std::pair<int, Phase>> phases;
  for (const Pointer& pointer : Input::Pointers()) phases.emplace_back(pointer.id, pointer.phase);
  return phases;
}

// SDL_Event is a union whose type lies at the start of every member, so setting it through the
// button member is enough for the receiver to tell the kinds apart.
SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
  return event;
}

// The coordinates are shares of the window from 0 to 1, as SDL reports touches, not pixels. SDL
// gives no window the id 0, so the default stands for an event without one.
SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y, Uint32 window = 0) {
  SDL_Event event{};
  event.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y, .windowID = window};
  return event;
}

class InputTest : public testing::Test {
 protected:
  void TearDown() override {
    Input::ReleaseAll();
    // The first frame reports the releases as Released and Ended, the second drops them, so the
    // next test starts with no key held and no pointer listed.
    RunFrames(2);
  }
};

TEST_F(InputTest, KeysHaveEdgesForOneFrameAndATapBetweenFramesIsNotLost) {
  Input::KeyDown("S");
  RunFrames();
  // The lower case "s" finds the same key: names match whatever their case.
  EXPECT_TRUE(Input::Held("S") && Input::Pressed("S") && Input::Held("s"));
  Input::KeyDown("S");  // a repeat
  RunFrames();
  EXPECT_TRUE(Input::Held("S"));
  EXPECT_FALSE(Input::Pressed("S"));
  Input::KeyUp("S");
  RunFrames();
  EXPECT_FALSE(Input::Held("S"));
  EXPECT_TRUE(Input::Released("S"));
  RunFrames();
  EXPECT_FALSE(Input::Released("S"));

  Input::KeyDown("Space");
  // Both edges fall into one frame here, so Pressed and Released are true together while Held is
  // already false.
  Input::KeyUp("Space");
  RunFrames();
  EXPECT_TRUE(Input::Pressed("Space") && Input::Released("Space"));
  EXPECT_FALSE(Input::Held("Space"));

  // From the window, by SDL's name for the key.
  SDL_Event key{};
  key.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LEFT}};
  Input::Feed(key);
  RunFrames();
  EXPECT_TRUE(Input::Pressed("Left"));
}

TEST_F(InputTest, FingersGoThroughTheirPhasesSideBySide) {
  Input::FingerDown(0, {10, 10});
  RunFrames();
  EXPECT_THAT(Phases(), testing::ElementsAre(std::pair{0, Phase::Began}));
  Input::FingerDown(1, {50, 50});
  Input::FingerMove(0, {12, 10});
  RunFrames();
  EXPECT_THAT(Phases(), testing::ElementsAre(std::pair{0, Phase::Moved}, std::pair{1, Phase::Began}));
  EXPECT_THAT(Input::Pointers()[0].screen, IsNear({12, 10}));
  Input::FingerUp(1, {50, 50});
  RunFrames();
  EXPECT_THAT(Phases(), testing::ElementsAre(std::pair{0, Phase::Held}, std::pair{1, Phase::Ended}));
  // An ended finger stays listed for one frame only. Finger 0, which did not move, stays on as
  // Held.
  RunFrames();
  EXPECT_THAT(Phases(), testing::ElementsAre(std::pair{0, Phase::Held}));
  // A tap within one frame still begins and ends.
  Input::FingerDown(2, {5, 5});
  // Unlike a key's tap, a finger's is spread over two frames, as a pointer has just one phase at a
  // time: Began first, Ended in the next.
  Input::FingerUp(2, {5, 5});
  RunFrames();
  EXPECT_THAT(Phases(), testing::Contains(std::pair{2, Phase::Began}));
  RunFrames();
  EXPECT_THAT(Phases(), testing::Contains(std::pair{2, Phase::Ended}));
}

TEST_F(InputTest, TheMouseIsFingerZeroWhileItsButtonIsDownAndHoveringPressesNothing) {
  SDL_Event move{};
  move.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 40};
  Input::Feed(move);
  RunFrames();
  EXPECT_TRUE(Input::Pointers().empty());
  EXPECT_THAT(Input::PointerPosition(), IsNear({30, 40}));

  Input::Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40));
  RunFrames();
  EXPECT_THAT(Phases(), testing::ElementsAre(std::pair{0, Phase::Began}));
  // The same event is fed again with only x changed; now that the button is down it moves pointer
  // 0 instead of merely hovering.
  move.motion.x = 35;
  Input::Feed(move);
  RunFrames();
  EXPECT_THAT(Phases(), testing::ElementsAre(std::pair{0, Phase::Moved}));
  Input::Feed(MouseButton(SDL_MOUSEBUTTONUP, 35, 40));
  RunFrames();
  EXPECT_THAT(Phases(), testing::ElementsAre(std::pair{0, Phase::Ended}));
  EXPECT_THAT(Input::PointerPosition(), IsNear({35, 40}));
}

TEST_F(InputTest, TouchesMapToWindowPixelsAndTakeTheLowestFreeIds) {
  // SDL reads the driver's name as the video subsystem starts, so this must come first. The
  // offscreen driver needs no display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("input", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();

  // In a window of 640 by 360 this is 0.5 * 640 = 320 and 0.25 * 360 = 90.
  Input::Feed(Touch(SDL_FINGERDOWN, 9001, 0.5f, 0.25f, SDL_GetWindowID(window)));
  // An event without a window is taken against the screen's size.
  Input::Feed(Touch(SDL_FINGERDOWN, 42, 0.5f, 0.25f));
  RunFrames();
  ASSERT_EQ(Input::Pointers().size(), 2u);
  EXPECT_EQ(Input::Pointers()[0].id, 0);
  EXPECT_THAT(Input::Pointers()[0].screen, IsNear({320, 90}));
  EXPECT_EQ(Input::Pointers()[1].id, 1);
  EXPECT_THAT(Input::Pointers()[1].screen, IsNear(Screen::Size() * Vec2{0.5f, 0.25f}));

  Input::Feed(Touch(SDL_FINGERUP, 9001, 0.5f, 0.25f, SDL_GetWindowID(window)));
  // This frame reports id 0 as Ended and frees it. Finger 7 then takes 0, the lowest free id,
  // while finger 42 keeps 1.
  RunFrames();
  Input::Feed(Touch(SDL_FINGERDOWN, 7, 0.1f, 0.1f, SDL_GetWindowID(window)));
  RunFrames();
  EXPECT_THAT(Phases(), testing::ElementsAre(std::pair{0, Phase::Began}, std::pair{1, Phase::Held}));
  SDL_DestroyWindow(window);
}

TEST_F(InputTest, LosingFocusReleasesEveryKeyAndFinger) {
  Input::KeyDown("Right");
  Input::Feed(Touch(SDL_FINGERDOWN, 3, 0.1f, 0.1f));
  RunFrames();
  SDL_Event focus{};
  focus.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST};
  Input::Feed(focus);
  RunFrames();
  EXPECT_FALSE(Input::Held("Right"));
  EXPECT_TRUE(Input::Released("Right"));
  EXPECT_THAT(Phases(), testing::ElementsAre(std::pair{0, Phase::Ended}));
  // The finger's SDL id is forgotten too: lifting it later changes nothing.
  Input::Feed(Touch(SDL_FINGERUP, 3, 0.1f, 0.1f));
  RunFrames();
  EXPECT_TRUE(Input::Pointers().empty());
}

}  // namespace
