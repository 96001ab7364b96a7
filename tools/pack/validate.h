#pragma once

#include <map>
#include <string>
#include <string_view>

#include "output.h"

/// A file of templates as one "template/<name>" entry each.
Entries SplitTemplates(const std::string& file, std::string_view json, Problems& problems);
/// A configuration table, checked to be JSON and stored without its comments.
Entries CheckConfig(const std::string& file, const std::string& name, std::string_view json, Problems& problems);

/// Builds every template and level from `entries`, as the game would, and runs each component's `Verify`.
/// `fileOf` gives each entry's source file for the complaints.
void Validate(const Entries& entries, const std::map<std::string, std::string>& fileOf, Problems& problems);
