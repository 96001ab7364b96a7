#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data.h"
#include "files.h"
#include "output.h"

/// The edge tile for a filled cell, from which of its four neighbours hold the same kind: "top-left", "top",
/// "top-right", "left", "middle", "right", "bottom-left", "bottom" or "bottom-right".
std::string_view EdgeTile(bool up, bool down, bool left, bool right);

/// How a kind of terrain varies the inside of a wall, from its tileset properties.
struct Middles {
  int variants = 1;   // "variants": middle tiles the art has, "middle" and "middle-2" on
  double varied = 0;  // "varied": the share of middle cells that take one of the others
  int pillars = 0;    // "pillars": an upright "middle-pillar" in every column that is a multiple of it
  int beams = 0;      // "beams": a "middle-beam" row every so many rows up from the wall's foot
};

/// The middle tile of the cell at `column`, `row` of a wall, `height` cells above the wall's last cell below it:
/// a pillar, a beam or their "middle-joint" where they are due, else "middle" or, for a share of the cells, one of
/// the other middles. The same cell always gets the same tile, so that a wall keeps its face from one packing to the
/// next.
std::string MiddleTile(int column, int row, int height, const Middles& middles);

/// A Tiled map (docs/maps.md) as the definition of its level template. `path` finds external tilesets.
std::optional<Data> ConvertMap(const std::string& file, const std::filesystem::path& path, std::string_view tmx,
                               Problems& problems);
