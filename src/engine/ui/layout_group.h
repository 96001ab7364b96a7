#pragma once

#include "engine/ui/rect.h"

/// Places the active child elements in a row, a column or a grid, in child order, and can size its own rectangle to
/// hold them. Children keep their own sizes; a grid gives them `cellSize`.
class LayoutGroup : public Component {
 public:
  enum class Direction { Horizontal, Vertical, Grid };
  /// Where the children sit across the row or column, or where a grid's block sits.
  enum class Align { Start, Center, End };

  void Describe(Fields& f) override {
    f("direction", direction)("spacing", spacing)("padding", padding)("cellSize", cellSize)("columns", columns)(
        "align", align)("fit", fit);
  }

  /// Puts the children in place now; layouts also run by themselves before every frame's hit tests and drawing.
  void Arrange();

  Direction direction = Direction::Horizontal;
  /// Between children; a grid takes x between columns and y between rows.
  Vec2 spacing;
  /// Inside the rectangle: min holds left and bottom, max right and top.
  Bounds padding;
  Vec2 cellSize{100, 100};
  /// A grid's column count; 0 fits as many as the width takes.
  int columns = 0;
  Align align = Align::Start;
  /// Grows or shrinks the rectangle along the flow to hold the children: width in a row, height in a column or grid.
  bool fit = false;
};
