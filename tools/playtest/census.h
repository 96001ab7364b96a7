#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

/// `playtest census [LEVEL...]`: plays every shipped level and arena (or the ones named) twice, once with the hero
/// standing still from the start and once by its route from `routes`, and watches every placed thing and every
/// thing that play creates against the census's rules (README.md's playtest section). Prints a line per level, each
/// finding with its object, rule and time, and last `N passed, N failed`. Returns 0 when nothing was found.
int Census(const std::string& routes, const std::vector<std::string_view>& only, std::ostream& out);
