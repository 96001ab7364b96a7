#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

/// A stored value keeps its kind: an integer or a text.
using StoredValue = std::variant<long, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
/// A key mapped to nothing is to be deleted.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// The file behind the settings store: a SQLite database with the table `prefs(key TEXT PRIMARY KEY, value)`, and
/// beside it the copy made at the last start that found it sound (`<file>.good`).
class StoreDatabase {
 public:
  /// Opens the file, or creates it. A damaged one is kept under a new name and the good copy takes its place (or,
  /// without one, an empty file); a missing one beside a good copy is that copy. A start killed at any moment of
  /// this leaves a file that the next start opens or mends. Gives nothing when the file can be neither written nor
  /// read; `values` gets what it holds. A file that can only be read (or that sits in a folder that cannot be
  /// written, where the log of changes cannot be kept) opens to read only, and every `Write` then fails.
  static std::unique_ptr<StoreDatabase> Open(const std::string& path, StoredValues& values);
  ~StoreDatabase();
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  /// All the changes in one transaction. Gives the reason on failure, when nothing has been written.
  std::optional<std::string> Write(const StoredChanges& changes);
  /// Opened to read only: nothing is ever written.
  bool ReadOnly() const;

 private:
  StoreDatabase(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}

  /// Copies the file as it is now to `<file>.good`, through a temporary file so that a crash keeps the old copy.
  void KeepGoodCopy() const;

  sqlite3* m_db;
  std::string m_path;
};
