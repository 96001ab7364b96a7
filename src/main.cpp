// The game as players start it. It has no command line and no configuration file.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/app.h"
#include "engine/platform/store.h"
#include "game/flow/encrypted_bundle_provider.h"
#include "game/flow/game_asset_manager.h"

#if defined(__has_feature) && __has_feature(address_sanitizer)
// The GL drivers keep allocations for good from modules they unload, which the leak checker cannot name or tell from
// ours. The engine's leaks are caught by the tests and playtest, which never open a display.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
#endif

namespace {

#if defined(__GLIBC__)
/// Bytes. A decoded page, a page's pixels in the driver and a bundle's bytes are blocks of megabytes; from this size
/// up each is mapped on its own and handed back to the system the moment it is freed. Left to itself the allocator
/// raises the bound past the first such block freed, and later ones stay in the heap around what came after them.
constexpr int kMappedFrom = 1 << 20;
#endif

}  // namespace

int main() {
  SDL_SetMainReady();
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
  // Every bundle ships scrambled.
  Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
  if (const std::string problem = Assets::MountAll(); !problem.empty()) Log::Warning("{}", problem);
  // A second copy refuses before it opens a window.
  if (const auto refusal = Store::Open("")) {
    std::fprintf(stderr, "%s\n", refusal->c_str());
    return 1;
  }
  if (!App::Open()) {
    Store::Close();
    return 1;
  }
  Audio::Open();
  GameAssetManager::ShowBoot();
  App::Run();
  Store::Close();
  App::Close();
  return 0;
}
