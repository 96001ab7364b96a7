// The profile file itself, damaged or made up: the store opens it, sets it aside if it must, and the game reads what
// came back.

#include "engine/platform/store.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Start();
  const std::filesystem::path folder = fuzz::Scratch() / "profile";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  fuzz::WriteFile(folder / "profile.db", fuzz::Text(data, size));
  if (const auto refused = Store::Open(folder.string())) std::abort();
  fuzz::ReadProfile();
  Store::Close();
  return 0;
}
