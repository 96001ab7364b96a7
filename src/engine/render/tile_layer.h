#pragma once

#include <vector>

#include "engine/render/draw.h"

/// A grid of tiles from a palette of sprites, its object's origin at the grid's bottom-left corner. Each tile fills
/// its cell. Only the cells in view are drawn.
class TileLayer : public Drawable {
 public:
  void Describe(Fields& f) override {
    Drawable::Describe(f);
    f("tiles", tiles)("size", size)("cells", cells)("cellSize", cellSize)("color", color);
  }
  void Verify(FieldReader& report) override;

  Bounds DrawBounds() const override;
  void Draw(DrawList& list) override;

  /// The palette.
  std::vector<const Sprite*> tiles;
  /// Columns and rows.
  Vec2 size;
  /// Palette index + 1 per cell, 0 for none, row by row from the top.
  std::vector<int> cells;
  /// In units.
  float cellSize = 1;
  Color color = kWhite;

 private:
  int Columns() const { return static_cast<int>(size.x); }
  int Rows() const { return static_cast<int>(size.y); }
  void OnCreate() override;
  /// Drawn unturned and unmirrored, so that its tiles are upright rectangles.
  bool Upright() const;
  /// Where the opaque tiles fill the view's bottom from side to side, tells the list that they hide the far layers
  /// behind: the cells in view are the columns and the rows, counted from the bottom, given.
  void HideBehind(DrawList& list, int first_column, int last_column, int lowest, int highest) const;
  /// Tells the list what each row's runs of wholly opaque tiles hide of the layers drawn before, tiles of another
  /// layer among them.
  void HideUnder(DrawList& list, int first_column, int last_column, int lowest, int highest) const;
};
