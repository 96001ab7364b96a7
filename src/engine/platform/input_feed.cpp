/*
 * Translates SDL events into calls on Input's feeding methods, with positions in window pixels.
 * Feed handles keys and the mouse itself and passes touches to FeedFinger, which maps SDL's finger
 * ids to small ones; the left mouse button acts as finger 0. The id map and the mouse flag decide
 * which ids are free, so they have to change in step with the finger calls.
 */
#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace {

constexpr int kMouseFinger = 0;

/// The small ids that the game sees, for SDL's finger ids.
std::map<SDL_FingerID, int> g_fingerIds;
bool g_mouseDown = false;

/// The lowest id that no finger, and not the mouse while its button is down, is using.
int FreeFingerId() {
  // With the mouse down and touches on 1 and 2, the next finger gets 3; once 1 lifts, the next
  // gets 1. Without the mouse, the first touch gets 0.
  for (int id = 0;; ++id) {
    const bool used = (g_mouseDown && id == kMouseFinger) ||
                      std::ranges::any_of(g_fingerIds, [id](const auto& entry) { return entry.second == id; });
    if (!used) return id;
  }
}

/// The window's size in pixels, and its size in the points that mouse events use; none for an event without a window.
std::optional<std::pair<Vec2, Vec2>> WindowSizes(Uint32 windowId) {
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!window) return std::nullopt;
  int width = 0;
  int height = 0;
  int pointsWide = 0;
  int pointsHigh = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
  // MousePixels divides by the size in points, so a zero size must not get through.
  if (width <= 0 || height <= 0 || pointsWide <= 0 || pointsHigh <= 0) return std::nullopt;
  return std::pair{Vec2{static_cast<float>(width), static_cast<float>(height)},
                   Vec2{static_cast<float>(pointsWide), static_cast<float>(pointsHigh)}};
}

Vec2 MousePixels(Uint32 windowId, int x, int y) {
  const Vec2 points{static_cast<float>(x), static_cast<float>(y)};
  const auto sizes = WindowSizes(windowId);
  if (!sizes) return Screen::FromLogical(points);
  const auto [pixels, logical] = *sizes;
  // In a window 1280 points and 2560 pixels wide, a mouse x of 100 becomes 200.
  return points * Vec2{pixels.x / logical.x, pixels.y / logical.y};
}

void FeedFinger(const SDL_TouchFingerEvent& touch, Uint32 type) {
  const auto sizes = WindowSizes(touch.windowID);
  // SDL gives touches as fractions of the window: 0.5 across 1280 pixels is 640.
  const Vec2 screen = Vec2{touch.x, touch.y} * (sizes ? sizes->first : Screen::Size());
  const auto known = g_fingerIds.find(touch.fingerId);
  if (type == SDL_FINGERDOWN) {
    // A second down for a known finger keeps its id.
    const int id = known != g_fingerIds.end() ? known->second : FreeFingerId();
    g_fingerIds[touch.fingerId] = id;
    Input::FingerDown(id, screen);
    return;
  }
  // Happens when a focus loss cleared the map while the finger was still on the screen: it stays
  // ignored until it goes down again.
  if (known == g_fingerIds.end()) return;
  if (type == SDL_FINGERMOTION) {
    Input::FingerMove(known->second, screen);
  } else {
    Input::FingerUp(known->second, screen);
    // Comes after FingerUp, which still needs the id from this entry.
    g_fingerIds.erase(known);
  }
}

}  // namespace

void Input::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      if (!event.key.repeat) KeyDown(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      KeyUp(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_MOUSEMOTION:
      // SDL also reports touches as a mouse; they come in as fingers.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      MouseMove(MousePixels(event.motion.windowID, event.motion.x, event.motion.y));
      // MouseMove has just stored the converted position, so it is read back rather than worked
      // out twice. Without the button, the mouse only moves the pointer position.
      if (g_mouseDown) FingerMove(kMouseFinger, PointerPosition());
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      // Other buttons are ignored, so they neither begin nor end finger 0.
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) break;
      const Vec2 screen = MousePixels(button.windowID, button.x, button.y);
      g_mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
      g_mouseDown ? FingerDown(kMouseFinger, screen) : FingerUp(kMouseFinger, screen);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL can also report the mouse as a touch; that is dropped here, since the mouse cases
      // above have handled it.
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) FeedFinger(event.tfinger, event.type);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
      [[fallthrough]];
    case SDL_APP_WILLENTERBACKGROUND:
      // Forgets the ids along with the fingers, so that later touches number from the lowest id
      // again.
      g_fingerIds.clear();
      g_mouseDown = false;
      ReleaseAll();
      break;
    default:
      break;
  }
}
