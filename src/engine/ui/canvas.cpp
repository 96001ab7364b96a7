/*
 * Fits top canvases over the main camera's view and passes sorting down to the drawables. Enabled
 * canvases are kept in one shared list, which `FollowCamera` goes through to place again those
 * whose view has changed.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace {

std::vector<Canvas*> g_canvases;

/// Hands every drawable below the nearest canvas's sorting.
void ShareSorting(Object& object, const Canvas& canvas) {
  const Canvas* own = object.Get<Canvas>();
  // A nested canvas takes over for itself and everything below it.
  const Canvas& sorting = own ? *own : canvas;
  for (Component* component : object.Components()) {
    if (auto* drawable = dynamic_cast<Drawable*>(component)) {
      drawable->sortingLayer = sorting.sortingLayer;
      drawable->order = sorting.order;
    }
  }
  for (Object* child : object.Children()) {
    if (child->IsActiveSelf()) ShareSorting(*child, sorting);
  }
}

}  // namespace

const std::vector<Canvas*>& Canvas::All() { return g_canvases; }

void Canvas::Place() {
  if (!IsRoot()) return Rect::Place();
  const Camera* camera = Camera::Main();
  const Bounds view = camera ? camera->View() : Bounds::Around({}, kReference);
  m_fittedView = view;
  const Vec2 seen = view.Size();
  const float wide = kReference.x / kReference.y;
  const float aspect = seen.y > 0 ? seen.x / seen.y : wide;
  // A 2:1 view gives 2160x1080 units, a 4:3 view 1920x1440.
  const Vec2 size =
      aspect >= wide ? Vec2{kReference.y * aspect, kReference.y} : Vec2{kReference.x, kReference.x / aspect};
  anchors = {};
  sizeDelta = size;
  // The position is that of the pivot: a pivot of (0, 0) lands on the view's minimum corner.
  object().SetPosition(view.Center() + (pivot - Vec2{0.5f, 0.5f}) * seen);
  object().SetRotation(0);
  // One factor serves both axes, since `size` has the view's proportions: a view 10 high gives 10
  // / 1080.
  object().SetLocalScale(seen.y > 0 ? seen.y / size.y : 1);
}

void Canvas::FollowCamera() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Bounds view = camera->View();
  for (Canvas* canvas : g_canvases) {
    if (canvas->IsRoot() && canvas->m_fittedView != view) canvas->Place();
  }
}

void Canvas::OnEnable() { g_canvases.push_back(this); }

void Canvas::OnDisable() { std::erase(g_canvases, this); }

void Canvas::OnUpdate() { Ui::BeginFrame(); }

void Canvas::OnLateUpdate() {
  LayOut();
  ShareSorting(object(), *this);
}

REGISTER_COMPONENT(Canvas);
