/*
 * Draws one sprite at its object's placement, mirrored on request, and tells the draw list when
 * the result hides what lies behind it. Drawing and bounds go through the same placement and local
 * box, so they agree on where the sprite is.
 */
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(SpriteRenderer);

Affine SpriteRenderer::Where() const {
  const Affine& world = object().World();
  if (!flipX && !flipY) return world;
  // The mirror is the right-hand factor, so it acts in the sprite's own space before the object's
  // placement.
  return world * Affine::From({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

Bounds SpriteRenderer::Local() const {
  if (drawMode == DrawMode::Simple) return sprite->Local();
  // With pivot (0.5, 0) and size (4, 2) this runs from (-2, 0) to (2, 2).
  return {-sprite->pivot * size, (kOne - sprite->pivot) * size};
}

Bounds SpriteRenderer::DrawBounds() const {
  if (!sprite) return {Position(), Position()};
  return Where().Box(Local());
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  const Affine where = Where();
  switch (drawMode) {
    case DrawMode::Simple:
      list.Image(*sprite, where, color, blend);
      break;
    case DrawMode::Sliced:
      list.Sliced(*sprite, where, size, color);
      break;
    case DrawMode::Tiled:
      list.Tiled(*sprite, where, size, color);
      break;
  }
  // A wholly opaque picture, unturned, fills its box however it is drawn, and hides the far layers and tiles drawn
  // before it.
  if (sprite->opaque && color.a >= 1 && blend == Blend::Alpha && where.xAxis.y == 0 && where.yAxis.x == 0 &&
      !list.Clip()) {
    list.Hides(where.Box(Local()));
  }
}
