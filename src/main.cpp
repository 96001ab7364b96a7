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
