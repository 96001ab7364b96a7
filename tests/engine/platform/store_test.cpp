/*
 * Checks that the static Store keeps its keys and values in a SQLite file, profile.db, through
 * restarts, kills, damage, a full disk and a folder that cannot be written. The usual path is to
 * open a folder, change values in memory, flush or close, then open again and compare. RowsOnDisk
 * and ExecuteOnDisk go round the store to the file itself, to see or plant rows. The store is one
 * per process, so the fixture closes it after each test, and the tests that need a second process
 * fork one. DamagedStore and StoreLocation repeat their tests over a table of cases.
 */
#include "engine/platform/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "support/full_disk.h"
#include "support/harness.h"
#include "support/locked_folder.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

// A file that cannot be opened reads as an empty string, not as an error, so a caller that needs
// the content has to check for that.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& path, std::string_view bytes, long offset = 0) {
  // Opening for both reading and writing keeps what the file holds, so only the bytes from the
  // offset on are replaced. That mode fails on a missing file, which the next line then creates.
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(path, std::ios::binary | std::ios::out);
  out.seekp(offset);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Straight from the file, each value as "<kind> <value>", to see what the store wrote.
std::map<std::string, std::string> RowsOnDisk(const std::string& path) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* select = nullptr;
  // Blobs are turned into hex because the value is read as a C string, which a zero byte would
  // end: x'00ff' comes back as "blob 00FF".
  sqlite3_prepare_v2(db,
                     "SELECT key, typeof(value) || ' ' || iif(typeof(value) = 'blob', hex(value), value) FROM prefs",
                     -1, &select, nullptr);
  // If the file could not be opened or has no such table, the statement is still null, the step
  // does not return a row and the map stays empty.
  while (sqlite3_step(select) == SQLITE_ROW)
    rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
        reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
  // The statement has to go first: sqlite3_close refuses to close a connection that still has one.
  sqlite3_finalize(select);
  sqlite3_close(db);
  return rows;
}

void ExecuteOnDisk(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // A failed ASSERT leaves only this function; the test that called it records the failure and
  // runs on.
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class StoreFile : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the X's, so the string must be writable and holds
    // the path afterwards.
    std::string pattern = testing::TempDir() + "store-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    profile = folder + "/profile.db";
  }

  void TearDown() override {
    Store::Close();
    std::filesystem::remove_all(folder);
  }

  // Stands for a restart of the game: closing writes what still waits, and opening drops what was
  // in memory. Open returns nothing on success and a message when it refuses.
  void Reopen() {
    Store::Close();
    ASSERT_EQ(Store::Open(folder), std::nullopt);
  }

  std::string folder;
  std::string profile;
};

