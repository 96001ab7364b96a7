#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

/// A window that is never shown: SDL's software renderer drawing onto a picture in memory, 1280x720 unless opened
/// at another size. Playtest opens one only when a script asks for a picture.
class OffscreenWindow {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  /// Also hands the renderer to the engine and sets the screen size. Returns an error message on failure. A window
  /// already open keeps its size.
  static std::string Open(int width = kWidth, int height = kHeight);
  static bool IsOpen();
  static void Close();

  /// Draws a frame and writes it as a PNG. Returns an error message on failure.
  static std::string Save(const std::string& file);

 private:
  static inline SDL_Surface* s_surface = nullptr;
  static inline SDL_Renderer* s_renderer = nullptr;
};
