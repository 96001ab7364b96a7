#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Writes through a temporary file, so a reader never sees half a file.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// A hex digest of the bytes, for the cache.
std::string Digest(std::string_view bytes);

/// Runs a program without a shell; gives its exit status (-1 if it could not start), its error output in `errors`.
int RunProgram(const std::vector<std::string>& arguments, std::string* errors = nullptr, std::string* output = nullptr);

/// A folder of its own under the system's temporary folder, removed with it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};
