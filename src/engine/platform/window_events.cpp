/*
 * Sorts SDL events into calls on the input, screen and lifecycle code, with positions turned into
 * pixels on the way. Touches pass through a table that gives an SDL finger a small number, held
 * until that finger lifts, and the last focus state is kept so that a repeated focus event does
 * nothing. The quit event alone makes the handler answer true.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/lifecycle.h"

namespace {

/// The mouse is finger 0; touches get the smallest free id above it.
constexpr int kMouseFinger = 0;

std::map<SDL_FingerID, int> g_fingers;
bool g_focused = true;

/// With high DPI the window's points are not its pixels.
Vec2 PointsToPixels(int x, int y) { return Screen::FromLogical({float(x), float(y)}); }

// SDL gives touch positions as fractions of the window: 0.5 across a screen 1280 wide becomes 640.
Vec2 TouchToPixels(const SDL_TouchFingerEvent& touch) { return Vec2{touch.x, touch.y} * Screen::Size(); }

// Gives a known finger its number again, or records the smallest one free. With 1 and 2 held, a
// new touch gets 3; had 1 been lifted, it would get 1 while 2 stays as it is.
int FingerId(SDL_FingerID finger) {
  if (const auto known = g_fingers.find(finger); known != g_fingers.end()) return known->second;
  int id = kMouseFinger + 1;
  while (std::ranges::any_of(g_fingers, [id](const auto& entry) { return entry.second == id; })) ++id;
  return g_fingers[finger] = id;
}

void SetFocus(bool focused) {
  if (focused == g_focused) return;
  g_focused = focused;
  // Held input is let go before the pause hooks run: its release may go to another window.
  if (!focused) Input::ReleaseAll();
  Lifecycle::RunApplicationPause(!focused);
}

void HandleWindowEvent(const SDL_WindowEvent& event, SDL_Window* window) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      WindowEvents::UpdateScreenSize(window);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetFocus(true);
      break;
    default:
      break;
  }
}

}  // namespace

bool WindowEvents::Handle(const SDL_Event& event, SDL_Window* window) {
  switch (event.type) {
    case SDL_QUIT:
      return true;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window, window);
      break;
    case SDL_KEYDOWN:
      // SDL repeats key-down while a key is held; one press counts once.
      if (!event.key.repeat) Input::KeyDown(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      Input::KeyUp(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches. Taking them would count one touch twice, as
      // finger 0 and under its own number.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::MouseMove(PointsToPixels(event.motion.x, event.motion.y));
      if (event.motion.state & SDL_BUTTON_LMASK) {
        Input::FingerMove(kMouseFinger, PointsToPixels(event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        Input::FingerDown(kMouseFinger, PointsToPixels(event.button.x, event.button.y));
      } else {
        Input::FingerUp(kMouseFinger, PointsToPixels(event.button.x, event.button.y));
      }
      break;
    case SDL_FINGERDOWN:
      Input::FingerDown(FingerId(event.tfinger.fingerId), TouchToPixels(event.tfinger));
      break;
    case SDL_FINGERMOTION:
      Input::FingerMove(FingerId(event.tfinger.fingerId), TouchToPixels(event.tfinger));
      break;
    case SDL_FINGERUP:
      Input::FingerUp(FingerId(event.tfinger.fingerId), TouchToPixels(event.tfinger));
      // Comes after the lookup above, which would otherwise hand out a new number.
      g_fingers.erase(event.tfinger.fingerId);
      break;
    default:
      break;
  }
  return false;
}

void WindowEvents::UpdateScreenSize(SDL_Window* window) {
  int width = 0;
  int height = 0;
  if (SDL_Renderer* renderer = SDL_GetRenderer(window); renderer) {
    SDL_GetRendererOutputSize(renderer, &width, &height);
  } else {
    SDL_GetWindowSizeInPixels(window, &width, &height);
  }
  // A size of zero leaves the last good one in place.
  if (width > 0 && height > 0) Screen::SetSize({float(width), float(height)});
  SDL_GetWindowSize(window, &width, &height);
  if (width > 0 && height > 0) Screen::SetLogicalSize({float(width), float(height)});
}
