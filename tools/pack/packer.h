#pragma once

#include <string>
#include <vector>

#include "engine/scene/tag_name.h"
#include "files.h"

struct PackOptions {
  std::filesystem::path assets;
  /// Where the bundles and the catalog go.
  std::filesystem::path bundles;
  /// Where converted sources are kept between runs.
  std::filesystem::path cache;
  /// Folders searched for the game's fonts.
  std::vector<std::filesystem::path> fontFolders = {"/usr/share/fonts"};
  /// The tags that the code tests: some content carries each, or it says why none does. The packer's own program
  /// passes every tag the game lists.
  std::vector<const TagName*> tags;
};

struct PackResult {
  /// "file: object: reason"; the bundles are left as they were if there is any.
  std::vector<std::string> problems;
  /// The sources converted in this run, as paths under the assets folder (and font file names).
  std::vector<std::string> converted;
  /// The bundles written in this run, by name.
  std::vector<std::string> written;
  /// The component types that no shipped level, arena or screen holds (see `UnusedComponents`).
  std::vector<std::string> unused;
};

/// Turns the assets folder into bundles, converting only what changed since the last run.
PackResult Pack(const PackOptions& options);
