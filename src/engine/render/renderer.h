#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;

/// What the last frame cost.
struct RenderStats {
  /// Batches issued (or, with no renderer, that would have been).
  int drawCalls = 0;
  int triangles = 0;
  /// Drawables in view.
  int drawn = 0;
  /// Pixels covered by all triangles over the pixels of the window, counting each layer again.
  float overdraw = 0;
  /// CPU time of gathering, culling, sorting and batching, without the renderer's own work.
  double buildMs = 0;
  /// CPU time spent handing the batches to the renderer.
  double submitMs = 0;
};

/// A frame's pixels, row by row from the top, each the bytes red, green, blue and alpha in memory.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgba;

  Color At(int x, int y) const;
};

/// Draws the scene through the main camera. The app owns the window and its SDL renderer; without one the renderer
/// runs headless: sprites are known by their sizes, frames are gathered and counted, nothing is drawn.
class Renderer {
 public:
  /// Makes the renderer's copy of every texture. The SDL renderer stays the app's.
  static void Open(SDL_Renderer* renderer);
  /// Lets go of the textures' copies, before the app destroys its renderer.
  static void Close();
  static bool IsOpen();

  /// Gathers the awake drawables in view, sorts and batches them and, with a renderer, draws them. The app presents.
  static void DrawFrame();
  static const RenderStats& Stats();
  /// The frame just drawn, before the app presents it; empty when headless.
  static Picture Capture();
};

/// Writes a picture as a PNG file; says whether it could.
bool SavePng(const Picture& picture, const std::string& path);
