// The profile against a game killed at any moment of saving: a child process plays the game's saves (the model's
// operations from the menus and the levels, the settings and room choices, the remote weapon table, restarts), and
// the test kills it at a random moment, then opens the profile as the game does and checks it against the last
// flush the child reported. BRASS_STORM_KILL_SEED=N replays the saves and kill delays of the failure that names N.

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/platform/store.h"
#include "game/core/game_constant.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/menus/room/theme_ui.h"
#include "game_fixture.h"

namespace {

constexpr int kKills = 200;
/// A loaded machine gives a child less of its window to save in: the kills go on past `kKills`, up to this many, until
/// enough of them came after a save.
constexpr int kMostKills = 4 * kKills;
constexpr unsigned kDefaultSeed = 20'240'611;
constexpr int kLongestRun = 60'000;  // microseconds from the start of a child to its kill
constexpr int kStarted = -3;         // the step of the child's first report: it is up and about to save
constexpr auto kLongestStart = std::chrono::seconds(20);
constexpr double kStartOfTime = 1.8e9;     // seconds since 1970 UTC at the first save
constexpr double kSecondsPerStep = 3'600;  // the clock moves on an hour between two saves
constexpr int kWeapons = 30;
constexpr int kSkins = 8;
constexpr int kPetSkins = 4;
constexpr int kChallengeLevels = 30;
constexpr int kMostCoinsOfALevel = 400;
constexpr size_t kPage = 4096;  // bytes: the first page of the file holds its header

/// Every key as "<kind> <value>", the kind "int" or "text".
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot() {
  Snapshot snapshot;
  for (const std::string& key : Store::Keys())
    snapshot[key] = (Store::HoldsInt(key) ? "int " : "text ") + Store::GetText(key);
  return snapshot;
}

/// The keys where the loaded profile differs from the save after the last report.
std::string Differences(const Snapshot& loaded, const Snapshot& reported, const Snapshot& next) {
  constexpr size_t kShown = 60;  // characters of each value
  const auto value = [](const Snapshot& snapshot, const std::string& key) {
    const auto found = snapshot.find(key);
    return found == snapshot.end() ? std::string("(none)") : found->second;
  };
  std::set<std::string> keys;
  for (const Snapshot* snapshot : {&loaded, &reported, &next})
    for (const auto& [key, unused] : *snapshot) keys.insert(key);
  std::string lines;
  for (const std::string& key : keys) {
    if (value(loaded, key) == value(next, key)) continue;
    lines += fmt::format("{}: loaded {}, reported {}, next save {}\n", key, value(loaded, key).substr(0, kShown),
                         value(reported, key).substr(0, kShown), value(next, key).substr(0, kShown));
  }
  return lines;
}

void Restore(const Snapshot& snapshot) {
  Store::DeleteAll();
  for (const auto& [key, value] : snapshot) {
    if (value.starts_with("int "))
      Store::SetInt(key, std::stol(value.substr(4)));
    else
      Store::SetText(key, value.substr(5));
  }
  Store::Flush();
}

std::string Table(std::string_view name) {
  const std::optional<std::string> table = Content::Read(name);
  return table ? *table : std::string();
}

/// The weapon table as the remote settings send it: thirty records, a few kilobytes, beyond a page of the file.
std::string WeaponTable(std::mt19937& dice) {
  std::uniform_int_distribution<int> damage(5, 400);
  std::uniform_int_distribution<int> ammo(6, 120);
  std::string table = R"({"weapons": [)";
  for (int id = 1; id <= kWeapons; ++id) {
    table += fmt::format(
        R"({}{{"name": "gun_{}", "id": {}, "damage": {}, "totalAmmo": {}, "fireSpeed": {}, "moveSpeed": 30, )"
        R"("range": 14, "rays": {}, "passThrough": 0, "explodeAoe": 0, "angle": 8, "effectSize": 1}})",
        id == 1 ? "" : ", ", id, id, damage(dice), ammo(dice), damage(dice) / 100.0, 1 + id % 5);
  }
  return table + "]}";
}

/// The saves of one step of the game, each ending in one flush as the game's own operations do. The same
/// (seed, run, step) and the same profile give the same save, so the test can tell what a step wrote.
void PlayStep(unsigned seed, int run, int step, const std::string& folder) {
  std::seed_seq sequence{seed, static_cast<unsigned>(run), static_cast<unsigned>(step)};
  std::mt19937 dice(sequence);
  const auto pick = [&dice](int first, int last) { return std::uniform_int_distribution<int>(first, last)(dice); };
  Clock::SetUtc(kStartOfTime + (run * 1000 + step) * kSecondsPerStep);
  const auto boot = [&folder] {
    Store::Close();
    if (Store::Open(folder)) return;
    MainModel::LoadConfig(Table("config/store"), Table("config/pets"));
  };
  if (step == 0) return boot();

  enum Save { Coins, MapLevel, Weapon, Skin, DailyReward, Stars, PetSkin, Sound, Room, WeaponTableArrives, Restart };
  switch (static_cast<Save>(pick(Coins, Restart))) {
    case Coins:
      return MainModel::UpdateTotalCoin(pick(1, kMostCoinsOfALevel));
    case MapLevel:
      return MainModel::SaveMapLevel(MainModel::GetMapLevel());
    case Weapon: {
      const int weapon = pick(1, kWeapons);
      if (std::ranges::find(MainModel::unlockWeapons, weapon) == MainModel::unlockWeapons.end())
        return MainModel::BuyWeapon(weapon);
      return MainModel::UpdateTotalCoin(-pick(1, kMostCoinsOfALevel));
    }
    case Skin: {
      const int skin = pick(1, kSkins);
      if (std::ranges::find(MainModel::unlockSkins, skin) == MainModel::unlockSkins.end())
        return MainModel::BuySkin(skin);
      return MainModel::UpdateHeart(1);
    }
    case DailyReward:
      return MainModel::ClaimDailyReward(pick(0, 6));
    case Stars:
      return MainModel::UpdateStarChallengeLevels(pick(0, kChallengeLevels), pick(0, 3));
    case PetSkin: {
      // An owned skin saves nothing, so a challenge reward is saved in its place.
      const int skin = pick(1, kPetSkins);
      if (std::ranges::find(MainModel::unlockPetSkins, skin) == MainModel::unlockPetSkins.end())
        return MainModel::UnlockPetSkin(skin);
      return MainModel::UpdateRewardChallengeLevels(pick(0, kChallengeLevels), pick(0, 3));
    }
    case Sound:
      Store::SetInt(GameConstant::PLAYER_PREF_MUSIC, pick(0, 1));
      Store::SetInt(GameConstant::PLAYER_PREF_SOUND, pick(0, 1));
      return Store::Flush();
    case Room: {
      const std::string slot = ThemeUI::Slots()[pick(0, static_cast<int>(ThemeUI::Slots().size()) - 1)];
      Store::SetText(ThemeUI::PREFIX_DATA + slot, fmt::format("{}{}", slot, pick(1, 3)));
      return Store::Flush();
    }
    case WeaponTableArrives:
      Store::SetText(RemoteConfig::KEY_WEAPON_STAT, WeaponTable(dice));
      return Store::Flush();
    case Restart:
      return boot();
  }
}

/// What the child tells the parent after each flush: the step and the profile it wrote, in a frame of
/// [step, length, bytes] where the bytes are [key length, key, value length, value] for each key.
void Append(std::string& frame, std::string_view text) {
  const auto length = static_cast<uint32_t>(text.size());
  frame.append(reinterpret_cast<const char*>(&length), sizeof length);
  frame.append(text);
}

void Report(int pipe, int step, const Snapshot& snapshot) {
  std::string body;
  for (const auto& [key, value] : snapshot) {
    Append(body, key);
    Append(body, value);
  }
  std::string frame(reinterpret_cast<const char*>(&step), sizeof step);
  Append(frame, body);
  for (size_t written = 0; written < frame.size();) {
    const ssize_t count = write(pipe, frame.data() + written, frame.size() - written);
    if (count <= 0) _exit(1);
    written += static_cast<size_t>(count);
  }
}

/// Reads frames as they come; a frame cut off by the kill never counts.
class Reports {
 public:
  explicit Reports(int pipe) : m_pipe(pipe) {}

