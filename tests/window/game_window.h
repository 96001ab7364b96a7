#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

/// The shipped game in a real window on a virtual X display of its own, steered through xdotool and watched
/// through the pixels of that display, as a player sees and plays it.
class GameWindow {
 public:
  static constexpr int kWidth = 1280;  // the display, the size of the game's window
  static constexpr int kHeight = 720;

  struct Rgb {
    std::uint8_t r, g, b;
  };

  /// Starts the display; the game starts with `Launch`. Check `Problem` before use.
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  /// Empty while the display is up; otherwise what went wrong.
  const std::string& Problem() const { return m_problem; }

  /// Starts the game on the display, saving under `dataHome` as a player's `$XDG_DATA_HOME`.
  bool Launch(const std::string& game, const std::string& dataHome);
  /// Asks the game to quit as closing its window would, and waits for it. False if it had to be killed.
  bool Quit();
  bool GameRunning();

  /// Hands one command with these arguments to the display's xdotool; false when it is gone.
  bool Xdotool(const std::vector<std::string>& args);

  /// Takes a picture of the display, which `Pixel` and `Save` then read.
  bool Grab();
  Rgb Pixel(int x, int y) const;
  bool Save(const std::string& file) const;

 private:
  std::string m_problem;
  std::string m_display;
  pid_t m_server = -1;
  pid_t m_game = -1;
  pid_t m_xdotool = -1;
  int m_xdotoolInput = -1;
  _XDisplay* m_connection = nullptr;
  std::vector<Rgb> m_picture;
};
