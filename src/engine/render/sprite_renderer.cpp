#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(SpriteRenderer);

Affine SpriteRenderer::Where() const {
  const Affine& world = object().World();
  if (!flipX && !flipY) return world;
  return world * Affine::From({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

Bounds SpriteRenderer::Local() const {
  if (drawMode == DrawMode::Simple) return sprite->Local();
  return {-sprite->pivot * size, (kOne - sprite->pivot) * size};
}

Bounds SpriteRenderer::DrawBounds() const {
  if (!sprite) return {Position(), Position()};
  return Where().Box(Local());
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  switch (drawMode) {
    case DrawMode::Simple: {
      const Affine where = Where();
      list.Image(*sprite, where, color, blend);
      // A wholly opaque picture, unturned, hides the far layers and tiles drawn before it.
      if (sprite->opaque && color.a >= 1 && blend == Blend::Alpha && where.xAxis.y == 0 && where.yAxis.x == 0 &&
          !list.Clip()) {
        list.Hides(where.Box(sprite->Local()));
      }
      break;
    }
    case DrawMode::Sliced:
      list.Sliced(*sprite, Where(), size, color);
      break;
    case DrawMode::Tiled:
      list.Tiled(*sprite, Where(), size, color);
      break;
  }
}