  /// Takes in what has come, waiting until `deadline` or, without one, until the child's end.
  void ReadUntil(std::optional<std::chrono::steady_clock::time_point> deadline) {
    while (true) {
      int timeout = -1;
      if (deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        timeout = static_cast<int>(left.count());
      }
      pollfd waiting{m_pipe, POLLIN, 0};
      if (poll(&waiting, 1, timeout) <= 0) return;
      char buffer[16384];
      const ssize_t count = read(m_pipe, buffer, sizeof buffer);
      if (count <= 0) return;
      m_bytes.append(buffer, static_cast<size_t>(count));
      while (TakeFrame()) {
      }
    }
  }

  /// Takes in what has come until the child says it has started, at most until `deadline`.
  void ReadUntilStarted(std::chrono::steady_clock::time_point deadline) {
    constexpr auto kPoll = std::chrono::milliseconds(1);
    while (!started && std::chrono::steady_clock::now() < deadline) {
      ReadUntil(std::min(deadline, std::chrono::steady_clock::now() + kPoll));
    }
  }

  bool started = false;
  /// The last whole report: the step, or -1 for none, and its profile.
  int step = -1;
  Snapshot snapshot;
  int flushes = 0;

 private:
  bool TakeFrame() {
    size_t at = 0;
    const auto number = [&](uint32_t& value) {
      if (m_bytes.size() < at + sizeof value) return false;
      std::memcpy(&value, m_bytes.data() + at, sizeof value);
      at += sizeof value;
      return true;
    };
    uint32_t reported = 0;
    uint32_t length = 0;
    if (!number(reported) || !number(length) || m_bytes.size() < at + length) return false;
    const size_t end = at + length;
    if (static_cast<int>(reported) == kStarted) {
      started = true;
      m_bytes.erase(0, end);
      return true;
    }
    Snapshot taken;
    while (at < end) {
      uint32_t size = 0;
      number(size);
      std::string key = m_bytes.substr(at, size);
      at += size;
      number(size);
      taken[std::move(key)] = m_bytes.substr(at, size);
      at += size;
    }
    m_bytes.erase(0, end);
    step = static_cast<int>(reported);
    snapshot = std::move(taken);
    ++flushes;
    return true;
  }

