#pragma once

#include <ostream>

/// `playtest bench-monsters`: times the frames of a level strip where 100 shooting and fighting monsters are all
/// attacking stand-in heroes, and prints one JSON line with `update_ms_p99`, `update_ms_mean`, the monsters alive and
/// the most shots in flight at once. Errors go to the log and fail it.
int BenchMonsters(std::ostream& out);
