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

/// A Tiled map (docs/maps.md) as the definition of its level template. `path` finds external tilesets.
std::optional<Data> ConvertMap(const std::string& file, const std::filesystem::path& path, std::string_view tmx,
                               Problems& problems);
