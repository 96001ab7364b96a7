/*
 * Draws the cells of a tile grid that fall in the view, and reports to the draw list which areas
 * they cover completely. The view is brought into the grid's own space and turned into a range of
 * columns and rows, which the drawing and both hiding passes share. Rows are counted from the
 * bottom there, while the cells are stored from the top, so each lookup flips the row. Hiding is
 * reported only for an upright grid, whose tiles stay axis-aligned in the world.
 */
#include "engine/render/tile_layer.h"

#include <algorithm>

REGISTER_COMPONENT(TileLayer);

void TileLayer::Verify(FieldReader& report) {
  // The clamp keeps a negative row count from turning into a huge unsigned one. A size of 4 by 3
  // needs 12 cells.
  if (cells.size() != static_cast<std::size_t>(Columns()) * std::max(Rows(), 0)) {
    report.Fail(fmt::format("{} cells for a grid of {} by {}", cells.size(), Columns(), Rows()));
  }
  for (const int cell : cells) {
    if (cell < 0 || cell > static_cast<int>(tiles.size())) {
      report.Fail(fmt::format("cell {} is not in a palette of {}", cell, tiles.size()));
      // One bad cell is enough; a wrong palette would otherwise give a report for every cell.
      return;
    }
  }
}

void TileLayer::OnCreate() {
  FieldReader report(object().Path() + ": TileLayer");
  Verify(report);
}

Bounds TileLayer::DrawBounds() const {
  return object().World().Box({{}, Vec2{static_cast<float>(Columns()), static_cast<float>(Rows())} * cellSize});
}

void TileLayer::Draw(DrawList& list) {
  const int columns = Columns();
  const int rows = Rows();
  // Verification only reports, so drawing checks again: the indexing below relies on the cell
  // count and the divisions on a positive cell size.
  if (cellSize <= 0 || cells.size() != static_cast<std::size_t>(columns) * std::max(rows, 0)) return;
  const Affine& world = object().World();
  // For a turned grid this is the box around the turned view, which may take in extra cells but
  // misses none.
  const Bounds seen = world.Inverse().Box(list.View());
  // Cells counted from the bottom, as the world counts them.
  const int first_column = std::max(0, static_cast<int>(std::floor(seen.min.x / cellSize)));
  // A cell that only touches the view's edge is left out. With cells of 2, a view ending at 7
  // gives ceil(3.5) - 1 = 3, and one ending at 6 gives 2.
  const int last_column = std::min(columns - 1, static_cast<int>(std::ceil(seen.max.x / cellSize)) - 1);
  const int lowest = std::max(0, static_cast<int>(std::floor(seen.min.y / cellSize)));
  const int highest = std::min(rows - 1, static_cast<int>(std::ceil(seen.max.y / cellSize)) - 1);
  HideBehind(list, first_column, last_column, lowest, highest);
  const int first_vertex = list.VertexCount();
  for (int from_bottom = highest; from_bottom >= lowest; --from_bottom) {
    // In a grid of 5 rows, row 4 from the bottom is stored row 0.
    const int row = rows - 1 - from_bottom;
    for (int column = first_column; column <= last_column; ++column) {
      const int cell = cells[static_cast<std::size_t>(row) * columns + column];
      // Empty cells, numbers beyond the palette and null palette entries leave a gap.
      if (cell <= 0 || cell > static_cast<int>(tiles.size()) || !tiles[cell - 1]) continue;
      const Sprite& tile = *tiles[cell - 1];
      const Vec2 size = tile.Size();
      if (size.x <= 0 || size.y <= 0) continue;
      const Vec2 scale{cellSize / size.x, cellSize / size.y};
      const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(from_bottom)} * cellSize;
      // Puts the tile's scaled lower-left corner on the cell's, wherever its pivot is. A tile 2
      // wide with local minimum -1, in column 3 of cells of 1, is scaled by 0.5 and placed at 3 +
      // 0.5 = 3.5, so it covers 3 to 4.
      const Affine cell_place{{scale.x, 0}, {0, scale.y}, corner - tile.Local().min * scale};
      list.Image(tile, world * cell_place, color);
    }
  }
  if (!Upright()) return;
  // Its own tiles are marked only after it has said what it hides, as it hides none of them.
  HideUnder(list, first_column, last_column, lowest, highest);
  list.Backdrop(first_vertex);
}

