#include "engine/platform/store_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/log.h"

namespace {

constexpr const char* kGoodSuffix = ".good";
constexpr const char* kTemporarySuffix = ".tmp";
constexpr const char* kDamagedSuffix = ".damaged-";
constexpr const char* kWalSuffix = "-wal";
constexpr const char* kSharedMemorySuffix = "-shm";
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
constexpr int kReadOnlyFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
// A file in a folder that cannot be written is read first as it is with its log of changes, which needs that log's
// index beside it; failing that, as a file that nothing changes, whose log (if any) is past saving anyway.
constexpr const char* kReadOnlyModes[] = {"?mode=ro", "?immutable=1"};

enum class Health { Sound, Damaged, Unusable };

bool IsDamage(int code) {
  const int primary = code & 0xff;  // the extended codes keep the primary one in the low byte
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

/// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { m_code = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
  ~Statement() { sqlite3_finalize(m_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  /// The code of the preparation until the first step.
  int Code() const { return m_code; }
  sqlite3_stmt* operator*() const { return m_statement; }
  int Step() { return m_code = m_statement ? sqlite3_step(m_statement) : m_code; }

 private:
  sqlite3_stmt* m_statement = nullptr;
  int m_code;
};

/// Runs `sql` to the end; `rows` gets the first column of each row.
int Execute(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
  Statement statement(db, sql);
  if (statement.Code() != SQLITE_OK) return statement.Code();
  while (statement.Step() == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*statement, 0));
    if (rows) rows->emplace_back(text ? text : "");
  }
  return statement.Code() == SQLITE_DONE ? SQLITE_OK : statement.Code();
}

/// Checks an open database, sets it up and reads it.
Health Inspect(sqlite3* db, StoredValues& values) {
  std::vector<std::string> problems;
  const int checked = Execute(db, "PRAGMA quick_check", &problems);
  if (IsDamage(checked) || (checked == SQLITE_OK && problems != std::vector<std::string>{"ok"})) return Health::Damaged;
  if (checked != SQLITE_OK) return Health::Unusable;

  // On a file that can only be read these fail, and what it holds can still be read.
  if (IsDamage(Execute(db, "PRAGMA journal_mode=WAL"))) return Health::Damaged;
  Execute(db, "PRAGMA synchronous=FULL");
  Execute(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

  Statement rows(db, "SELECT key, value FROM prefs");
  if (rows.Code() != SQLITE_OK) return IsDamage(rows.Code()) ? Health::Damaged : Health::Unusable;
  while (rows.Step() == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(*rows, 0));
    if (!key) continue;
    if (sqlite3_column_type(*rows, 1) == SQLITE_INTEGER) {
      values[key] = static_cast<long>(sqlite3_column_int64(*rows, 1));
    } else {
      // Kinds the game never writes (a real, a blob) read as text, and their rows are left as they are.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*rows, 1));
      values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(*rows, 1)));
    }
  }
  if (rows.Code() != SQLITE_DONE) return IsDamage(rows.Code()) ? Health::Damaged : Health::Unusable;
  return Health::Sound;
}

Health TryOpen(const std::string& path, sqlite3*& db, StoredValues& values) {
  values.clear();
  const int opened = sqlite3_open_v2(path.c_str(), &db, kOpenFlags, nullptr);
  const Health health =
      opened == SQLITE_OK ? Inspect(db, values) : (IsDamage(opened) ? Health::Damaged : Health::Unusable);
  if (health != Health::Sound) {
    sqlite3_close(db);
    db = nullptr;
    values.clear();
  }
  return health;
}

/// The file's name as a URI, with the characters that would end its path escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri;
}

/// Opens a sound file that cannot be written, to read what it holds.
bool TryOpenReadOnly(const std::string& path, sqlite3*& db, StoredValues& values) {
  if (!Exists(path)) return false;
  for (const char* mode : kReadOnlyModes) {
    values.clear();
    const bool opened = sqlite3_open_v2((FileUri(path) + mode).c_str(), &db, kReadOnlyFlags, nullptr) == SQLITE_OK;
    if (opened && Inspect(db, values) == Health::Sound) return true;
    sqlite3_close(db);
    db = nullptr;
  }
  values.clear();
  return false;
}

/// Gives whether the file or folder reached the disk.
bool Sync(const std::string& path, int flags) {
  const int file = open(path.c_str(), flags | O_CLOEXEC);
  if (file < 0) return false;
  const bool synced = fsync(file) == 0;
  close(file);
  return synced;
}

void SyncFolderOf(const std::string& path) {
  Sync(std::filesystem::path(path).parent_path().string(), O_RDONLY | O_DIRECTORY);
}

void RemoveJournalOf(const std::string& path) {
  for (const char* suffix : {kWalSuffix, kSharedMemorySuffix}) std::remove((path + suffix).c_str());
}

/// Copies a whole database to `to` through a temporary file and a rename, so that `to` is either the old file or the
/// full copy, on the disk before the rename. The copy keeps no journal beside it, and a log of changes left by the
/// file it replaces goes first: the copy would read it as its own.
bool Copy(sqlite3* source, const std::string& to) {
  const std::string temporary = to + kTemporarySuffix;
  std::remove(temporary.c_str());
  sqlite3* copy = nullptr;
  bool done = sqlite3_open_v2(temporary.c_str(), &copy, kOpenFlags, nullptr) == SQLITE_OK;
  if (done) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    done = sqlite3_backup_finish(backup) == SQLITE_OK && done;
    done = done && Execute(copy, "PRAGMA journal_mode=DELETE") == SQLITE_OK;
  }
  done = sqlite3_close(copy) == SQLITE_OK && done;
  done = done && Sync(temporary, O_RDONLY);
  if (done) RemoveJournalOf(to);
  done = done && std::rename(temporary.c_str(), to.c_str()) == 0;
  if (!done) std::remove(temporary.c_str());
  if (done) SyncFolderOf(to);
  return done;
}

