#pragma once

#include <string_view>

namespace fuzz {

/// Loads a content entry through the bundles, polling as the frames would; stops the run if the load never ends.
/// Says whether it loaded.
bool Load(std::string_view name);

/// Reads a loaded entry as its consumers would: JSON unless it is an image.
void ReadEntry(std::string_view name);

}  // namespace fuzz
