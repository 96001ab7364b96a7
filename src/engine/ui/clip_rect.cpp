/*
 * Intersects the world bounds of the enabled clips above an object, walking up its parents.
 */
#include "engine/ui/clip_rect.h"

#include <algorithm>

#include "engine/ui/rect.h"

std::optional<Bounds> ClipRect::BoxAt(const Object& object) {
  std::optional<Bounds> box;
  // Starts at the parent: a clip cuts what is below it, not its own object.
  for (const Object* at = object.Parent(); at; at = at->Parent()) {
    auto* clip = at->Get<ClipRect>();
    Rect* rect = at->Get<Rect>();
    if (!clip || !clip->IsEnabled() || !rect) continue;
    const Bounds own = rect->WorldBounds();
    if (!box) {
      box = own;
      continue;
    }
    box->min = {std::max(box->min.x, own.min.x), std::max(box->min.y, own.min.y)};
    box->max = {std::min(box->max.x, own.max.x), std::min(box->max.y, own.max.y)};
  }
  return box;
}

REGISTER_COMPONENT(ClipRect);
