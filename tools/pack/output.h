#pragma once

#include <string>
#include <vector>

// What each converter hands back: named content entries, and what it found wrong.

struct Entry {
  std::string name;
  std::string bytes;
};
using Entries = std::vector<Entry>;

/// "file: object: reason" lines; the object part is left out where the whole file is at fault.
class Problems {
 public:
  void Add(const std::string& file, const std::string& object, const std::string& reason);
  void Add(const std::string& file, const std::string& reason) { Add(file, {}, reason); }

  bool Empty() const { return m_lines.empty(); }
  std::size_t Count() const { return m_lines.size(); }
  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  std::vector<std::string> m_lines;
};
