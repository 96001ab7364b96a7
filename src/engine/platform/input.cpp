/*
 * Holds input in two halves: the feeding methods gather news between frames, and BeginFrame turns
 * it into the state that the key and finger queries read, so their answers stay the same
 * throughout a frame. PointerPosition is the exception and follows each event at once. The state
 * is shared by the whole program without locks, so feeding, BeginFrame and queries belong on one
 * thread.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

/// Keys are matched without regard to case, as SDL matches its names.
std::string Normal(std::string_view key) {
  std::string name(key);
  // tolower is undefined for negative values, hence the unsigned char.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

/// What happened to a finger since the last frame.
struct Finger {
  Vec2 screen;
  bool began = true;
  bool moved = false;
  bool ended = false;
};

// The news, as the window gives it.
std::set<std::string, std::less<>> g_down;
std::set<std::string, std::less<>> g_wentDown;
std::set<std::string, std::less<>> g_wentUp;
std::map<int, Finger> g_fingers;
Vec2 g_position;

// This frame's state, as the game reads it.
std::set<std::string, std::less<>> g_held;
std::set<std::string, std::less<>> g_pressed;
std::set<std::string, std::less<>> g_released;
std::vector<Pointer> g_pointers;

bool Has(const std::set<std::string, std::less<>>& keys, std::string_view key) { return keys.contains(Normal(key)); }

}  // namespace

bool Input::Held(std::string_view key) { return Has(g_held, key); }
bool Input::Pressed(std::string_view key) { return Has(g_pressed, key); }
bool Input::Released(std::string_view key) { return Has(g_released, key); }

const std::vector<Pointer>& Input::Pointers() { return g_pointers; }
Vec2 Input::PointerPosition() { return g_position; }

void Input::KeyDown(std::string_view key) {
  std::string name = Normal(key);
  if (g_down.contains(name)) return;  // a repeat
  g_wentDown.insert(name);
  g_down.insert(std::move(name));
}

void Input::KeyUp(std::string_view key) {
  const auto down = g_down.find(Normal(key));
  // A key that is not down has no release to report, as when its key-up arrives after ReleaseAll.
  if (down == g_down.end()) return;
  g_wentUp.insert(*down);
  g_down.erase(down);
}

void Input::FingerDown(int id, Vec2 screen) {
  g_position = screen;
  g_fingers[id] = Finger{screen};
}

void Input::FingerMove(int id, Vec2 screen) {
  g_position = screen;
  const auto finger = g_fingers.find(id);
  // A lifted finger stays in the map until BeginFrame has shown it as Ended, and must not move
  // meanwhile. An unchanged position is no move.
  if (finger == g_fingers.end() || finger->second.ended || finger->second.screen == screen) return;
  finger->second.screen = screen;
  finger->second.moved = true;
}

void Input::FingerUp(int id, Vec2 screen) {
  g_position = screen;
  const auto finger = g_fingers.find(id);
  if (finger == g_fingers.end()) return;
  if (finger->second.screen != screen) finger->second.moved = true;
  finger->second.screen = screen;
  finger->second.ended = true;
}

void Input::MouseMove(Vec2 screen) { g_position = screen; }

void Input::ReleaseAll() {
  // Held keys still get their Released edge in the next frame, and fingers their Ended phase.
  for (const std::string& key : g_down) g_wentUp.insert(key);
  g_down.clear();
  for (auto& [id, finger] : g_fingers) finger.ended = true;
}

void Input::BeginFrame() {
  g_held = g_down;
  // A key that went down and up between two frames is in both edge sets, so that frame reports it
  // Pressed and Released but not Held.
  g_pressed = std::exchange(g_wentDown, {});
  g_released = std::exchange(g_wentUp, {});
  g_pointers.clear();
  for (auto finger = g_fingers.begin(); finger != g_fingers.end();) {
    Finger& news = finger->second;
    Pointer pointer{finger->first, news.screen, Pointer::Phase::Held};
    // A tap that began and ended between two frames shows as Began in one frame and Ended in the next.
    if (news.began) {
      pointer.phase = Pointer::Phase::Began;
    } else if (news.ended) {
      // Ended outranks Moved: a finger that moved and lifted shows once, as Ended, at its last
      // position.
      pointer.phase = Pointer::Phase::Ended;
    } else if (news.moved) {
      pointer.phase = Pointer::Phase::Moved;
    }
    g_pointers.push_back(pointer);
    news.began = false;
    news.moved = false;
    // Tests the phase shown, not `ended`, so a quick tap stays for its second frame.
    finger = pointer.phase == Pointer::Phase::Ended ? g_fingers.erase(finger) : std::next(finger);
  }
}
