#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A file of one JSON line per event, beside the profile. When it passes its size it starts again, keeping the
/// previous file as "<name>.1", so it never holds more than about twice the bound.
class EventLog {
 public:
  static constexpr std::size_t kMaxBytes = 1 << 20;

  explicit EventLog(std::string fileName) : m_fileName(std::move(fileName)) {}

  void Append(std::string_view jsonLine);
  /// Where it writes; empty while the settings store has no folder.
  std::string Path() const;

 private:
  std::string m_fileName;
};
