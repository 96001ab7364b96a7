#include "engine/platform/app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/window_events.h"
#include "engine/render/renderer.h"

namespace {

using Time = std::chrono::steady_clock;

constexpr const char* kTitle = "BRASS STORM";
/// Frames are capped at 60 a second, the physics step; a slower display sets a slower pace.
constexpr int kMostFramesPerSecond = 60;

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int /*signal*/) { g_stopRequested = 1; }

/// Accelerated if the system can, without vsync since the loop keeps its own pace; software otherwise.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return accelerated;
  Log::Warning("no accelerated renderer ({}): drawing in software", SDL_GetError());
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

/// SDL falls back to drivers that draw where nobody sees it; the player's program only takes them on request.
bool IsInvisible(const char* driver) {
  return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

/// Opens SDL, the window and its renderer; says why not.
std::string OpenDisplay() {
  const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  // Without a window system only the console can show a picture; asking the others just fills the log.
  if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return SDL_GetError();
  if (!chosen && IsInvisible(SDL_GetCurrentVideoDriver())) {
    return "no window system answered (is DISPLAY or WAYLAND_DISPLAY set?)";
  }
  g_window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, App::kWidth, App::kHeight,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!g_window) return SDL_GetError();
  g_renderer = CreateRenderer(g_window);
  if (!g_renderer) return SDL_GetError();
  return {};
}

}  // namespace

bool App::Open() {
  // Installed first, so that SDL leaves them be.
  std::signal(SIGTERM, RequestStop);
  std::signal(SIGINT, RequestStop);
  if (const std::string problem = OpenDisplay(); !problem.empty()) {
    std::fprintf(stderr, "no display: %s\n", problem.c_str());
    Close();
    return false;
  }
  WindowEvents::UpdateScreenSize(g_window);
  Renderer::Open(g_renderer);
  return true;
}

double App::ShortestFrame(int refreshRate) {
  const int rate = refreshRate > 0 ? std::min(refreshRate, kMostFramesPerSecond) : kMostFramesPerSecond;
  return 1.0 / rate;
}

void App::Run() {
  SDL_DisplayMode mode{};
  const int refreshRate = SDL_GetWindowDisplayMode(g_window, &mode) == 0 ? mode.refresh_rate : 0;
  const std::chrono::duration<double> shortestFrame(ShortestFrame(refreshRate));
  Time::time_point last = Time::now();
  while (!g_stopRequested) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (WindowEvents::Handle(event, g_window)) g_stopRequested = 1;
    }
    if (g_stopRequested) break;

    std::this_thread::sleep_until(last + std::chrono::duration_cast<Time::duration>(shortestFrame));
    const Time::time_point now = Time::now();
    const float seconds = std::chrono::duration<float>(now - last).count();
    last = now;

    Engine::RunFrame(seconds);
    Renderer::DrawFrame();
    SDL_RenderPresent(g_renderer);
  }
  Engine::Shutdown();
}

void App::Close() {
  if (g_renderer) {
    Renderer::Close();
    SDL_DestroyRenderer(g_renderer);
  }
  if (g_window) SDL_DestroyWindow(g_window);
  g_renderer = nullptr;
  g_window = nullptr;
  SDL_Quit();
}
