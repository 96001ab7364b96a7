#include "services/event_log.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/store.h"

std::string EventLog::Path() const {
  const std::string& folder = Store::Folder();
  return folder.empty() ? std::string() : (std::filesystem::path(folder) / m_fileName).string();
}

void EventLog::Append(std::string_view jsonLine) {
  const std::string path = Path();
  if (path.empty()) return;
  std::error_code error;
  if (std::filesystem::file_size(path, error) > kMaxBytes) std::filesystem::rename(path, path + ".1", error);
  std::ofstream file(path, std::ios::app);
  file << jsonLine << '\n';
  if (!file) Log::Warning("could not write {}", path);
}
