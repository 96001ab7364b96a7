#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game_window.h"

/// Plays a window script: the playtest route words for keys and waits, plus what a player does and sees at a real
/// window. One command per line, `#` starts a comment:
///
///   point NAME X Y               names a window point (a button, a pad control)
///   view NAME X Y RRGGBB ...     names what the screen shows: every probe's pixel within a small distance of its
///   colour launch / quit                starts the game on the script's profile / closes it as its window's close
///   would see VIEW [SECONDS]           waits until the view shows (10 s by default); later waits count from that
///   moment gone VIEW [SECONDS]          waits until it no longer shows down KEY, up KEY             a key by SDL's
///   name, through xdotool hold KEY SECONDS, wait SECONDS click POINT                  the mouse moves there and clicks
///   press POINT, slide POINT, lift   the mouse button goes down there, moves held, comes up: a finger on the pad
///   shot NAME                    saves the screen as NAME.png in the pictures folder
///
/// Waits run on a schedule from the last `see`, so the time xdotool takes does not add up along a route.
class WindowScript {
 public:
  WindowScript(GameWindow& window, std::string game, std::string dataHome, std::filesystem::path pictures)
      : m_window(window), m_game(std::move(game)), m_dataHome(std::move(dataHome)), m_pictures(std::move(pictures)) {}

  /// Runs the script text; false on the first command that fails, with `Failure` saying which and why.
  bool Run(const std::string& text, const std::string& source);
  const std::string& Failure() const { return m_failure; }

 private:
  struct Probe {
    int x, y;
    GameWindow::Rgb colour;
  };
  struct Point {
    int x, y;
  };

  bool Execute(const std::vector<std::string>& words);
  bool Shows(const std::vector<Probe>& probes);
  bool WaitForView(const std::string& name, double seconds, bool shown);
  void SleepFor(double seconds);
  bool Key(const std::string& action, const std::string& key);
  const Point* FindPoint(const std::string& name);

  GameWindow& m_window;
  std::string m_game;
  std::string m_dataHome;
  std::filesystem::path m_pictures;
  std::map<std::string, Point> m_points;
  std::map<std::string, std::vector<Probe>> m_views;
  double m_due = 0;  // seconds on the steady clock at which the next command is due
  std::string m_failure;
};
