/*
 * Keeps converted entries in one file for each key, headed by the digest they were made from. Find
 * treats a missing, outdated or malformed file as a miss, so the caller converts again and Store
 * overwrites it.
 */
#include "cache.h"

#include <charconv>

// A cache file is the digest on a line, then for each entry its name and its size on a line each, and its bytes.

namespace {

bool ReadLine(std::string_view& text, std::string_view& line) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return false;
  line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

// Digesting the key gives a flat file name even when the key holds slashes.
std::filesystem::path Cache::FileOf(const std::string& key) const { return m_folder / Digest(key); }

std::optional<Entries> Cache::Find(const std::string& key, const std::string& digest) const {
  const auto bytes = ReadFile(FileOf(key));
  if (!bytes) return std::nullopt;
  std::string_view text = *bytes;
  std::string_view line;
  if (!ReadLine(text, line) || line != digest) return std::nullopt;
  Entries entries;
  std::string_view name;
  while (ReadLine(text, name)) {
    std::size_t size = 0;
    // The size says where the bytes end, so they may contain line breaks; one larger than what is
    // left means a truncated file.
    if (!ReadLine(text, line) || std::from_chars(line.begin(), line.end(), size).ec != std::errc() ||
        size > text.size()) {
      return std::nullopt;
    }
    entries.push_back({std::string(name), std::string(text.substr(0, size))});
    text.remove_prefix(size);
  }
  // Leftover text without a line break is no entry, so the file is rejected whole.
  if (!text.empty()) return std::nullopt;
  return entries;
}

void Cache::Store(const std::string& key, const std::string& digest, const Entries& entries) const {
  std::string bytes = digest + "\n";
  for (const Entry& entry : entries) {
    bytes.append(entry.name).append("\n").append(std::to_string(entry.bytes.size())).append("\n").append(entry.bytes);
  }
  WriteFile(FileOf(key), bytes);
}
