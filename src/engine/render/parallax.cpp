#include "engine/render/parallax.h"

#include <cmath>

#include "engine/render/camera.h"

REGISTER_COMPONENT(Parallax);

namespace {

/// The point at `share` (0 to 1 from the bottom left) of a box.
Vec2 Lerp(const Bounds& box, Vec2 share) {
  return {std::lerp(box.min.x, box.max.x, share.x), std::lerp(box.min.y, box.max.y, share.y)};
}

/// More copies than this across the view means the data is wrong.
constexpr int kMostCopies = 256;

}  // namespace

Affine Parallax::Anchor() const {
  Affine where = object().World();
  if (const Camera* camera = Camera::Main()) where.origin += camera->Center() * factor;
  return where;
}

float Parallax::Period() const { return sprite->Size().x * std::abs(object().World().xAxis.x) + gap; }

Bounds Parallax::DrawBounds() const {
  const Camera* camera = Camera::Main();
  if (!sprite || !camera) return {Position(), Position()};
  const Bounds copy = Anchor().Box(sprite->Local());
  const Bounds view = camera->View();
  return {{view.min.x, copy.min.y}, {view.max.x, copy.max.y}};
}

void Parallax::Draw(DrawList& list) {
  if (!sprite) return;
  const float period = Period();
  if (period <= 0) return;
  Affine where = Anchor();
  const Bounds copy = where.Box(sprite->Local());
  const Bounds& view = list.View();
  const bool upright = where.xAxis.y == 0 && where.yAxis.x == 0 && where.xAxis.x > 0 && where.yAxis.y > 0;
  // Copies side by side fill the view's width, so the band that each holds opaque hides the far layers behind it.
  if (upright && gap == 0 && color.a >= 1 && sprite->solidBelow > 0) {
    list.Hides({{view.min.x, copy.min.y}, {view.max.x, std::lerp(copy.min.y, copy.max.y, sprite->solidBelow)}});
  }
  const int first_vertex = list.VertexCount();
  // A sky's strip, the same all across, is one rectangle over the view: many narrow copies would cost the
  // rasteriser their shared edges.
  if (sprite->plainRows && gap == 0 && upright) {
    list.Stretched(*sprite, {{view.min.x, copy.min.y}, {view.max.x, copy.max.y}}, color);
    list.Backdrop(first_vertex);
    return;
  }
  // Step back to the first copy that reaches into the view, then along to the last.
  const float first = std::floor((view.min.x - copy.max.x) / period) + 1;
  where.origin.x += first * period;
  int copies = 0;
  while (copies < kMostCopies && copy.min.x + (first + copies) * period <= view.max.x) {
    list.Image(*sprite, where, color);
    where.origin.x += period;
    ++copies;
  }
  if (!upright) return;
  list.Backdrop(first_vertex);
  if (color.a < 1 || sprite->flat.empty() || list.Clip()) return;
  // The copies' plain rectangles are drawn over them as plain quads: first they hide what lies under them, this
  // layer's textured copies and the layers behind, then they are drawn, and can be hidden in turn by nearer layers.
  const Bounds local = sprite->Local();
  const auto each_flat = [&](auto&& act) {
    Affine at = where;
    at.origin.x -= static_cast<float>(copies) * period;
    for (int i = 0; i < copies; ++i, at.origin.x += period) {
      for (const FlatPart& flat : sprite->flat) {
        const Bounds box = at.Box({Lerp(local, flat.box.min), Lerp(local, flat.box.max)});
        if (box.max.x > view.min.x && box.min.x < view.max.x && box.max.y > view.min.y && box.min.y < view.max.y) {
          act(box, flat.top * color, flat.bottom * color);
        }
      }
    }
  };
  each_flat([&](const Bounds& box, Color, Color) { list.Hides(box); });
  const int flat_vertex = list.VertexCount();
  each_flat([&](const Bounds& box, Color top, Color bottom) { list.Block(box, top, bottom); });
  list.Backdrop(flat_vertex);
}
