#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

union SDL_Event;

/// One finger on the screen. A mouse is the finger with id 0 while its left button is down.
struct Pointer {
  enum class Phase { Began, Moved, Held, Ended };

  int id = 0;
  /// In window pixels from the top left.
  Vec2 screen;
  Phase phase = Phase::Began;
};

/// The keys and fingers of this frame. The window or a playtest script feeds it between frames; the game only reads.
/// Keys go by SDL's names: "Left", "Right", "Space", "J", "1".
class Input {
 public:
  static bool Held(std::string_view key);
  /// Went down or up since the last frame.
  static bool Pressed(std::string_view key);
  static bool Released(std::string_view key);

  /// The fingers that are down, and those lifted since the last frame with phase `Ended`.
  static const std::vector<Pointer>& Pointers();
  /// Where the mouse or the last finger is, even with no button down.
  static Vec2 PointerPosition();

  // For the window and playtest.

  /// Takes a key, mouse, touch or focus event from the window. Touch positions become window pixels, and a window
  /// that loses focus lets go of everything.
  static void Feed(const SDL_Event& event);

  static void KeyDown(std::string_view key);
  static void KeyUp(std::string_view key);
  static void FingerDown(int id, Vec2 screen);
  static void FingerMove(int id, Vec2 screen);
  static void FingerUp(int id, Vec2 screen);
  static void MouseMove(Vec2 screen);
  /// Forgets everything held, as when the window loses focus.
  static void ReleaseAll();
  /// Called once at the start of a frame: turns this frame's news into state, and drops last frame's edges.
  static void BeginFrame();
};
