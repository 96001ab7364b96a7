#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/tag_name.h"
#include "output.h"

/// A file of templates as one "template/<name>" entry each.
Entries SplitTemplates(const std::string& file, std::string_view json, Problems& problems);
/// A configuration table, checked to be JSON and stored without its comments.
Entries CheckConfig(const std::string& file, const std::string& name, std::string_view json, Problems& problems);

/// Builds every template and level from `entries`, as the game would, and runs each component's `Verify`.
/// `fileOf` gives each entry's source file for the complaints.
/// Each of `tags` must be carried by some template or say why none carries it.
void Validate(const Entries& entries, const std::map<std::string, std::string>& fileOf,
              const std::vector<const TagName*>& tags, Problems& problems);

/// The component types that the game knows and that no shipped level, arena or screen holds: none of the levels,
/// the scenes, the popups, nor any template that these name (a spawner's monster, a child's template, a field's
/// "@template"), directly or through another. What is left is made only by code, or placed nowhere yet. Sorted.
std::vector<std::string> UnusedComponents(const Entries& entries);
