#pragma once

#include <vector>

#include "engine/render/draw.h"

/// A plain line through points in its object's space, with mitred corners.
class LineRenderer : public Drawable {
 public:
  void Describe(Fields& f) override {
    Drawable::Describe(f);
    f("points", points)("width", width)("color", color)("loop", loop);
  }

  Bounds DrawBounds() const override;
  void Draw(DrawList& list) override;

  std::vector<Vec2> points;
  /// In world units.
  float width = 0.1f;
  Color color = kWhite;
  /// Joins the last point back to the first.
  bool loop = false;

 private:
  std::vector<Vertex> m_vertices;
  std::vector<int> m_indices;
};
