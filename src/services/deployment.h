#pragma once

#include <string>

/// Account keys, hosts and the package id, from "config/deployment". Empty or local by default, so that the game as
/// shipped opens no network connection.
struct Deployment {
  std::string packageId;
  std::string storeUrl;
  /// Empty: the copy packed with the game.
  std::string remoteSettingsUrl;
  std::string leaderboardHost;
  /// The attribution service's host name.
  std::string attributionHost;
  std::string bundleUrl;

  static const Deployment& Get();
};
