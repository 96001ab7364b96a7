#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/provider.h"

/// A content entry on its way: its bundle fetched and mounted. A routine can `co_await` it. A load that failed is
/// done, with the reason in `Error`.
class AssetLoad {
 public:
  struct State;

  AssetLoad() = default;
  explicit AssetLoad(std::shared_ptr<State> state) : m_state(std::move(state)) {}

  /// Moves the load along, so polling it is all it needs.
  bool IsDone() const;
  bool Failed() const;
  const std::string& Error() const;
  const std::string& Name() const;
  /// The bundle that holds the entry, once the catalog is in.
  const std::string& BundleName() const;

 private:
  std::shared_ptr<State> m_state;
};

/// Content that comes in bundles: "catalog.json" says which bundle holds each entry, and a bundle is fetched and
/// mounted on the first load that needs it.
class Assets {
 public:
  /// Replaces where bundles come from. Bundles already mounted stay; the catalog is read again through it.
  static void SetProvider(std::unique_ptr<BundleProvider> provider);
  static BundleProvider& Provider();

  static AssetLoad Load(std::string_view name);
  /// Unmounts a bundle; a later load fetches it again.
  static void Release(std::string_view bundle);
  static bool IsMounted(std::string_view bundle);
  /// Fetches and mounts every bundle in the catalog, waiting for each: for tools and tests. Gives what went wrong, or
  /// an empty text.
  static std::string MountAll();
  /// Forgets the catalog and unmounts every bundle.
  static void Reset();
};
