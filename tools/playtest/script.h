#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/math.h"

/// One line of a playtest script.
struct Command {
  enum class Verb {
    Set,
    Remote,
    Boot,
    Home,
    Level,
    Next,
    Play,
    Challenge,
    Fight,
    Await,
    Popup,
    Show,
    Down,
    Up,
    Hold,
    Tap,
    Wait,
    Clock,
    Spawn,
    Shot,
    State,
    Objects,
    Screen,
    Press,
    Slide,
    Lift
  };

  Verb verb = Verb::Wait;
  /// From 1, for messages.
  int line = 0;
  /// The key, template, file, level, popup or component named on the line; empty if none (`remote none`, `level N`).
  std::string name;
  /// For `level N`: the map level as the home screen numbers it (0 is the tutorial); -1 for a level by name. For
  /// `challenge ID`: the arena's id in the challenge table.
  int level = -1;
  /// For `set`: an integer or a text.
  Data value;
  double seconds = 0;
  /// For `tap X Y`, `press X Y`, `slide X Y` and `spawn`: the point; for `screen W H`: the window's size in pixels.
  Vec2 point;
};

struct Script {
  /// "-" for the standard input, or the file's name.
  std::string source;
  std::vector<Command> commands;

  bool Draws() const;
  /// The window size the run draws and lays out at: the last `screen W H`, or 1280x720.
  Vec2 ScreenSize() const;
};

/// Reads one command per line; blank lines and lines starting with '#' are skipped. On failure `error` says which
/// line is wrong and why: "moves.txt:3: wait takes a number of seconds".
std::optional<Script> ParseScript(std::string_view text, std::string source, std::string* error);
