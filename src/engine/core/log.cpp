/*
 * Counts errors and passes each line to the installed sink or, without one, to standard error.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace {

int g_errorCount = 0;
Log::Sink g_sink;

}  // namespace

int Log::ErrorCount() { return g_errorCount; }

Log::Sink Log::Redirect(Sink sink) { return std::exchange(g_sink, std::move(sink)); }

void Log::Write(Level level, const std::string& line) {
  // Counted before the sink is chosen, so redirected errors still show in ErrorCount.
  if (level == Level::Error) ++g_errorCount;
  if (g_sink) return g_sink(level, line);
  const char* prefix = level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : "");
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}
