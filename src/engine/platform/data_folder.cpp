#include "engine/platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr const char* kGameFolder = "brass-storm";

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  // Without HOME (a service, a stripped environment) the password database still knows.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  constexpr long kFallbackBuffer = 16384;
  std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : kFallbackBuffer));
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

}  // namespace

std::string DataFolder() {
  // The base directory rules ignore a relative path.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
    return std::string(data) + "/" + kGameFolder;
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return home + "/.local/share/" + kGameFolder;
}
