#pragma once

#include <optional>
#include <ostream>
#include <string>

/// `playtest arenas [ID]`: plays every arena of the challenge table (or the one named) at each of its stages, Easy,
/// Medium and Hard, with its route: a playtest script kept in `routes` under the arena's level name ("arena-1.txt"),
/// run from a fresh profile whose saved progress has the arena at that stage. A stage counts as passed when the route
/// wins it. Prints a line per stage with its time, deaths and coins, and last `N passed, N failed`. Returns 0 when
/// every stage passed.
int Arenas(const std::string& routes, std::optional<int> only, std::ostream& out);
