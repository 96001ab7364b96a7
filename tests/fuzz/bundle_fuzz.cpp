// A level bundle as it lies in the bundle folder, scrambled, damaged or made up by someone: the game fetches it
// through its own provider, mounts it and reads its entries.

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/core/content.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/load.h"
#include "game/flow/encrypted_bundle_provider.h"

namespace {

constexpr std::string_view kLevel = "template/level-roof-1";
constexpr std::string_view kBundle = "level-roof-1";

/// The folder with a catalog that names the bundle without a CRC: a hostile file can match any CRC, so the bytes
/// themselves must be read safely.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path path = fuzz::Scratch() / "bundles";
    std::filesystem::create_directories(path);
    const Data catalog = Data::Map({
        {"entries", Data::Map({{std::string(kLevel), std::string(kBundle)}})},
        {"bundles", Data::Map({{std::string(kBundle), Data::Map({{"crc", 0}, {"retries", 0}, {"timeout", 0}})}})},
    });
    fuzz::WriteFile(path / "catalog.json", catalog.ToJson());
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Start();
  const std::string_view bytes = fuzz::Text(data, size);
  fuzz::WriteFile(Folder() / (std::string(kBundle) + ".bundle"), bytes);
  Assets::Reset();
  Assets::SetProvider(std::make_unique<EncryptedBundleProvider>("file://" + Folder().string()));
  if (fuzz::Load(kLevel)) fuzz::ReadEntry(kLevel);

  // The archive itself, every entry it holds, listed or not.
  std::string plain(bytes);
  EncryptedBundleUtils::DecryptXOR(plain);
  if (const std::shared_ptr<Bundle> bundle = Bundle::Open("fuzz", std::move(plain))) {
    for (const std::string& name : bundle->Names()) bundle->Read(name);
  }
  Assets::Reset();
  return 0;
}