  int m_pipe;
  std::string m_bytes;
};

/// Plays steps until killed, reporting each one once its flush is done. Any warning (a failed write, a damaged
/// file) ends it with a report of no profile at all, which no load can match.
[[noreturn]] void PlayUntilKilled(unsigned seed, int run, const std::string& folder, int pipe) {
  Log::Redirect([pipe](Log::Level level, const std::string& line) {
    if (level == Log::Level::Info) return;
    Report(pipe, -2, {{"trouble", line}});
    _exit(1);
  });
  Report(pipe, kStarted, {});
  for (int step = 0;; ++step) {
    PlayStep(seed, run, step, folder);
    Report(pipe, step, TakeSnapshot());
  }
}

unsigned Seed() {
  const char* given = std::getenv("BRASS_STORM_KILL_SEED");
  return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : kDefaultSeed;
}

class KilledWhileSaving : public GameTest {
 protected:
  KilledWhileSaving() {
    EXPECT_EQ(MountPackedContent(), "");
    Store::Close();
    m_scratch = Folder() / "scratch";
    m_profile = Folder() / "profile";
  }

  /// Opens the profile as the game does at its start and gives what it found. The game's first save then
  /// completes a profile cut off before its first flush; `saved` gets the profile as it is after that. Any warning or
  /// error on the way fails, unless `warnings` is there to take them.
  Snapshot Load(Snapshot& saved, std::vector<std::string>* warnings = nullptr) {
    std::vector<std::string> trouble;
    Log::Sink previous = Log::Redirect([&trouble](Log::Level level, const std::string& line) {
      if (level != Log::Level::Info) trouble.push_back(line);
    });
    EXPECT_EQ(Store::Open(m_profile), std::nullopt);
    Snapshot loaded = TakeSnapshot();
    MainModel::LoadConfig(Table("config/store"), Table("config/pets"));
    saved = TakeSnapshot();
    Store::Close();
    Log::Redirect(std::move(previous));
    if (warnings)
      *warnings = std::move(trouble);
    else
      EXPECT_THAT(trouble, testing::IsEmpty()) << "the profile opened with trouble";
    return loaded;
  }

  /// What `step` writes over `before`, played in a folder of its own.
  Snapshot Replay(const Snapshot& before, unsigned seed, int run, int step) {
    std::filesystem::remove_all(m_scratch);
    EXPECT_EQ(Store::Open(m_scratch), std::nullopt);
    Restore(before);
    MainModel::LoadUserInfo();
    PlayStep(seed, run, step, m_scratch);
    Snapshot after = TakeSnapshot();
    Store::Close();
    return after;
  }

