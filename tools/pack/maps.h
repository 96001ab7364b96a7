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

/// The middle tile of the cell at `column`, `row` of a kind with `variants` middle tiles, of which a share `varied` of
/// the cells take one of the others: "middle", or "middle-2" up to "middle-<variants>". The same cell always gets the
/// same tile, so that a wall keeps its face from one packing to the next.
std::string MiddleTile(int column, int row, int variants, double varied);

/// A Tiled map (docs/maps.md) as the definition of its level template. `path` finds external tilesets.
std::optional<Data> ConvertMap(const std::string& file, const fs::path& path, std::string_view tmx, Problems& problems);
