// The game as players start it. It has no command line and no configuration file.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>

#include "engine/platform/app.h"
#include "engine/platform/app_first_scene.h"
#include "engine/platform/app_parts.h"
#include "engine/platform/store.h"

namespace {

/// Until the game's own boot scene exists, the engine's fixture shows what the engine can do.
constexpr const char* kFirstScene = "scene-fixture";

}  // namespace

#if defined(__has_feature) && __has_feature(address_sanitizer)
// The GL drivers keep allocations for good from modules they unload, which the leak checker cannot name or tell from
// ours. The engine's leaks are caught by the tests and playtest, which never open a display.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
#endif

int main() {
  SDL_SetMainReady();
  AppParts::MountBundles();
  // A second copy refuses before it opens a window.
  if (const auto refusal = Store::Open("")) {
    std::fprintf(stderr, "%s\n", refusal->c_str());
    return 1;
  }
  if (!App::Open()) {
    Store::Close();
    return 1;
  }
  AppParts::OpenAudio();
  ShowFirstScene(kFirstScene);
  App::Run();
  AppParts::CloseAudio();
  Store::Close();
  App::Close();
  return 0;
}
