#include "fuzz/load.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/core/content.h"
#include "engine/core/data.h"

namespace fuzz {
namespace {

/// Far more than a load from a local folder needs, retries and all: a load still going then never ends.
constexpr double kMostSeconds = 20;
constexpr std::string_view kImage = ".png";

}  // namespace

bool Load(std::string_view name) {
  const AssetLoad load = Assets::Load(name);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kMostSeconds);
  while (!load.IsDone()) {
    if (std::chrono::steady_clock::now() > end) {
      std::fprintf(stderr, "the load of %.*s never ends\n", static_cast<int>(name.size()), name.data());
      std::abort();
    }
    std::this_thread::yield();
  }
  return !load.Failed();
}

void ReadEntry(std::string_view name) {
  const std::optional<std::string> bytes = Content::Read(name);
  if (bytes && !name.ends_with(kImage)) Data::Parse(*bytes);
}

}  // namespace fuzz
