#include "engine/render/parallax.h"

#include <cmath>

#include "engine/render/camera.h"

REGISTER_COMPONENT(Parallax);

namespace {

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
  } else {
    // Step back to the first copy that reaches into the view, then along to the last.
    const float first = std::floor((view.min.x - copy.max.x) / period) + 1;
    where.origin.x += first * period;
    for (int i = 0; i < kMostCopies && copy.min.x + (first + i) * period <= view.max.x; ++i) {
      list.Image(*sprite, where, color);
      where.origin.x += period;
    }
  }
  if (upright) list.Backdrop(first_vertex);
}
