#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

/// A set of named entries, such as an open bundle.
class ContentSource {
 public:
  virtual ~ContentSource() = default;
  virtual bool Has(std::string_view name) const = 0;
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  virtual std::vector<std::string> Names() const = 0;
};

/// Everything that is loaded, by name: "template/coin", "rig/hero", "sound/click", "config/layers".
/// Names are keys into the mounted sources and never become file paths. The source mounted last wins.
class Content {
 public:
  static void Mount(std::shared_ptr<const ContentSource> source);
  static void Unmount(const ContentSource* source);
  /// Mounts a single entry; what it gives can be unmounted again.
  static const ContentSource* Add(std::string name, std::string bytes);

  static bool Has(std::string_view name);
  static std::optional<std::string> Read(std::string_view name);
  /// Logs an error and gives null if the entry is missing or is not JSON.
  static Data ReadData(std::string_view name);
  /// The sorted names that start with `prefix`, without it.
  static std::vector<std::string> List(std::string_view prefix);
};
