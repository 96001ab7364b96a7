#pragma once

#include "engine/render/draw.h"

/// A background picture that follows the camera by a share of its motion, repeated across the view. With factor 0
/// it stays put in the world; with 1 it moves with the camera and seems infinitely far. It sits where it was placed
/// when the camera is at the world's origin.
class Parallax : public Drawable {
 public:
  void Describe(Fields& f) override {
    Drawable::Describe(f);
    f("sprite", sprite)("factor", factor)("color", color)("gap", gap);
  }

  Bounds DrawBounds() const override;
  void Draw(DrawList& list) override;

  const Sprite* sprite = nullptr;
  /// The share of the camera's motion, across and up.
  Vec2 factor{0.5f, 0.5f};
  Color color = kWhite;
  /// Units between repeats.
  float gap = 0;

 private:
  /// The placement of one copy, and the distance from one copy to the next.
  Affine Anchor() const;
  float Period() const;
};
