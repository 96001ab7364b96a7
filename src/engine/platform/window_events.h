#pragma once

union SDL_Event;
struct SDL_Window;

/// Turns the window's events into input, screen sizes and the application's pause hooks.
class WindowEvents {
 public:
  /// Says whether the event asks the program to quit.
  static bool Handle(const SDL_Event& event, SDL_Window* window);
  /// The window's drawable size, in pixels, becomes the screen size.
  static void UpdateScreenSize(SDL_Window* window);
};
