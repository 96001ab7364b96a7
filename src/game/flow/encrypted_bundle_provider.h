#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/provider.h"
#include "engine/platform/http.h"
#include "game/flow/encrypted_bundle_utils.h"

/// How a bundle is fetched, from its entry in the catalog's "bundles".
struct BundleRequestOptions {
  /// A catalog that asks for more attempts is damaged: more would only hold the load up.
  static constexpr int kMostRetries = 10;
  /// Seconds; a catalog that gives an attempt longer is damaged.
  static constexpr double kLongestTimeout = 300;

  /// Of the plain bytes; 0: not checked.
  std::uint32_t crc = 0;
  /// Attempts after the first.
  int retryCount = 0;
  /// Real seconds without an answer before an attempt is given up; 0: no limit.
  double timeout = 0;
};

/// One bundle on its way: a GET of the whole file, attempted again on failure as its options allow, then unscrambled
/// and checked.
class EncryptedBundleResource {
 public:
  /// An attempt is given up when no new bytes came for its time-out, and for more than this many polls too, so that
  /// one long frame does not end it. A slow download that keeps arriving is never given up.
  static constexpr int kStallPolls = 5;

  EncryptedBundleResource(std::string url, const BundleRequestOptions* options, std::string key);

  /// Moves it on; sets `state` done with the plain bytes or the reason it failed.
  void Advance(Fetch::State& state);

 private:
  void BeginOperation();
  /// True when it is over, one way or the other.
  bool WebRequestOperationCompleted(Fetch::State& state);
  static bool IsRetryable(std::string_view error);

  std::string m_url;
  std::string m_key;
  bool m_hasOptions;
  BundleRequestOptions m_options;
  HttpRequest m_request;
  int m_retries = 0;
  /// The time-out watch: real seconds and polls since the bytes received last grew.
  double m_lastProgressAt = 0;
  std::size_t m_lastBytes = 0;
  int m_pollsWaiting = 0;
  bool m_timedOut = false;
};

/// Bundles fetched over HTTP or from file URLs and unscrambled on arrival. The catalog, which is plain, gives each
/// bundle's options; a bundle it does not list cannot be fetched.
class EncryptedBundleProvider final : public BundleProvider {
 public:
  /// `baseUrl` ends before the file names; empty: the file URL of the bundle folder beside the executable. The key is
  /// the game's unless a tool packed with another.
  explicit EncryptedBundleProvider(std::string baseUrl = {}, std::string key = EncryptedBundleUtils::GameKey());

  Fetch Get(std::string_view file) override;

  /// The file URL of a folder, every byte of its path that a URL may not hold as it is escaped: a space or a '#' in
  /// the path is part of the folder's name, not the end of the address.
  static std::string FolderUrl(const std::filesystem::path& folder);

  /// Unmounts the bundle of a level that has ended, `levelName` being its asset's name: the first bundle fetched so
  /// far whose file name ends with it. A later load fetches it again.
  static void ClearLevelBundle(std::string_view levelName);

 private:
  static constexpr std::string_view kCatalogFile = "catalog.json";

  Fetch GetCatalog();
  /// Keeps the options of every bundle whose entry is sound; a bundle with a CRC that is none cannot be fetched.
  void ReadOptions(const std::string& catalog);

  std::string m_baseUrl;
  std::string m_key;
  std::map<std::string, BundleRequestOptions, std::less<>> m_options;  // by bundle file
};
