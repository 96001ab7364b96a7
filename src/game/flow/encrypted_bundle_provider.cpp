#include "game/flow/encrypted_bundle_provider.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "engine/assets/assets.h"
#include "engine/core/data.h"
#include "engine/core/log.h"

namespace {

constexpr std::string_view kBundleSuffix = ".bundle";
constexpr std::string_view kCatalogBundles = "bundles";
constexpr std::string_view kTimeoutError = "Request timeout";
constexpr std::string_view kFileScheme = "file://";
/// Failures that another attempt would only repeat.
constexpr std::array<std::string_view, 16> kHopeless = {
    "Request aborted",
    "Unable to write data",
    "Malformed URL",
    "Out of memory",
    "Encountered invalid redirect (missing Location header?)",
    "Cannot modify request at this time",
    "Unsupported Protocol",
    "Destination host has an erroneous SSL certificate",
    "Unable to load SSL Cipher for verification",
    "SSL CA certificate error",
    "Unrecognized content-encoding",
    "Request already transmitted",
    "Invalid HTTP Method",
    "Header name contains invalid characters",
    "Header value contains invalid characters",
    "Cannot override system-specified headers",
};

constexpr double kLargestCrc = std::numeric_limits<std::uint32_t>::max();

/// A bundle's options from its catalog entry; none when its CRC is not a CRC-32, since then no bytes could match it.
/// Attempts and time-outs beyond the sound ones read as the nearest sound value.
std::optional<BundleRequestOptions> ReadBundleOptions(const Data& entry) {
  const double crc = entry["crc"].Number();
  if (!(crc >= 0 && crc <= kLargestCrc && crc == std::trunc(crc))) return std::nullopt;
  BundleRequestOptions options;
  options.crc = static_cast<std::uint32_t>(crc);
  const double retries = entry["retries"].Number();
  const double mostRetries = BundleRequestOptions::kMostRetries;
  options.retryCount = static_cast<int>(std::clamp(retries, 0.0, mostRetries));
  const double timeout = entry["timeout"].Number();
  options.timeout = std::isfinite(timeout) ? std::clamp(timeout, 0.0, BundleRequestOptions::kLongestTimeout) : 0;
  return options;
}

/// Every bundle fetched so far, by the URL it came from, oldest first: what `ClearLevelBundle` can drop.
std::vector<std::pair<std::string, std::string>> g_bundlesCache;

double RealSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A scrambled bundle on this machine's disk, unscrambled a range at a time as its entries are read. The file stays
/// open, so that a bundle replaced on disk while the game runs is still read as it was when checked.
class ScrambledFile final : public ByteSource {
 public:
  /// None unless the file holds `size` bytes, the size of what was checked.
  static std::shared_ptr<const ScrambledFile> Open(const std::filesystem::path& path, std::string key,
                                                   std::uint64_t size) {
    std::error_code error;
    if (key.empty() || std::filesystem::file_size(path, error) != size || error) return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    return std::shared_ptr<ScrambledFile>(new ScrambledFile(file, std::move(key), size));
  }
  ~ScrambledFile() override { std::fclose(m_file); }
  ScrambledFile(const ScrambledFile&) = delete;
  ScrambledFile& operator=(const ScrambledFile&) = delete;

  std::uint64_t Size() const override { return m_size; }

  bool ReadAt(std::uint64_t offset, char* into, std::size_t length) const override {
    if (offset > m_size || length > m_size - offset) return false;
    if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) return false;
    if (std::fread(into, 1, length, m_file) != length) return false;
    // Byte i of the file is scrambled with the key's byte i mod its length.
    std::size_t at = offset % m_key.size();
    for (std::size_t i = 0; i < length; ++i) {
      into[i] = static_cast<char>(into[i] ^ m_key[at]);
      if (++at == m_key.size()) at = 0;
    }
    return true;
  }

 private:
  ScrambledFile(std::FILE* file, std::string key, std::uint64_t size)
      : m_file(file), m_key(std::move(key)), m_size(size) {}

