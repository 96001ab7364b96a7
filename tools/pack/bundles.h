#pragma once

#include <string>

#include "files.h"
#include "output.h"

/// Writes a bundle, a zip of the entries by name. Gives what went wrong, or an empty text.
std::string WriteBundle(const std::filesystem::path& path, const Entries& entries);
