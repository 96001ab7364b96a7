#pragma once

#include "engine/ui/graphic.h"

/// A dark cover over its rectangle with a round hole, for tutorials and transitions: pointers pass through the hole
/// and nowhere else. Tween `radius` to open or close it.
class Cover : public Graphic {
 public:
  Cover() { color = Color{0, 0, 0, kShade}; }

  void Describe(Fields& f) override {
    Graphic::Describe(f);
    f("hole", hole)("radius", radius);
  }

  /// Centres the hole on a world point, such as a button's or the player's.
  void SetHole(Vec2 world);

  bool Hits(Vec2 world) const override;
  void Draw(DrawList& list) override;

  /// The hole's centre in the rectangle's space, canvas units.
  Vec2 hole;
  float radius = 0;

 private:
  /// Tells the list what an opaque cover over the whole view hides of what was drawn before it.
  void HideAroundHole(DrawList& list, const Bounds& box, Color tint) const;

  static constexpr float kShade = 0.7f;
  static constexpr int kSegments = 64;
  static constexpr float kFullTurn = 360;
  static constexpr float kTiny = 1e-6f;
};