bool Restore(const std::string& from, const std::string& to) {
  sqlite3* source = nullptr;
  const bool opened = sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  const bool done = opened && Copy(source, to);
  sqlite3_close(source);
  return done;
}

/// Links a name to a file, or copies it where the disk has no links.
bool KeepAs(const std::string& path, const std::string& name) {
  if (link(path.c_str(), name.c_str()) == 0) return true;
  std::error_code error;
  return std::filesystem::copy_file(path, name, error);
}

/// Keeps a damaged file (and its log of changes) under the first free `<file>.damaged-N` and gives that name, or
/// nothing when it cannot. The file itself stays in place until a sound one replaces it in one rename, so that a
/// start cut off at any moment leaves either the damaged file, which the next start mends again, or the sound one.
std::optional<std::string> KeepAside(const std::string& path) {
  std::string aside;
  for (int number = 1; aside.empty() || Exists(aside) || Exists(aside + kWalSuffix); ++number)
    aside = path + kDamagedSuffix + std::to_string(number);
  if (Exists(path + kWalSuffix) && !KeepAs(path + kWalSuffix, aside + kWalSuffix)) return std::nullopt;
  if (!KeepAs(path, aside)) {
    std::remove((aside + kWalSuffix).c_str());
    return std::nullopt;
  }
  SyncFolderOf(path);
  return aside;
}

void RemoveWithJournal(const std::string& path) {
  RemoveJournalOf(path);
  std::remove(path.c_str());
}

}  // namespace

std::unique_ptr<StoreDatabase> StoreDatabase::Open(const std::string& path, StoredValues& values) {
  const std::string good = path + kGoodSuffix;
  // Earlier versions set a damaged file aside before its replacement was ready: a start cut off between the two
  // left the good copy alone, and a fresh file would have taken its place at the next start.
  if (!Exists(path) && Exists(good) && Restore(good, path))
    Log::Warning("The saved settings in {} were missing; the copy from the last good start takes their place.", path);

  sqlite3* db = nullptr;
  const Health health = TryOpen(path, db, values);
  if (health == Health::Sound) {
    std::unique_ptr<StoreDatabase> database(new StoreDatabase(db, path));
    database->KeepGoodCopy();
    return database;
  }
  if (health == Health::Unusable && TryOpenReadOnly(path, db, values)) {
    Log::Warning("The saved settings in {} can be read but not written; the game plays on without saving.", path);
    return std::unique_ptr<StoreDatabase>(new StoreDatabase(db, path));
  }
  if (health == Health::Unusable) {
    Log::Warning("The saved settings in {} can be neither read nor written; the game goes on without them.", path);
    return nullptr;
  }

  const std::optional<std::string> aside = KeepAside(path);
  if (!aside) {
    Log::Warning("The saved settings in {} are damaged and cannot be set aside; the game goes on without them.", path);
    return nullptr;
  }
  if (Exists(good) && Restore(good, path) && TryOpen(path, db, values) == Health::Sound) {
    Log::Warning(
        "The saved settings in {} were damaged: they are kept as {}, and the copy from the last good start "
        "takes their place.",
        path, *aside);
    return std::unique_ptr<StoreDatabase>(new StoreDatabase(db, path));
  }
  RemoveWithJournal(path);
  Log::Warning(
      "The saved settings in {} were damaged: they are kept as {}, and with no good copy to go back to the "
      "game starts with fresh settings.",
      path, *aside);
  if (TryOpen(path, db, values) == Health::Sound) return std::unique_ptr<StoreDatabase>(new StoreDatabase(db, path));
  return nullptr;
}

StoreDatabase::~StoreDatabase() { sqlite3_close(m_db); }

bool StoreDatabase::ReadOnly() const { return sqlite3_db_readonly(m_db, "main") == 1; }

std::optional<std::string> StoreDatabase::Write(const StoredChanges& changes) {
  const auto failure = [this] {
    std::string reason = sqlite3_errmsg(m_db);
    if (!sqlite3_get_autocommit(m_db)) Execute(m_db, "ROLLBACK");
    return reason;
  };
  if (Execute(m_db, "BEGIN IMMEDIATE") != SQLITE_OK) return failure();
  Statement upsert(m_db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  Statement erase(m_db, "DELETE FROM prefs WHERE key = ?1");
  if (upsert.Code() != SQLITE_OK || erase.Code() != SQLITE_OK) return failure();
  for (const auto& [key, value] : changes) {
    Statement& statement = value ? upsert : erase;
    sqlite3_reset(*statement);
    sqlite3_bind_text(*statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const long* number = value ? std::get_if<long>(&*value) : nullptr) {
      sqlite3_bind_int64(*statement, 2, *number);
    } else if (const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr) {
      sqlite3_bind_text(*statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
    if (statement.Step() != SQLITE_DONE) return failure();
  }
  if (Execute(m_db, "COMMIT") != SQLITE_OK) return failure();
  return std::nullopt;
}

void StoreDatabase::KeepGoodCopy() const {
  // On a disk that cannot be written the first flush says so; one message is enough.
  if (ReadOnly() || !Copy(m_db, m_path + kGoodSuffix))
    Log::Info("No copy of the saved settings could be kept beside {}.", m_path);
}
