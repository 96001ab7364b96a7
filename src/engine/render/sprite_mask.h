#pragma once

#include "engine/render/draw.h"

/// An area that sprites can be cut to: a box of `size` units around the object, or the rectangle of `sprite` when
/// one is given. It is axis-aligned in the world, so the object's rotation is ignored.
class SpriteMask : public Component {
 public:
  void Describe(Fields& f) override { f("size", size)("sprite", sprite); }

  /// In world units.
  Bounds Area() const;

  Vec2 size = kOne;
  const Sprite* sprite = nullptr;
};
