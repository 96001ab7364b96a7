#pragma once

#include <string>
#include <vector>

#include "engine/scene/tag_name.h"
#include "files.h"

struct PackOptions {
  fs::path assets;
  /// Where the bundles and the catalog go.
  fs::path bundles;
  /// Where converted sources are kept between runs.
  fs::path cache;
  /// Folders searched for the game's fonts.
  std::vector<fs::path> fontFolders = {"/usr/share/fonts"};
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
