/*
 * Makes the probe components known to the engine by name and gives each TestFolder an empty
 * directory of its own, deleted along with the object.
 */
#include "probe.h"

#include <unistd.h>

#include <atomic>

REGISTER_COMPONENT(PackProbe);
REGISTER_COMPONENT(PackProbeNeeds);
REGISTER_COMPONENT(PackProbeListener);
REGISTER_COMPONENT(PackProbeManager);

// librsvg, glib and fontconfig keep caches until the process ends; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:librsvg\nleak:libglib\nleak:libgobject\nleak:libfontconfig\nleak:libpango\nleak:libcairo\n";
}

TestFolder::TestFolder() {
  static std::atomic<int> count = 0;
  // The process id keeps parallel test processes apart, the counter the folders within one.
  m_path = std::filesystem::temp_directory_path() /
           ("pack-test-" + std::to_string(getpid()) + "-" + std::to_string(count++));
  std::filesystem::remove_all(m_path);
  std::filesystem::create_directories(m_path);
}

TestFolder::~TestFolder() {
  std::error_code error;
  // Takes the error code because an exception leaving a destructor would end the process.
  std::filesystem::remove_all(m_path, error);
}

std::filesystem::path Fixture(const std::string& name) { return std::filesystem::path(PACK_FIXTURES) / name; }