TEST_F(StoreFile, ValuesKeepTheirKindAcrossARestart) {
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  Store::SetInt("coins", 42);
  Store::SetText("digits", "42");
  Store::SetText("empty", "");
  // Far beyond 32 bits, so a narrower integer anywhere on the way to the file and back would show.
  Store::SetInt("ticks", 638'000'000'000'000'000);
  Store::SetText("gone", "soon");
  Store::Flush();
  // The row is already on disk by now, so the deletion itself has to be saved, not just a waiting
  // change forgotten.
  Store::Delete("gone");
  Store::SetInt("unflushed", -7);  // closing flushes
  Reopen();

  EXPECT_EQ(Store::GetInt("coins", -1), 42);
  // Kinds convert one way only: a number can be read as text, but the text "42" read as a number
  // gives the fallback, -1.
  EXPECT_EQ(Store::GetText("coins"), "42");
  EXPECT_EQ(Store::GetInt("digits", -1), -1);
  EXPECT_EQ(Store::GetText("digits"), "42");
  // Empty text is a value like any other, so the key exists and the fallback is not used.
  EXPECT_TRUE(Store::Has("empty"));
  EXPECT_EQ(Store::GetText("empty", "fallback"), "");
  EXPECT_EQ(Store::GetInt("ticks"), 638'000'000'000'000'000);
  EXPECT_EQ(Store::GetInt("unflushed"), -7);
  EXPECT_FALSE(Store::Has("gone"));
  EXPECT_EQ(Store::GetText("gone", "fallback"), "fallback");
  EXPECT_EQ(RowsOnDisk(profile), (std::map<std::string, std::string>{{"coins", "integer 42"},
                                                                     {"digits", "text 42"},
                                                                     {"empty", "text "},
                                                                     {"ticks", "integer 638000000000000000"},
                                                                     {"unflushed", "integer -7"}}));
}

// The saved profile is opened at the store's first use, not as the store opens: whatever that first use is, it
// finds what was saved, and a store closed unused writes nothing.
TEST_F(StoreFile, TheFirstUseFindsTheSavedProfileWhateverItIs) {
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  Store::SetInt("coins", 42);
  Reopen();
  Store::SetInt("stars", 3);  // a change first, before anything is read
  EXPECT_EQ(Store::GetInt("coins", -1), 42);
  Reopen();
  EXPECT_EQ(Store::Keys(), (std::vector<std::string>{"coins", "stars"}));

  Store::Close();
  const auto written = std::filesystem::last_write_time(profile);
  // Nothing is read or set between this open and the close, so the file's time of writing must not
  // move.
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  Store::Close();
  EXPECT_EQ(std::filesystem::last_write_time(profile), written);
  EXPECT_EQ(RowsOnDisk(profile), (std::map<std::string, std::string>{{"coins", "integer 42"}, {"stars", "integer 3"}}));
}

TEST_F(StoreFile, KeysItDoesNotKnowAreKept) {
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  Store::SetInt("mine", 1);
  Store::Close();
  ExecuteOnDisk(profile, "INSERT INTO prefs VALUES ('theirs', 'x'), ('a-real', 2.5), ('a-blob', x'00ff')");

  ASSERT_EQ(Store::Open(folder), std::nullopt);
  EXPECT_EQ(Store::GetText("theirs"), "x");
  // Saving one changed key and one new key must leave the planted rows alone, including the real
  // and the blob.
  Store::SetInt("mine", 2);
  Store::SetInt("more", 3);
  Store::Close();
  EXPECT_EQ(RowsOnDisk(profile), (std::map<std::string, std::string>{{"a-blob", "blob 00FF"},
                                                                     {"a-real", "real 2.5"},
                                                                     {"mine", "integer 2"},
                                                                     {"more", "integer 3"},
                                                                     {"theirs", "text x"}}));
}

/// Flushes a new state for ever, each one touching many rows, and reports each step that a flush has written.
[[noreturn]] void FlushForever(const std::string& folder, int report) {
  constexpr int kKeys = 16;
  // A forked child leaves by _exit, so that it does not run the parent's exit handlers or write
  // out its buffered output a second time.
  if (Store::Open(folder)) _exit(1);
  while (true) {
    // Counting goes on from the saved step, so steps keep rising from one child to the next.
    const long step = Store::GetInt("step") + 1;
    // Every row written in a round carries the same step, so a flush that reached the disk only in
    // part shows up as rows that disagree.
    for (int key = 0; key < kKeys; ++key) Store::SetInt(fmt::format("key-{}", key), step);
    Store::SetText("note", fmt::format("step {}", step));
    // The row comes and goes, set at step 3 and deleted at step 4, so that deletions are put to
    // the same test as writes.
    if (step % 2)
      Store::SetInt("odd", step);
    else
      Store::Delete("odd");
    Store::SetInt("step", step);
    Store::Flush();
    // Reported only after the flush returns, so each step the parent reads was flushed before it
    // was sent.
    if (write(report, &step, sizeof step) != sizeof step) _exit(1);
  }
}

TEST_F(StoreFile, AKillAtAnyMomentLeavesTheLastFlushedState) {
  constexpr int kKills = 30;
  constexpr int kKeys = 16;
  std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
  std::uniform_int_distribution<int> microseconds(0, 20'000);
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  Store::SetText("theirs", "kept");
  // Closed before the fork, because the child opens the folder itself and a second opener is
  // refused.
  Store::Close();

  long flushed = 0;  // the last step that a flush was known to have written
  for (int kill = 0; kill < kKills; ++kill) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) FlushForever(folder, report[1]);
    // While the parent held a writing end of its own, the loop that drains the pipe after the kill
    // would never see its end.
    close(report[1]);
    // Each child flushes at least once before the kill, however slowly a busy machine starts it.
    ASSERT_EQ(read(report[0], &flushed, sizeof flushed), static_cast<ssize_t>(sizeof flushed));
    usleep(static_cast<useconds_t>(microseconds(random)));
    ::kill(child, SIGKILL);
    // Besides clearing up the child, this waits until it is truly gone and no longer holds the
    // folder that is opened next.
    waitpid(child, nullptr, 0);
    // Reads the reports still in the pipe; the last one is the newest step known to be flushed.
    for (long step = 0; read(report[0], &step, sizeof step) == sizeof step;) flushed = step;
    close(report[0]);

    const CapturedLog log;
    ASSERT_EQ(Store::Open(folder), std::nullopt);
    const long step = Store::GetInt("step");
    // The child may die between a flush and its report of it.
    EXPECT_TRUE(step == flushed || step == flushed + 1) << step << " after " << flushed;
    for (int key = 0; key < kKeys; ++key) EXPECT_EQ(Store::GetInt(fmt::format("key-{}", key)), step);
    EXPECT_EQ(Store::GetText("note", "step 0"), fmt::format("step {}", step));
    EXPECT_EQ(Store::Has("odd"), step % 2 == 1);
    EXPECT_EQ(Store::GetText("theirs"), "kept");
    EXPECT_THAT(log.lines, Each(Not(HasSubstr("damaged"))));
    // The file may be one step ahead of the last report. Carrying the saved step over lets the
    // final check count it.
    flushed = step;
    Store::Close();
  }
  // Every child flushes at least one step on top of the last saved one, so 30 kills leave a step
  // of 30 or more.
  EXPECT_GE(flushed, kKills);
}

TEST_F(StoreFile, ASecondCopyOfTheGameIsRefused) {
  // The child says through this pipe whether its open worked; through the other the parent tells
  // it to finish, simply by closing its end.
  int ready[2];
  int release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  if (child == 0) {
    // With its own copy of the writing end open, the child would wait for ever in the read below.
    close(release[1]);
    char signal = Store::Open(folder) ? 'n' : 'y';
    // The read blocks until the parent closes the pipe, and then returns 0. Only a negative result
    // is an error.
    if (write(ready[1], &signal, 1) != 1 || read(release[0], &signal, 1) < 0) _exit(1);
    Store::Close();
    _exit(0);
  }
  close(release[0]);
  close(ready[1]);
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  ASSERT_EQ(signal, 'y');

  EXPECT_THAT(Store::Open(folder), Optional(HasSubstr("Another copy")));
  // A refused open leaves the store without a folder, not with the one it asked for.
  EXPECT_EQ(Store::Folder(), "");
  close(release[1]);
  // The folder is free only once the child has closed its store and exited.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(Store::Open(folder), std::nullopt);
  EXPECT_EQ(Store::Folder(), folder);
}

// One way to spoil a saved profile: the bytes are written over the file from the offset on.
struct Damage {
  const char* name;
  long offset;
  std::string bytes;
};

class DamagedStore : public StoreFile, public testing::WithParamInterface<Damage> {
 protected:
  /// Two good starts, the second of which keeps a copy with 5 coins, then 9 coins saved and the file damaged.
  void SaveAndDamage() {
    ASSERT_EQ(Store::Open(folder), std::nullopt);
    Store::SetInt("coins", 5);
    Reopen();
    // This is the second start's first use of the store, so the copy is made from the file with 5
    // coins before the 9 are saved.
    Store::SetInt("coins", 9);
    Store::Close();
    WriteFile(profile, GetParam().bytes, GetParam().offset);
  }
};

// Where the second page starts at SQLite's default page size of 4096 bytes. It also serves below
// as the length of a long text.
constexpr long kSecondPage = 4096;

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore,
                         testing::Values(Damage{"NotADatabase", 0, std::string(kSecondPage, '?')},
                                         // The header of the table's page: quick_check fails.
                                         Damage{"FailsItsCheck", kSecondPage, "\x0d\xff\xff\xff\xff\xff\xff\xff"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(DamagedStore, IsSetAsideAndTheCopyFromTheLastGoodStartTakesOver) {
  SaveAndDamage();
  const std::string damaged = ReadFile(profile);
  const CapturedLog log;
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  // The 9 coins are lost with the damaged file. This read must come before the checks of the
  // files, since the profile is opened at first use and not by Open.
  EXPECT_EQ(Store::GetInt("coins"), 5);
  EXPECT_EQ(ReadFile(profile + ".damaged-1"), damaged);
  EXPECT_THAT(log.lines, Contains(HasSubstr("copy from the last good start")));

  // A second damaged file goes beside the first, which stays as it was.
  Store::Close();
  // This time the file restored from the copy is spoilt. The new one is set aside under the next
  // free number, and the copy is still good for a second rescue.
  WriteFile(profile, GetParam().bytes, GetParam().offset);
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  EXPECT_EQ(Store::GetInt("coins"), 5);
  EXPECT_EQ(ReadFile(profile + ".damaged-1"), damaged);
  EXPECT_TRUE(std::filesystem::exists(profile + ".damaged-2"));
}

TEST_P(DamagedStore, WithoutAGoodCopyStartsAfresh) {
  SaveAndDamage();
  // With the copy gone there is nothing to fall back on, so the store begins empty but still sets
  // the damaged file aside.
  std::filesystem::remove(profile + ".good");
  const CapturedLog log;
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  EXPECT_FALSE(Store::Has("coins"));
  EXPECT_TRUE(std::filesystem::exists(profile + ".damaged-1"));
  EXPECT_THAT(log.lines, Contains(HasSubstr("fresh settings")));
  Store::SetInt("coins", 1);
  // Starting afresh is no dead end: the new file saves and loads as usual.
  Reopen();
  EXPECT_EQ(Store::GetInt("coins"), 1);
}

TEST_F(StoreFile, AMissingFileBesideAGoodCopyIsThatCopyWithoutTheLogLeftBehind) {
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  Store::SetInt("coins", 5);
  Reopen();
  Store::SetInt("coins", 9);
  Store::Flush();
  // The log of changes of the file that went missing, as a start cut off while mending could leave it.
  const std::string log = ReadFile(profile + "-wal");
  ASSERT_FALSE(log.empty());
  Store::Close();
  std::filesystem::remove(profile);
  WriteFile(profile + "-wal", log);

  const CapturedLog captured;
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  // 5 is the copy's value. A 9 would mean that the old file's log had been applied to the copy.
  EXPECT_EQ(Store::GetInt("coins"), 5);
  EXPECT_THAT(captured.lines, Contains(HasSubstr("were missing")));
  Reopen();
  EXPECT_EQ(Store::GetInt("coins"), 5);
}

TEST_F(StoreFile, AFullDiskWarnsOnceAndTheGameGoesOnInMemory) {
  const CapturedLog log;
  std::vector<SaveProblem> told;
  Store::OnProblem([&](SaveProblem problem) { told.push_back(problem); });
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  Store::SetInt("coins", 5);
  Store::Flush();
  // Counts the warnings logged so far, so it can be asked again as the test goes on.
  const auto warnings = [&] {
    return std::count_if(log.lines.begin(), log.lines.end(),
                         [](const std::string& line) { return line.find("cannot be saved") != std::string::npos; });
  };
  {
    const FullDisk full;
    Store::SetInt("coins", 6);
    Store::Flush();
    // The second flush fails as well, yet the warning count and the list of problems stay at one.
    Store::SetText("name", std::string(kSecondPage, 'n'));
    Store::Flush();
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(told, std::vector<SaveProblem>{SaveProblem::WriteFailed});
    EXPECT_EQ(Store::GetInt("coins"), 6);
    EXPECT_EQ(Store::GetText("name").size(), kSecondPage);
    // Closed while the disk is still full, so the 6 coins and the name are never saved and the
    // next open finds the 5 flushed earlier.
    Store::Close();
  }
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  EXPECT_EQ(Store::GetInt("coins"), 5);
  EXPECT_FALSE(Store::Has("name"));

  // Once there is room again the next flush writes everything that waited.
  {
    const FullDisk full;
    Store::SetInt("coins", 7);
    Store::Flush();
  }
  EXPECT_EQ(warnings(), 2);
  Store::SetText("name", "Ada");
  // The flush writes the 7 coins that failed before along with the new name.
  Store::Flush();
  EXPECT_THAT(log.lines, Contains(HasSubstr("saved again")));
  EXPECT_EQ(Store::Problem(), SaveProblem::None);
  // Each time the disk fills anew the game is told again; it decides what the player hears.
  EXPECT_EQ(told, (std::vector<SaveProblem>{SaveProblem::WriteFailed, SaveProblem::WriteFailed}));
  // The callback holds a reference to the local list, so it is taken out before the list goes
  // away.
  Store::OnProblem(nullptr);
  Reopen();
  EXPECT_EQ(Store::GetInt("coins"), 7);
  EXPECT_EQ(Store::GetText("name"), "Ada");
}

TEST_F(StoreFile, ALockedFolderIsReadAndPlayedOnWithoutWritingAndSaysSoOnce) {
  ASSERT_EQ(Store::Open(folder), std::nullopt);
  Store::SetInt("coins", 5);
  Store::SetText("name", "Ada");
  Store::Close();
  // A picture of the folder before it is locked, compared at the end to show that not one file was
  // changed, added or removed.
  const std::map<std::string, std::string> before = FolderOnDisk(folder);
  std::vector<SaveProblem> told;
  Store::OnProblem([&](SaveProblem problem) { told.push_back(problem); });
  const CapturedLog log;
  {
    const LockedFolder locked(folder);
    ASSERT_EQ(Store::Open(folder), std::nullopt);
    EXPECT_EQ(Store::GetInt("coins"), 5);
    EXPECT_EQ(Store::GetText("name"), "Ada");
    EXPECT_EQ(Store::Problem(), SaveProblem::ReadOnly);
    // Play goes on in memory, and no flush tries the disk again.
    Store::SetInt("coins", 9);
    Store::Flush();
    Store::Delete("name");
    Store::Flush();
    EXPECT_EQ(Store::GetInt("coins"), 9);
    Store::Close();
  }
  Store::OnProblem(nullptr);
  EXPECT_EQ(told, std::vector<SaveProblem>{SaveProblem::ReadOnly});
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const std::string& line) { return line.find("not written") != std::string::npos; }),
            1);
  // A folder known to be read-only is not a failed write, so the full disk's warning must not
  // appear as well.
  EXPECT_THAT(log.lines, Each(Not(HasSubstr("cannot be saved"))));
  EXPECT_EQ(FolderOnDisk(folder), before);
  Reopen();
  // What was played while the folder was locked lived in memory only, so the old coins and name
  // are back.
  EXPECT_EQ(Store::GetInt("coins"), 5);
  EXPECT_EQ(Store::GetText("name"), "Ada");
}

