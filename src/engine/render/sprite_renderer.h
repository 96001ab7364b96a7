#pragma once

#include "engine/render/draw.h"

enum class DrawMode {
  /// The sprite at its own size.
  Simple,
  /// Stretched to `size` with its nine-slice border kept.
  Sliced,
  /// Repeated to cover `size`.
  Tiled
};

/// A sprite at its object's placement, the pivot at the origin.
class SpriteRenderer : public Drawable {
 public:
  void Describe(Fields& f) override {
    Drawable::Describe(f);
    f("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY)("drawMode", drawMode)("size", size)("blend",
                                                                                                            blend);
  }

  Bounds DrawBounds() const override;
  void Draw(DrawList& list) override;

  const Sprite* sprite = nullptr;
  Color color = kWhite;
  /// Mirrored about the pivot.
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  /// In units, for the sliced and tiled modes.
  Vec2 size = kOne;
  Blend blend = Blend::Alpha;

 private:
  Affine Where() const;
  Bounds Local() const;
};