bool TileLayer::Upright() const {
  const Affine& world = object().World();
  // The positive scales matter too: the hiding passes map low and high corners separately, and a
  // mirror would swap them.
  return world.xAxis.y == 0 && world.yAxis.x == 0 && world.xAxis.x > 0 && world.yAxis.y > 0;
}

void TileLayer::HideUnder(DrawList& list, int first_column, int last_column, int lowest, int highest) const {
  if (color.a < 1 || list.Clip()) return;
  const Affine& world = object().World();
  const int rows = Rows();
  // Does no range check on the position itself, so callers must pass columns and rows already
  // clamped to the grid.
  const auto opaque = [&](int column, int from_bottom) {
    const int cell = cells[static_cast<std::size_t>(rows - 1 - from_bottom) * Columns() + column];
    return cell > 0 && cell <= static_cast<int>(tiles.size()) && tiles[cell - 1] && tiles[cell - 1]->opaque;
  };
  for (int from_bottom = lowest; from_bottom <= highest; ++from_bottom) {
    for (int column = first_column; column <= last_column; ++column) {
      if (!opaque(column, from_bottom)) continue;
      // Neighbouring opaque tiles are merged into one box: columns 2, 3 and 4 give a single box
      // from 2 to 5.
      const int start = column;
      while (column + 1 <= last_column && opaque(column + 1, from_bottom)) ++column;
      const Vec2 low = Vec2{static_cast<float>(start), static_cast<float>(from_bottom)} * cellSize;
      const Vec2 high = Vec2{static_cast<float>(column + 1), static_cast<float>(from_bottom + 1)} * cellSize;
      list.Hides({world.Point(low), world.Point(high)});
    }
  }
}

void TileLayer::HideBehind(DrawList& list, int first_column, int last_column, int lowest, int highest) const {
  const Affine& world = object().World();
  const bool upright = Upright();
  const Bounds seen = world.Inverse().Box(list.View());
  // Only ground that fills the view's bottom edge from side to side hides anything.
  if (!upright || color.a < 1 || first_column > last_column || lowest * cellSize > seen.min.y ||
      first_column * cellSize > seen.min.x || (last_column + 1) * cellSize < seen.max.x) {
    return;
  }
  const int rows = Rows();
  // Starts at the view's top and can only sink, since the hidden strip is as high as its lowest
  // column. The loop ends early once nothing of the strip is left in view.
  float solid_top = seen.max.y;
  for (int column = first_column; column <= last_column && solid_top > seen.min.y; ++column) {
    // Up from the view's lowest row through tiles opaque from side to side, to the first gap.
    float top = lowest * cellSize;
    for (int from_bottom = lowest; from_bottom <= highest; ++from_bottom) {
      const int cell = cells[static_cast<std::size_t>(rows - 1 - from_bottom) * Columns() + column];
      const Sprite* tile = cell > 0 && cell <= static_cast<int>(tiles.size()) ? tiles[cell - 1] : nullptr;
      // A gap in the lowest row leaves `top` at or below the view's bottom, so nothing is hidden
      // at all.
      if (!tile || tile->solidBelow <= 0) break;
      // `solidBelow` is the share of the tile, from its bottom, that is solid. With cells of 1, a
      // tile in row 2 with 0.25 gives 2.25, and the climb stops there because the rest of that
      // tile is not solid.
      top = (from_bottom + tile->solidBelow) * cellSize;
      if (tile->solidBelow < 1) break;
    }
    solid_top = std::min(solid_top, top);
  }
  if (solid_top <= seen.min.y) return;
  const Bounds& view = list.View();
  // The ground was found to span the view's width, so only the height needs converting to world
  // units.
  list.Hides({view.min, {view.max.x, world.Point({0, solid_top}).y}});
}
