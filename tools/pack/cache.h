#pragma once

#include <optional>
#include <string>

#include "files.h"
#include "output.h"

/// What each source turned into last time, kept in the build folder by the digest of what it was made from, so
/// that a source that has not changed is not converted again.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  /// The outputs stored for `key`, if they were made from `digest`.
  std::optional<Entries> Find(const std::string& key, const std::string& digest) const;
  void Store(const std::string& key, const std::string& digest, const Entries& entries) const;

 private:
  std::filesystem::path FileOf(const std::string& key) const;

  std::filesystem::path m_folder;
};
