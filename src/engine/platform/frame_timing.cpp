/*
 * Measures the time between presents and prints summaries to the standard error. The first call to
 * Presented reports the start-up time and sets the baselines; later calls count frames and keep
 * the longest gap until ten seconds have passed, then print and begin a new window. Both public
 * methods share one static state, whose enabled flag is read from the environment once, at first
 * use.
 */
#include "engine/platform/frame_timing.h"

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Time = std::chrono::steady_clock;

constexpr double kReportEvery = 10;         // seconds
constexpr int kStartTimeField = 22;         // of /proc/self/stat: clock ticks after boot
constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER, for glGetString
constexpr double kMilli = 1000;

struct State {
  // Only the variable's presence counts: an empty value turns timing on too.
  bool enabled = std::getenv("BRASS_STORM_TIMING") != nullptr;
  bool presented = false;
  Time::time_point since;
  Time::time_point last;
  double longest = 0;  // seconds between two presents, since the last report
  double cpuSince = 0;
  int frames = 0;
};

State& TheState() {
  static State state;
  return state;
}

/// Seconds of CPU the process has used, in every thread.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Seconds since the kernel started the process, to a clock tick.
double SecondsSinceStart() {
  std::ifstream in("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command's name, in brackets, may hold spaces: count the fields after it.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  // The text after the bracket starts at field 3, so counting begins there, and 20 reads leave
  // field 22 in `field`.
  for (int i = 3; i <= kStartTimeField && fields >> field; ++i) {
  }
  timespec now{};
  // The boot clock also counts time spent suspended, as the start time in stat does.
  clock_gettime(CLOCK_BOOTTIME, &now);
  // Ticks over ticks per second: 250 ticks at 100 a second are 2.5 s after boot.
  const double started = std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - started;
}

std::string PeakMemory() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    // sizeof counts the closing null, so less 1 it is 6, the index just past the colon, where the
    // search for the value begins.
    if (line.starts_with("VmHWM:")) return line.substr(line.find_first_not_of(" \t", sizeof("VmHWM:") - 1));
  }
  return "unknown";
}

/// The drawing driver's own name, where the renderer draws through OpenGL.
std::string DriverName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::string name = info.name ? info.name : "?";
  using GetString = const unsigned char* (*)(unsigned);
  if (name.starts_with("opengl")) {
    if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
      if (const unsigned char* gl = get(kRendererName)) name += std::string(", ") + reinterpret_cast<const char*>(gl);
    }
  }
  return name;
}

}  // namespace

void FrameTiming::Presented(SDL_Renderer* renderer) {
  State& state = TheState();
  if (!state.enabled) return;
  const Time::time_point now = Time::now();
  if (!state.presented) {
    state.presented = true;
    std::fprintf(stderr, "timing: first frame presented %.3f s after start, renderer %s\n", SecondsSinceStart(),
                 DriverName(renderer).c_str());
    // The first present only sets the baselines and is not counted, so start-up work stays out of
    // the averages.
    state.since = now;
    state.last = now;
    state.cpuSince = CpuSeconds();
    return;
  }
  ++state.frames;
  state.longest = std::max(state.longest, std::chrono::duration<double>(now - state.last).count());
  state.last = now;
  const double seconds = std::chrono::duration<double>(now - state.since).count();
  // The window closes at the first present past the limit, so the rates divide by the measured
  // seconds, not by ten. At least one frame has been counted by then.
  if (seconds < kReportEvery) return;
  const double cpu = CpuSeconds();
  std::fprintf(stderr, "timing: %d frames in %.1f s, %.1f a second, CPU %.2f ms a frame, longest %.1f ms\n",
               state.frames, seconds, state.frames / seconds, (cpu - state.cpuSince) * kMilli / state.frames,
               state.longest * kMilli);
  // `last` is left alone, so the gap that follows a report counts in the next window.
  state.since = now;
  state.cpuSince = cpu;
  state.frames = 0;
  state.longest = 0;
}

void FrameTiming::Finish() {
  if (TheState().enabled) std::fprintf(stderr, "timing: peak memory %s\n", PeakMemory().c_str());
}
