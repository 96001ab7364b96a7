// Stand-ins for the window, input and drawing calls that the interface makes, so that its tests link and run while
// those parts are being written. They are weak: the real definitions replace them as soon as they are in the engine.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/scene/scene.h"

#define STAND_IN __attribute__((weak))

namespace {

constexpr Vec2 kDefaultScreen{1280, 720};

// Shared by the screen and camera calls: both coordinate conversions divide by it, so its width
// and height must not be zero.
Vec2 g_screen = kDefaultScreen;
std::vector<Pointer> g_pointers;
// One entry per finger, and a later call overwrites an earlier one. A finger that goes down and up
// before the next BeginFrame leaves only the "up", which is dropped because that finger was never
// listed. A tap therefore needs a frame between its two halves.
std::map<int, std::pair<Vec2, bool>> g_news;  // by finger: where, and whether it is still down
Vec2 g_pointerAt;

}  // namespace

STAND_IN Vec2 Screen::Size() { return g_screen; }
STAND_IN void Screen::SetSize(Vec2 pixels) { g_screen = pixels; }

// The last camera found wins. Without a camera this is null, so callers that go straight on to
// View() or WorldToScreen() need one in the scene.
STAND_IN Camera* Camera::Main() {
  const std::vector<Camera*> cameras = Scene::FindAll<Camera>();
  return cameras.empty() ? nullptr : cameras.back();
}
// The camera's height is the full vertical extent and the width follows the window's shape: height
// 10 in a 1920 by 1080 window gives a view about 17.78 wide.
STAND_IN Bounds Camera::View() const {
  const Vec2 screen = Screen::Size();
  return Bounds::Around(Position(), {height * screen.x / screen.y, height});
}
STAND_IN Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  const Bounds view = View();
  // Screen y runs down from the top while world y runs up, hence the flip. Point (0, 0) becomes
  // unit (0, 1), the view's upper left corner.
  const Vec2 unit{screen.x / Screen::Size().x, 1 - screen.y / Screen::Size().y};
  return view.min + view.Size() * unit;
}
STAND_IN Vec2 Camera::WorldToScreen(Vec2 world) const {
  const Bounds view = View();
  const Vec2 unit{(world.x - view.min.x) / view.Size().x, (world.y - view.min.y) / view.Size().y};
  return {unit.x * Screen::Size().x, (1 - unit.y) * Screen::Size().y};
}

STAND_IN const std::vector<Pointer>& Input::Pointers() { return g_pointers; }
STAND_IN Vec2 Input::PointerPosition() { return g_pointerAt; }
STAND_IN void Input::FingerDown(int id, Vec2 screen) { g_news[id] = {screen, true}; }
STAND_IN void Input::FingerMove(int id, Vec2 screen) { g_news[id] = {screen, true}; }
STAND_IN void Input::FingerUp(int id, Vec2 screen) { g_news[id] = {screen, false}; }
STAND_IN void Input::MouseMove(Vec2 screen) { g_pointerAt = screen; }
STAND_IN void Input::ReleaseAll() {
  g_pointers.clear();
  g_news.clear();
}
STAND_IN void Input::BeginFrame() {
  // The order matters: a pointer that ended last frame goes first, so Ended lasts one frame. The
  // rest fall back to Held before the news is applied, so a finger without news reads as held.
  std::erase_if(g_pointers, [](const Pointer& p) { return p.phase == Pointer::Phase::Ended; });
  for (Pointer& pointer : g_pointers) pointer.phase = Pointer::Phase::Held;
  for (const auto& [id, news] : g_news) {
    const auto& [where, down] = news;
    g_pointerAt = where;
    auto known = std::ranges::find(g_pointers, id, &Pointer::id);
    if (known == g_pointers.end()) {
      if (down) g_pointers.push_back({id, where, Pointer::Phase::Began});
      continue;
    }
    // A finger already listed gets Moved even if its news came from FingerDown; Began is only for
    // a finger new to the list.
    known->phase = down ? Pointer::Phase::Moved : Pointer::Phase::Ended;
    known->screen = where;
  }
  // Without this the same news would be applied again next frame, and a resting finger would keep
  // reading as Moved.
  g_news.clear();
}

STAND_IN const Sprite* Sprites::Find(std::string_view) { return nullptr; }
STAND_IN const Sprite& Sprites::Get(std::string_view) {
  // Static because Get hands out a reference that must outlive the call.
  static const Sprite kSquare{.name = "white", .pixels = {4, 4}};
  return kSquare;
}
STAND_IN void ReadField(const Sprite*& sprite, const Data& data, FieldReader&) { sprite = Sprites::Find(data.Text()); }
STAND_IN void ReadField(SortingLayer& layer, const Data& data, FieldReader&) { layer.index = data.Int(); }

STAND_IN void DrawList::Triangles(const Texture*, std::span<const Vertex>, std::span<const int>, Blend) {}
STAND_IN void DrawList::Polygon(std::span<const Vec2>, Color) {}

STAND_IN const Texture* CreateTexture(int, int, const std::uint32_t*) { return nullptr; }
STAND_IN void UpdateTexture(const Texture*, int, int, int, int, const std::uint32_t*) {}
STAND_IN void DestroyTexture(const Texture*) {}
