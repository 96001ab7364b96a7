#pragma once

#include <string_view>
#include <vector>

/// The program's calls into the engine parts that load bundles and play sound. Each does the real thing once its part
/// is built in, and nothing before that, so that the program runs at every stage of the engine.
class AppParts {
 public:
  /// Mounts the bundles beside the executable.
  static void MountBundles();

  /// Sound plays silently when there is no device.
  static void OpenAudio();
  static void CloseAudio();

  /// The parts that are still missing, by name: "assets", "audio".
  static std::vector<std::string_view> Missing();
};
