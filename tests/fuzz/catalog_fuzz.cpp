// The catalog of the bundle folder, damaged or made up, beside real level bundles: the game reads which bundle holds
// each entry and how to fetch it, then loads what it names.

#include "engine/assets/assets.h"
#include "engine/core/data.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/load.h"
#include "game/flow/encrypted_bundle_provider.h"

namespace {

constexpr std::size_t kMostLoads = 4;  // of the entries the catalog names, beside the real levels
constexpr std::string_view kLevels[] = {"template/level-roof-1", "template/level-fixture"};

/// The bundle folder, with the real level bundles of the seed corpus.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path path = fuzz::Scratch() / "bundles";
    std::filesystem::create_directories(path);
    for (const auto& entry : std::filesystem::directory_iterator(std::string(CORPUS) + "/bundle")) {
      std::filesystem::copy_file(entry.path(), path / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return path;
  }();
  return folder;
}

/// A few of the entry names the catalog gives, as the game would ask for them.
std::vector<std::string> NamedEntries(std::string_view catalog) {
  std::vector<std::string> names;
  const std::optional<Data> data = Data::Parse(catalog);
  if (!data || !data->IsMap()) return names;
  const Data& entries = (*data)["entries"].IsMap() ? (*data)["entries"] : *data;
  for (const auto& [name, bundle] : entries.Members()) {
    if (names.size() == kMostLoads) break;
    names.push_back(name);
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Start();
  const std::string_view catalog = fuzz::Text(data, size);
  fuzz::WriteFile(Folder() / "catalog.json", catalog);
  Assets::Reset();
  Assets::SetProvider(std::make_unique<EncryptedBundleProvider>("file://" + Folder().string()));
  std::vector<std::string> names(std::begin(kLevels), std::end(kLevels));
  for (std::string& name : NamedEntries(catalog)) names.push_back(std::move(name));
  for (const std::string& name : names) {
    if (fuzz::Load(name)) fuzz::ReadEntry(name);
  }
  EncryptedBundleProvider::ClearLevelBundle("roof-1");
  Assets::Reset();
  return 0;
}
