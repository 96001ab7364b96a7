/*
 * Turns each frame's pointers into enter, exit, press, drag and click calls on components.
 * BeginFrame lays the canvases out first, so hit tests see current positions, then lets go of
 * fingers that vanished and passes each pointer to Follow. Follow finds the topmost graphic,
 * climbs from it to a component that takes the event, and keeps the finger's state in g_fingers
 * from one frame to the next. TapPoint uses the same hit test to tell whether a tap would reach a
 * widget.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace {

/// What draws later lands on top: sorting layer, then order, then place in the hierarchy.
using Depth = std::tuple<int, int, int>;

// One finger from touch to lift: `over` follows what lies under it, while `press` and `drag` are
// chosen at touch-down. The screen point measures the drag threshold; the world points fill the
// events.
struct Finger {
  Ref<Component> over;
  Ref<Component> press;
  Ref<Component> drag;
  Vec2 downScreen;
  Vec2 downWorld;
  Vec2 lastWorld;
  bool dragging = false;
};

std::map<int, Finger> g_fingers;
std::int64_t g_lastFrame = -1;

void Collect(Object& object, const Canvas& canvas, Vec2 world, int& sequence, Graphic*& best, Depth& bestDepth) {
  const Canvas* own = object.Get<Canvas>();
  const Canvas& sorting = own ? *own : canvas;
  for (Component* component : object.Components()) {
    if (!component->IsEnabled()) continue;
    auto* group = dynamic_cast<AlphaGroup*>(component);
    // Leaves before the children are visited, so an enabled group that lets pointers through takes
    // its whole subtree out of the hit test.
    if (group && !group->blocksRaycasts) return;
  }
  for (Component* component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component);
    if (!graphic || !graphic->IsEnabled() || !graphic->raycastTarget) continue;
    // The number rises for each candidate, hit or not, so a child outranks its parent and a later
    // sibling an earlier one. Layer and order come first: {0, 1, 3} beats {0, 0, 9}.
    const Depth depth{sorting.sortingLayer.index, sorting.order, ++sequence};
    if ((!best || depth > bestDepth) && graphic->Hits(world)) {
      best = graphic;
      bestDepth = depth;
    }
  }
  for (Object* child : object.Children()) {
    if (child->IsActive()) Collect(*child, sorting, world, sequence, best, bestDepth);
  }
}

/// The component from `object` up that takes this kind of event.
Component* HandlerFor(Object* object, bool drag) {
  // Press and drag are looked up separately, so a touch on a button in a scrolling list can have
  // the button for its press and the list for its drag.
  for (Object* at = object; at; at = at->Parent()) {
    for (Component* component : at->Components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component);
      if (handler && component->IsEnabled() && (drag ? handler->TakesDrag() : handler->TakesPress())) return component;
    }
  }
  return nullptr;
}

template <class Call>
void Send(const Ref<Component>& target, Call call) {
  // An empty target is skipped. The cast holds because the stored components come from HandlerFor,
  // which picks PointerHandlers.
  if (Component* component = target.Get()) call(*dynamic_cast<PointerHandler*>(component));
}

void Follow(const Pointer& pointer, const Camera& camera) {
  const Vec2 world = camera.ScreenToWorld(pointer.screen);
  Graphic* hit = Ui::HitTestWorld(world);
  Ref<Component> under = HandlerFor(hit ? &hit->object() : nullptr, false);
  Finger& finger = g_fingers[pointer.id];
  if (pointer.phase == Pointer::Phase::Began) {
    // Lifted and put down again within one frame, the finger comes back as a new touch: the old one lets go first,
    // as it would have a frame apart, so a pad button left behind is not held for good.
    const Finger lifted = finger;
    finger = {};
    const PointerEvent gone{pointer.id, pointer.screen, lifted.lastWorld, {}, lifted.downWorld};
    if (lifted.dragging) Send(lifted.drag, [&](PointerHandler& handler) { handler.OnDragEnd(gone); });
    Send(lifted.press, [&](PointerHandler& handler) { handler.OnPointerUp(gone); });
    Send(lifted.over, [&](PointerHandler& handler) { handler.OnPointerExit(gone); });
  }
  PointerEvent event{pointer.id, pointer.screen, world, world - finger.lastWorld, finger.downWorld};

  if (pointer.phase == Pointer::Phase::Began) {
    finger.downScreen = pointer.screen;
    finger.downWorld = finger.lastWorld = event.pressWorld = world;
    // The delta worked out above was measured from a cleared finger and means nothing yet.
    event.delta = {};
    finger.over = under;
    finger.press = under;
    finger.drag = HandlerFor(hit ? &hit->object() : nullptr, true);
    Send(finger.over, [&](PointerHandler& handler) { handler.OnPointerEnter(event); });
    Send(finger.press, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
    return;
  }
  finger.lastWorld = world;
  if (finger.over.Get() != under.Get()) {
    Send(finger.over, [&](PointerHandler& handler) { handler.OnPointerExit(event); });
    finger.over = under;
    Send(finger.over, [&](PointerHandler& handler) { handler.OnPointerEnter(event); });
  }
  // Measured in screen pixels, so the camera's zoom does not change it: from (100, 100) to (106,
  // 108) is 10 pixels and starts a drag.
  if (finger.drag && !finger.dragging && Distance(pointer.screen, finger.downScreen) >= Ui::kDragPixels) {
    finger.dragging = true;
    // When another component takes the drag, the pressed one gets its OnPointerUp now and no click
    // later. Clearing `press` keeps the lift from sending a second one.
    if (finger.press.Get() != finger.drag.Get()) {
      Send(finger.press, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
      finger.press = nullptr;
    }
    Send(finger.drag, [&](PointerHandler& handler) { handler.OnDragBegin(event); });
  }
  if (finger.dragging && event.delta != Vec2{})
    Send(finger.drag, [&](PointerHandler& handler) { handler.OnDrag(event); });
  if (pointer.phase != Pointer::Phase::Ended) return;

  // `finger` refers into the map and dies with the erase, so the last calls work from a copy.
  const Finger ended = finger;
  g_fingers.erase(pointer.id);
  if (ended.dragging) Send(ended.drag, [&](PointerHandler& handler) { handler.OnDragEnd(event); });
  Send(ended.press, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
  // A click needs the finger to lift over the component it pressed, with no drag on the way. It
  // comes after OnPointerUp.
  if (ended.press && ended.press.Get() == under.Get() && !ended.dragging) {
    Send(ended.press, [&](PointerHandler& handler) { handler.OnPointerClick(event); });
  }
  Send(ended.over, [&](PointerHandler& handler) { handler.OnPointerExit(event); });
}

/// Fingers that vanished without being lifted, as when the window loses focus: they let go without a click.
void DropVanished(const std::vector<Pointer>& pointers) {
  for (auto it = g_fingers.begin(); it != g_fingers.end();) {
    const bool there = std::ranges::any_of(pointers, [&](const Pointer& p) { return p.id == it->first; });
    if (there) {
      ++it;
      continue;
    }
    const Finger gone = it->second;
    it = g_fingers.erase(it);
    const PointerEvent event{.world = gone.lastWorld, .pressWorld = gone.downWorld};
    if (gone.dragging) Send(gone.drag, [&](PointerHandler& handler) { handler.OnDragEnd(event); });
    Send(gone.press, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    Send(gone.over, [&](PointerHandler& handler) { handler.OnPointerExit(event); });
  }
}

}  // namespace

Graphic* Ui::HitTestWorld(Vec2 world) {
  Graphic* best = nullptr;
  Depth bestDepth{};
  // The count runs on across the roots, so with equal layer and order the later canvas lands on
  // top.
  int sequence = 0;
  for (Canvas* canvas : std::vector<Canvas*>(Canvas::All())) {
    if (canvas->IsRoot() && canvas->object().IsActive())
      Collect(canvas->object(), *canvas, world, sequence, best, bestDepth);
  }
  return best;
}

Graphic* Ui::HitTest(Vec2 screen) {
  const Camera* camera = Camera::Main();
  return camera ? HitTestWorld(camera->ScreenToWorld(screen)) : nullptr;
}

Object* Ui::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view top = path.substr(0, slash);
  for (Object* object : Scene::TopObjects()) {
    if (object->Name() != top) continue;
    if (slash == std::string_view::npos) return object;
    // For "Hud/Shop/Buy" the top name is "Hud" and the rest "Shop/Buy". If this object lacks the
    // rest, the next top object of the same name is tried.
    if (Object* found = object->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::optional<Vec2> Ui::TapPoint(std::string_view path, std::string* problem) {
  const auto fail = [&](std::string_view reason) -> std::optional<Vec2> {
    if (problem) *problem = fmt::format("{}: {}", path, reason);
    return std::nullopt;
  };
  Object* widget = Find(path);
  if (!widget) return fail("no such widget");
  if (!widget->IsActive()) return fail("hidden");
  Rect* rect = widget->Get<Rect>();
  const Camera* camera = Camera::Main();
  if (!rect || !camera) return fail("not on a canvas");
  // This may be called before the frame's BeginFrame, so the canvases are laid out here or the
  // centre could be out of date.
  for (Canvas* canvas : std::vector<Canvas*>(Canvas::All())) {
    if (canvas->IsRoot()) canvas->LayOut();
  }
  const Vec2 world = rect->WorldCenter();
  Graphic* hit = HitTestWorld(world);
  if (!hit) return fail("nothing takes pointers there");
  if (!hit->object().IsInside(*widget)) return fail(fmt::format("covered by {}", hit->object().Path()));
  return camera->WorldToScreen(world);
}

bool Ui::Interactable(const Object& object) { return AlphaGroup::InteractableAt(object); }

void Ui::BeginFrame() {
  if (Clock::Frame() == g_lastFrame) return;
  g_lastFrame = Clock::Frame();
  for (Canvas* canvas : std::vector<Canvas*>(Canvas::All())) {
    if (canvas->IsRoot()) canvas->LayOut();
  }
  const std::vector<Pointer> pointers = Input::Pointers();
  // Done before the camera check, so vanished fingers let go even when there is no camera.
  DropVanished(pointers);
  const Camera* camera = Camera::Main();
  if (!camera) return;
  for (const Pointer& pointer : pointers) Follow(pointer, *camera);
}

// Sends no OnPointerUp or OnPointerExit, unlike DropVanished.
void Ui::Reset() { g_fingers.clear(); }
