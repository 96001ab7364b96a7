#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

/// A folder made read-only for as long as this lives. The superuser, whom no mode keeps out, acts as nobody
/// meanwhile (its effective id only, so that it can come back).
class LockedFolder {
 public:
  explicit LockedFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {
    using std::filesystem::perms;
    std::filesystem::permissions(m_folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                               perms::group_exec | perms::others_read | perms::others_exec);
    if (geteuid() == 0) m_left = seteuid(kNobody) == 0;
  }
  ~LockedFolder() {
    if (m_left && seteuid(0) != 0) std::abort();
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  std::filesystem::path m_folder;
  bool m_left = false;  // the superuser's rights were set aside, to be taken back
};

/// Each file of the folder with its bytes, to show that nothing in it changed.
inline std::map<std::string, std::string> FolderOnDisk(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}
