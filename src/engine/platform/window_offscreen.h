#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

/// A window that is never shown: SDL's software renderer drawing onto a 1280x720 picture in memory. Playtest opens
/// one only when a script asks for a picture.
class OffscreenWindow {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  /// Also hands the renderer to the engine and sets the screen size. Returns an error message on failure.
  static std::string Open();
  static bool IsOpen();
  static void Close();

  /// Draws a frame and writes it as a PNG. Returns an error message on failure.
  static std::string Save(const std::string& file);

 private:
  static inline SDL_Surface* s_surface = nullptr;
  static inline SDL_Renderer* s_renderer = nullptr;
};
