#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

/// The debug log. An error means a defect in the game or its content: tests and playtest runs fail on one.
/// Trouble that is the world's fault and that the game handles (no network, a refused video) is a warning.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, const std::string&)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  static int ErrorCount();
  /// Sends lines to `sink` instead of the standard error stream; returns the sink it replaces.
  static Sink Redirect(Sink sink);

 private:
  static void Write(Level level, const std::string& line);
};
