#pragma once

#include <optional>
#include <ostream>
#include <string>

/// `playtest campaign [FIRST [LAST]]`: plays each map level from FIRST to LAST (by default every level of the list)
/// with its route, a playtest script kept in `routes` under the name of the level ("roof-1.txt"), from a fresh
/// profile that has just passed the level before. A level counts as passed when its route wins it. Prints a line per
/// level with its time, deaths and coins, and last `N passed, N failed`. Returns 0 when every level passed.
int Campaign(const std::string& routes, std::optional<int> first, std::optional<int> last, std::ostream& out);
