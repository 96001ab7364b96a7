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
// The system's display libraries keep a few allocations for good when SDL opens them. Only they are forgiven: the
// stacks are unwound in full so that each leak is matched against its real origin.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libSDL2-2.0.so\n"; }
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
