#pragma once

#include <string_view>
#include <vector>

struct SDL_Renderer;

/// The program's calls into the engine parts that load bundles, draw and play sound. Each does the real thing once
/// its part is built in, and a plain stand-in before that, so that the program runs at every stage of the engine.
class AppParts {
 public:
  /// Mounts the bundles beside the executable.
  static void MountBundles();

  static void OpenRenderer(SDL_Renderer* renderer);
  /// Draws the frame onto `renderer`, without presenting it.
  static void DrawFrame(SDL_Renderer* renderer);
  static void CloseRenderer();
  /// The batches of the last drawn frame; negative when nothing counts them.
  static int DrawCalls();

  /// Sound plays silently when there is no device.
  static void OpenAudio();
  static void CloseAudio();

  /// The parts that are still stand-ins, by name: "assets", "renderer", "audio".
  static std::vector<std::string_view> Missing();
};