struct Location {
  const char* name;
  const char* dataHome;  // under the test's folder, or as it is
  const char* expected;
};

class StoreLocation : public StoreFile, public testing::WithParamInterface<Location> {};

// The XDG rules accept only absolute paths, so "data" counts as if the variable were not set and
// the folder under HOME is used.
INSTANTIATE_TEST_SUITE_P(Cases, StoreLocation,
                         testing::Values(Location{"DataHome", "/data", "/data/brass-storm"},
                                         Location{"RelativeDataHomeIsIgnored", "data",
                                                  "/home/.local/share/brass-storm"},
                                         Location{"NoDataHome", nullptr, "/home/.local/share/brass-storm"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(StoreLocation, TheGameSavesInItsDataFolder) {
  // Both variables point into the test's folder, so the test never touches the saves of whoever
  // runs it.
  setenv("HOME", (folder + "/home").c_str(), 1);
  const char* dataHome = GetParam().dataHome;
  if (!dataHome)
    unsetenv("XDG_DATA_HOME");
  else
    setenv("XDG_DATA_HOME", dataHome[0] == '/' ? (folder + dataHome).c_str() : dataHome, 1);

  // An empty folder asks the store to find its place from the environment.
  ASSERT_EQ(Store::Open(""), std::nullopt);
  Store::SetInt("coins", 1);
  Store::Flush();
  EXPECT_EQ(Store::Folder(), folder + GetParam().expected);
  // The test makes none of these folders itself, so the store has to create the whole path. A
  // missing row makes at() throw, which fails the test.
  EXPECT_EQ(RowsOnDisk(Store::Folder() + "/profile.db").at("coins"), "integer 1");
}

}  // namespace