  std::filesystem::path m_scratch;
  std::filesystem::path m_profile;
};

TEST_F(KilledWhileSaving, TheProfileLoadsWholeWithEveryFlushedSave) {
  const unsigned seed = Seed();
  std::mt19937 timing(seed);
  std::uniform_int_distribution<int> microseconds(0, kLongestRun);
  Snapshot saved;  // the profile as the last load found it
  int flushes = 0;
  int cutBeforeAnyFlush = 0;
  int cutAfterAnUnreportedFlush = 0;
  int run = 0;
  for (; run < kKills || (flushes <= kKills / 2 && run < kMostKills); ++run) {
    SCOPED_TRACE(fmt::format("BRASS_STORM_KILL_SEED={}, kill {}", seed, run));
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      PlayUntilKilled(seed, run, m_profile, report[1]);
    }
    close(report[1]);
    Reports reports(report[0]);
    // The kill's moment counts from the child's word that it is up, so that a busy machine, slow to start a
    // process, still leaves it its time to save.
    reports.ReadUntilStarted(std::chrono::steady_clock::now() + kLongestStart);
    reports.ReadUntil(std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds(timing)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    reports.ReadUntil(std::nullopt);
    close(report[0]);
    ASSERT_NE(reports.step, -2) << reports.snapshot["trouble"];
    flushes += reports.flushes;
    if (reports.step < 0) {
      reports.snapshot = saved;
      ++cutBeforeAnyFlush;
    }

    const Snapshot loaded = Load(saved);
    if (loaded != reports.snapshot) {
      // The kill came after the next flush and before its report.
      ++cutAfterAnUnreportedFlush;
      const Snapshot next = Replay(reports.snapshot, seed, run, reports.step + 1);
      ASSERT_TRUE(loaded == next) << fmt::format("after the report of step {}:\n", reports.step)
                                  << Differences(loaded, reports.snapshot, next);
    }
  }
  fmt::print(
      "{} kills, {} loads, {} flushes checked; {} kills before a run's first flush, {} after a flush and "
      "before its report\n",
      run, run, flushes, cutBeforeAnyFlush, cutAfterAnUnreportedFlush);
  EXPECT_GT(flushes, kKills / 2) << "too few saves came before the kills to test them";
}

/// Boots the game on the profile, which mends a damaged one, and says so when done.
[[noreturn]] void BootAndReport(const std::string& folder, int pipe) {
  Log::Redirect([](Log::Level, const std::string&) {});
  if (Store::Open(folder)) _exit(1);
  MainModel::LoadConfig(Table("config/store"), Table("config/pets"));
  const char done = 'y';
  _exit(write(pipe, &done, 1) == 1 ? 0 : 1);
}

TEST_F(KilledWhileSaving, AKillWhileADamagedProfileIsMendedKeepsTheGoodCopy) {
  constexpr int kMendings = 60;
  constexpr int kGoodCoins = 500;
  constexpr int kLaterCoins = 400;
  const unsigned seed = Seed();
  std::mt19937 timing(seed);
  const std::string profile = m_profile / "profile.db";

  // A profile whose last good start kept a copy with the good coins, saved on since, then damaged.
  const auto damaged = [&] {
    std::filesystem::remove_all(m_profile);
    ASSERT_EQ(Store::Open(m_profile), std::nullopt);
    MainModel::LoadConfig(Table("config/store"), Table("config/pets"));
    MainModel::UpdateTotalCoin(kGoodCoins - MainModel::totalCoin);
    Store::Close();
    ASSERT_EQ(Store::Open(m_profile), std::nullopt);
    MainModel::UpdateTotalCoin(kLaterCoins);
    Store::Close();
    std::ofstream(profile, std::ios::binary | std::ios::in | std::ios::out) << std::string(kPage, '?');
  };
  // Runs a boot to the end or kills it after `microseconds`; says whether it ended first.
  const auto boot = [&](std::optional<int> microseconds) {
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(report[0]);
      BootAndReport(m_profile, report[1]);
    }
    close(report[1]);
    if (microseconds) {
      usleep(static_cast<useconds_t>(*microseconds));
      kill(child, SIGKILL);
    }
    waitpid(child, nullptr, 0);
    char done = 0;
    const bool ended = read(report[0], &done, 1) == 1;
    close(report[0]);
    return ended;
  };

  // The kills spread over the time a whole mending takes.
  damaged();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(boot(std::nullopt));
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::uniform_int_distribution<int> microseconds(0, static_cast<int>(whole.count()));

  int cut = 0;
  for (int mending = 0; mending < kMendings; ++mending) {
    SCOPED_TRACE(fmt::format("BRASS_STORM_KILL_SEED={}, mending {}", seed, mending));
    damaged();
    if (!boot(microseconds(timing))) ++cut;
    Snapshot saved;
    std::vector<std::string> warnings;
    Load(saved, &warnings);
    // A kill before the damage was seen leaves it for this start to mend.
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("copy from the last good start")));
    EXPECT_EQ(saved[std::string(GameConstant::PLAYER_PREF_USER_COIN)], fmt::format("int {}", kGoodCoins))
        << (warnings.empty() ? "" : warnings.front());
  }
  fmt::print("{} mendings of a damaged profile, {} cut off by the kill\n", kMendings, cut);
}

}  // namespace
