#include "engine/assets/assets.h"

#include <map>
#include <set>

#include "engine/assets/bundle.h"
#include "engine/core/content.h"
#include "engine/core/log.h"

namespace {

constexpr std::string_view kCatalogFile = "catalog.json";
constexpr std::string_view kBundleSuffix = ".bundle";
constexpr std::string_view kCatalogEntries = "entries";
// Fetches by a provider that never finishes would hang `MountAll` for good; a tool gives up after this many polls.
constexpr int kMostPolls = 10'000'000;

struct Mount {
  Fetch fetch;
  std::shared_ptr<Bundle> bundle;
  std::string error;
};

struct Catalog {
  Fetch fetch;
  bool started = false;
  bool read = false;
  std::string error;
  std::map<std::string, std::string, std::less<>> bundleOf;
};

std::unique_ptr<BundleProvider> g_provider;
Catalog g_catalog;
std::map<std::string, Mount, std::less<>> g_mounts;

/// Moves the catalog along; true once it is read or has failed.
bool PollCatalog() {
  if (g_catalog.read) return true;
  if (!g_catalog.fetch.IsDone()) return false;
  g_catalog.read = true;
  if (g_catalog.fetch.Failed()) {
    g_catalog.error = "no catalog: " + g_catalog.fetch.Error();
    return true;
  }
  std::string error;
  const auto data = Data::Parse(g_catalog.fetch.Bytes(), &error);
  if (!data || !data->IsMap()) {
    g_catalog.error = "the catalog is not a JSON map: " + error;
    return true;
  }
  // The entry map stands alone, or as "entries" beside what a provider keeps of each bundle.
  const Data& entries = (*data)[kCatalogEntries].IsMap() ? (*data)[kCatalogEntries] : *data;
  for (const auto& [entry, bundle] : entries.Members()) {
    if (bundle.IsText()) g_catalog.bundleOf[entry] = bundle.Text();
  }
  return true;
}

/// Fetches the catalog unless it is in or on its way; one that could not be had is tried again.
void StartCatalog() {
  if (g_catalog.read && !g_catalog.error.empty()) g_catalog = {};
  if (g_catalog.started) return;
  g_catalog.started = true;
  g_catalog.fetch = Assets::Provider().Get(kCatalogFile);
}

Mount& StartMount(const std::string& bundle) {
  auto [mount, added] = g_mounts.try_emplace(bundle);
  if (added) mount->second.fetch = Assets::Provider().Get(bundle + std::string(kBundleSuffix));
  return mount->second;
}

/// Moves a bundle along; true once it is mounted or has failed.
bool PollMount(const std::string& name, Mount& mount) {
  if (mount.bundle || !mount.error.empty()) return true;
  if (!mount.fetch.IsDone()) return false;
  if (mount.fetch.Failed()) {
    mount.error = "bundle " + name + ": " + mount.fetch.Error();
    return true;
  }
  std::string error;
  // Bytes that can be read again where they lie are not held: the bundle reads each entry there when it is wanted.
  const std::shared_ptr<const ByteSource> source = mount.fetch.Source();
  mount.bundle = source ? Bundle::Open(name, source, &error) : Bundle::Open(name, mount.fetch.Bytes(), &error);
  mount.fetch = Fetch::Done({});  // the bundle holds its own copy, or reads where the bytes lie
  if (!mount.bundle) {
    mount.error = "bundle " + name + " is not a readable archive: " + error;
    return true;
  }
  Content::Mount(mount.bundle);
  return true;
}

}  // namespace

struct AssetLoad::State {
  std::string name;
  std::string bundle;
  std::string error;
  bool done = false;

  void Finish(std::string problem) {
    done = true;
    error = std::move(problem);
    if (!error.empty()) Log::Warning("cannot load {}: {}", name, error);
  }

  void Poll() {
    if (done) return;
    if (bundle.empty()) {
      if (!PollCatalog()) return;
      const auto found = g_catalog.bundleOf.find(name);
      if (found == g_catalog.bundleOf.end()) {
        // Content mounted some other way, by a test or a tool, needs no bundle.
        if (Content::Has(name)) return Finish({});
        return Finish(g_catalog.error.empty() ? "no bundle holds it" : g_catalog.error);
      }
      bundle = found->second;
    }
    auto mount = g_mounts.find(bundle);
    if (mount == g_mounts.end()) {
      StartMount(bundle);
      mount = g_mounts.find(bundle);
    }
    if (!PollMount(bundle, mount->second)) return;
    if (!mount->second.error.empty()) {
      std::string problem = mount->second.error;
      g_mounts.erase(mount);  // so that a later load tries again
      return Finish(std::move(problem));
    }
    Finish(mount->second.bundle->Has(name) ? "" : "bundle " + bundle + " lacks it");
  }
};

bool AssetLoad::IsDone() const {
  if (!m_state) return true;
  m_state->Poll();
  return m_state->done;
}

bool AssetLoad::Failed() const { return !m_state || (m_state->done && !m_state->error.empty()); }

const std::string& AssetLoad::Error() const {
  static const std::string kNotStarted = "never started";
  return m_state ? m_state->error : kNotStarted;
}

const std::string& AssetLoad::Name() const {
  static const std::string kNone;
  return m_state ? m_state->name : kNone;
}

const std::string& AssetLoad::BundleName() const {
  static const std::string kNone;
  return m_state ? m_state->bundle : kNone;
}

void Assets::SetProvider(std::unique_ptr<BundleProvider> provider) {
  g_provider = std::move(provider);
  // The catalog is read again through the new provider: a provider may learn from it how to fetch each bundle.
  g_catalog = {};
}

BundleProvider& Assets::Provider() {
  if (!g_provider) g_provider = std::make_unique<FolderBundleProvider>();
  return *g_provider;
}

AssetLoad Assets::Load(std::string_view name) {
  StartCatalog();
  auto state = std::make_shared<AssetLoad::State>();
  state->name = name;
  state->Poll();
  return AssetLoad(std::move(state));
}

void Assets::Release(std::string_view bundle) {
  const auto mount = g_mounts.find(bundle);
  if (mount == g_mounts.end()) return;
  if (mount->second.bundle) Content::Unmount(mount->second.bundle.get());
  g_mounts.erase(mount);
}

bool Assets::IsMounted(std::string_view bundle) {
  const auto mount = g_mounts.find(bundle);
  return mount != g_mounts.end() && mount->second.bundle;
}

std::string Assets::MountAll() {
  StartCatalog();
  int polls = 0;
  while (!PollCatalog() && ++polls < kMostPolls) {
  }
  if (!g_catalog.read) return "the catalog never came";
  if (!g_catalog.error.empty()) return g_catalog.error;
  std::set<std::string> bundles;
  for (const auto& [entry, bundle] : g_catalog.bundleOf) bundles.insert(bundle);
  std::string problems;
  for (const std::string& bundle : bundles) {
    Mount& mount = StartMount(bundle);
    polls = 0;
    while (!PollMount(bundle, mount) && ++polls < kMostPolls) {
    }
    if (!mount.error.empty()) problems += (problems.empty() ? "" : "; ") + mount.error;
  }
  return problems;
}

void Assets::Reset() {
  for (auto& [name, mount] : g_mounts) {
    if (mount.bundle) Content::Unmount(mount.bundle.get());
  }
  g_mounts.clear();
  g_catalog = {};
}
