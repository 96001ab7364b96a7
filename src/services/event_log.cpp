#include "services/event_log.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/store.h"

namespace {

// The analytics and attribution files sit in one folder and fail together: the first failure of either is told, and
// the events after it are dropped without a word.
bool s_told = false;

}  // namespace

std::string EventLog::Path() const {
  const std::string& folder = Store::Folder();
  return folder.empty() ? std::string() : (std::filesystem::path(folder) / m_fileName).string();
}

void EventLog::Append(std::string_view jsonLine) {
  const std::string path = Path();
  if (path.empty()) return;
  std::error_code error;
  // A size that cannot be had (no file yet) reads as the largest there is, which is no reason to start again.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxBytes) std::filesystem::rename(path, path + ".1", error);
  std::ofstream file(path, std::ios::app);
  file << jsonLine << '\n';
  if (file || s_told) return;
  s_told = true;
  Log::Warning("could not write {}; events that cannot be written are dropped from now on without another word", path);
}
