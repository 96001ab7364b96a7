#include "engine/platform/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/store_database.h"

namespace {

constexpr const char* kFileName = "profile.db";
constexpr const char* kLockName = "brass-storm.lock";

std::string g_folder;
int g_lock = -1;  // held while the store is open, so that a second copy of the game keeps out
std::unique_ptr<StoreDatabase> g_database;
StoredValues g_values;
StoredChanges g_changes;
bool g_failing = false;  // the last flush failed, and said so
SaveProblem g_problem = SaveProblem::None;
std::function<void(SaveProblem)> g_onProblem;
/// Set while the database waits for the first use of the store: opening and checking it syncs the disk a dozen times,
/// which the first frame need not wait for.
bool g_unopened = false;

void Report(SaveProblem problem) {
  const bool begins = problem != SaveProblem::None && problem != g_problem;
  g_problem = problem;
  if (begins && g_onProblem) g_onProblem(problem);
}

/// Gives the reason when another copy of the game holds the folder.
std::optional<std::string> Lock(const std::string& folder) {
  const std::string path = folder + "/" + kLockName;
  g_lock = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder that cannot be written still locks through a lock file left there before.
  if (g_lock < 0) g_lock = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (g_lock < 0 || flock(g_lock, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
  const int reason = errno;
  close(g_lock);
  g_lock = -1;
  if (reason == EWOULDBLOCK)
    return fmt::format("Another copy of BRASS STORM is already running with the saved game in {}. Close it first.",
                       folder);
  return std::nullopt;
}

/// Opens the database, if it waits.
void Ready() {
  if (!g_unopened) return;
  g_unopened = false;
  g_database = StoreDatabase::Open(g_folder + "/" + kFileName, g_values);
  // Without a database nothing reaches the folder either: the database's own warning has said why.
  if (!g_database || g_database->ReadOnly()) Report(SaveProblem::ReadOnly);
}

void Set(std::string_view key, StoredValue value) {
  Ready();
  g_changes.insert_or_assign(std::string(key), value);
  g_values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

std::optional<std::string> Store::Open(std::string folder) {
  Close();
  if (folder.empty()) folder = DataFolder();
  if (folder.empty()) {
    Log::Warning("There is no home folder to save the settings in; they last until the game ends.");
    return std::nullopt;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (std::optional<std::string> refusal = Lock(folder)) return refusal;
  g_folder = std::move(folder);
  g_unopened = true;
  return std::nullopt;
}

void Store::Close() {
  g_unopened = false;  // a store never used has nothing to write
  Flush();
  g_database.reset();
  if (g_lock >= 0) close(g_lock);
  g_lock = -1;
  g_folder.clear();
  g_values.clear();
  g_changes.clear();
  g_failing = false;
  g_problem = SaveProblem::None;
}

const std::string& Store::Folder() { return g_folder; }

bool Store::Has(std::string_view key) {
  Ready();
  return g_values.contains(key);
}

std::vector<std::string> Store::Keys() {
  Ready();
  std::vector<std::string> keys;
  for (const auto& [key, value] : g_values) keys.push_back(key);
  return keys;
}

bool Store::HoldsInt(std::string_view key) {
  Ready();
  const auto found = g_values.find(key);
  return found != g_values.end() && std::holds_alternative<long>(found->second);
}

long Store::GetInt(std::string_view key, long fallback) {
  Ready();
  const auto found = g_values.find(key);
  if (found == g_values.end()) return fallback;
  const long* number = std::get_if<long>(&found->second);
  return number ? *number : fallback;
}

std::string Store::GetText(std::string_view key, std::string_view fallback) {
  Ready();
  const auto found = g_values.find(key);
  if (found == g_values.end()) return std::string(fallback);
  if (const long* number = std::get_if<long>(&found->second)) return std::to_string(*number);
  return std::get<std::string>(found->second);
}

void Store::SetInt(std::string_view key, long value) { Set(key, value); }

void Store::SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Store::Delete(std::string_view key) {
  Ready();
  const auto found = g_values.find(key);
  if (found == g_values.end()) return;
  g_changes.insert_or_assign(found->first, std::nullopt);
  g_values.erase(found);
}

void Store::DeleteAll() {
  Ready();
  for (const auto& [key, value] : g_values) g_changes.insert_or_assign(key, std::nullopt);
  g_values.clear();
}

void Store::Flush() {
  Ready();
  if (g_changes.empty() || !g_database || g_database->ReadOnly()) return;
  const std::optional<std::string> failure = g_database->Write(g_changes);
  if (failure) {
    if (!g_failing)
      Log::Warning("The settings cannot be saved in {} ({}). The game goes on and tries again at the next save.",
                   g_folder, *failure);
    g_failing = true;
    Report(SaveProblem::WriteFailed);
    return;
  }
  g_changes.clear();
  if (g_failing) Log::Info("The settings are saved again in {}.", g_folder);
  g_failing = false;
  g_problem = SaveProblem::None;
}

SaveProblem Store::Problem() {
  Ready();
  return g_problem;
}

void Store::OnProblem(std::function<void(SaveProblem)> handler) {
  g_onProblem = std::move(handler);
  if (g_onProblem && g_problem != SaveProblem::None) g_onProblem(g_problem);
}
