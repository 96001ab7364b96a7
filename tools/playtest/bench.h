#pragma once

#include <ostream>

/// `playtest bench-engine`: times the engine's frames over a busy scene and prints one JSON line with
/// `update_ms_p99` and `draw_calls_max`, and `missing`: the parts of the scene that are not built in yet. Errors go to
/// the log and fail it.
int BenchEngine(std::ostream& out);