  std::FILE* m_file;
  std::string m_key;
  std::uint64_t m_size;
};

/// A hexadecimal digit's value, or -1.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The path a file URL names, its escapes undone; empty for any other URL.
std::filesystem::path PathOf(std::string_view url) {
  if (!url.starts_with(kFileScheme)) return {};
  url.remove_prefix(kFileScheme.size());
  std::string path;
  for (std::size_t i = 0; i < url.size(); ++i) {
    const int high = url[i] == '%' && i + 2 < url.size() ? HexDigit(url[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(url[i + 2]) : -1;
    if (low >= 0) {
      path += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      path += url[i];
    }
  }
  return path;
}

/// The bundle's name from its file name.
std::string BundleOf(std::string_view file) { return std::string(file.substr(0, file.size() - kBundleSuffix.size())); }

void Remember(const std::string& url, std::string_view file) {
  const auto known = std::ranges::find(g_bundlesCache, url, &std::pair<std::string, std::string>::first);
  if (known != g_bundlesCache.end()) g_bundlesCache.erase(known);
  g_bundlesCache.emplace_back(url, BundleOf(file));
}

}  // namespace

EncryptedBundleResource::EncryptedBundleResource(std::string url, const BundleRequestOptions* options, std::string key)
    : m_url(std::move(url)),
      m_key(std::move(key)),
      m_hasOptions(options != nullptr),
      m_options(options ? *options : BundleRequestOptions{}) {
  if (m_hasOptions) BeginOperation();
}

void EncryptedBundleResource::BeginOperation() {
  m_timedOut = false;
  m_pollsWaiting = 0;
  m_lastBytes = 0;
  m_lastProgressAt = RealSeconds();
  HttpOptions options;
  // The client's own limit only catches what the watch below does not; the watch gives the error its name.
  if (m_options.timeout > 0) options.timeout = std::max(options.timeout, m_options.timeout * 2);
  m_request = Http::Get(m_url, options);
}

void EncryptedBundleResource::Advance(Fetch::State& state) {
  if (!m_hasOptions) {
    state.error = "invalid path for a bundle without request options: " + m_url;
    state.done = true;
    return;
  }
  Http::Poll();
  if (!m_request.IsDone()) {
    if (const std::size_t received = m_request.Body().size(); received != m_lastBytes) {
      m_lastBytes = received;
      m_lastProgressAt = RealSeconds();
      m_pollsWaiting = 0;
      return;
    }
    ++m_pollsWaiting;
    if (m_options.timeout > 0 && RealSeconds() - m_lastProgressAt >= m_options.timeout &&
        m_pollsWaiting > kStallPolls) {
      m_timedOut = true;
      m_request.Cancel();
    } else {
      return;
    }
  }
  if (WebRequestOperationCompleted(state)) state.done = true;
}

bool EncryptedBundleResource::WebRequestOperationCompleted(Fetch::State& state) {
  if (!m_timedOut && m_request.Succeeded()) {
    state.bytes = m_request.Body();
    EncryptedBundleUtils::DecryptXOR(state.bytes, m_key);
    if (m_options.crc != 0 && EncryptedBundleUtils::Crc(state.bytes) != m_options.crc) {
      // A wrong key or a damaged file: nothing of it may be read.
      state.bytes.clear();
      state.error = fmt::format("{} does not match its CRC {:08x} once unscrambled", m_url, m_options.crc);
    } else if (const std::filesystem::path path = PathOf(m_url); !path.empty()) {
      // A bundle on this machine is read again from its file as its entries are wanted, rather than held whole.
      state.source = ScrambledFile::Open(path, m_key, state.bytes.size());
    }
    return true;
  }
  std::string error = m_timedOut                   ? std::string(kTimeoutError)
                      : !m_request.Error().empty() ? m_request.Error()
                                                   : fmt::format("HTTP status {}", m_request.Status());
  if (m_retries < m_options.retryCount && IsRetryable(error)) {
    Log::Info("Web request failed, retrying ({}/{})...\n{}", m_retries, m_options.retryCount, error);
    ++m_retries;
    BeginOperation();
    return false;
  }
  state.error = "Unable to load asset bundle from : " + m_url + " (" + error + ")";
  return true;
}

bool EncryptedBundleResource::IsRetryable(std::string_view error) {
  return std::ranges::find(kHopeless, error) == kHopeless.end();
}

std::string EncryptedBundleProvider::FolderUrl(const std::filesystem::path& folder) {
  // What a URL's path holds as it is: letters, digits, "-._~" and the slashes between folders.
  constexpr std::string_view kKept = "-._~/";
  std::string url(kFileScheme);
  for (const char c : folder.generic_string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       kKept.find(c) != std::string_view::npos;
    url += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return url;
}

EncryptedBundleProvider::EncryptedBundleProvider(std::string baseUrl, std::string key)
    : m_baseUrl(std::move(baseUrl)), m_key(std::move(key)) {}

Fetch EncryptedBundleProvider::Get(std::string_view file) {
  // Only plain file names that the catalog gave: no name ever reaches outside the bundle folder.
  if (file.empty() || file.find('/') != std::string_view::npos || file.find('\\') != std::string_view::npos ||
      file.starts_with(".")) {
    return Fetch::Done({}, "not a bundle file name: " + std::string(file));
  }
  if (m_baseUrl.empty()) m_baseUrl = FolderUrl(std::filesystem::absolute(FolderBundleProvider::DefaultFolder()));
  if (file == kCatalogFile) return GetCatalog();
  const std::string url = m_baseUrl + "/" + std::string(file);
  const auto options = m_options.find(file);
  auto resource =
      std::make_shared<EncryptedBundleResource>(url, options == m_options.end() ? nullptr : &options->second, m_key);
  auto state = std::make_shared<Fetch::State>();
  state->advance = [resource, url, name = std::string(file)](Fetch::State& fetch) {
    resource->Advance(fetch);
    if (fetch.done && fetch.error.empty()) Remember(url, name);
    if (fetch.done) fetch.advance = nullptr;  // lets go of the resource
  };
  return Fetch(std::move(state));
}

Fetch EncryptedBundleProvider::GetCatalog() {
  auto state = std::make_shared<Fetch::State>();
  state->advance = [this, request = Http::Get(m_baseUrl + "/" + std::string(kCatalogFile))](Fetch::State& fetch) {
    Http::Poll();
    if (!request.IsDone()) return;
    if (request.Succeeded()) {
      fetch.bytes = request.Body();
      ReadOptions(fetch.bytes);
    } else {
      fetch.error = request.Error().empty() ? fmt::format("HTTP status {}", request.Status()) : request.Error();
    }
    fetch.done = true;
    fetch.advance = nullptr;
  };
  return Fetch(std::move(state));
}

void EncryptedBundleProvider::ReadOptions(const std::string& catalog) {
  m_options.clear();
  const std::optional<Data> data = Data::Parse(catalog);
  if (!data || !(*data)[kCatalogBundles].IsMap()) return;
  for (const auto& [bundle, entry] : (*data)[kCatalogBundles].Members()) {
    if (const std::optional<BundleRequestOptions> options = ReadBundleOptions(entry)) {
      m_options[bundle + std::string(kBundleSuffix)] = *options;
    } else {
      Log::Warning("the catalog's entry for bundle {} is damaged: its CRC {} is none", bundle, entry["crc"].ToJson());
    }
  }
}

void EncryptedBundleProvider::ClearLevelBundle(std::string_view levelName) {
  for (auto cached = g_bundlesCache.begin(); cached != g_bundlesCache.end(); ++cached) {
    const std::string stem = std::filesystem::path(cached->first).stem().string();
    if (!stem.ends_with(levelName)) continue;
    Assets::Release(cached->second);
    g_bundlesCache.erase(cached);
    return;
  }
}
