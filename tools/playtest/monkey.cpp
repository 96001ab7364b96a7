#include "monkey.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "driver.h"
#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "game/core/game_constant.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"
#include "game/player/touch_pad_button.h"
#include "script.h"

namespace {

using Verb = Command::Verb;
constexpr double kSecondsPerMinute = 60;
/// The wall clock starts here (2027-01-01), so that a seed plays the same run on any day.
constexpr double kFixedUtc = 1798761600;
/// Game seconds with no widget in a finger's reach before the screen counts as a dead end: longer than any load,
/// video card or cut scene that offers nothing to tap.
constexpr double kNothingToTap = 30;
/// Game seconds of trying to leave a screen without its widgets changing before it counts as one with no way out.
constexpr double kNoWayOut = 120;
/// How long a player stays before leaving, in game seconds: in a level, and on any other screen.
constexpr double kLevelStayLeast = 20;
constexpr double kLevelStayMost = 75;
constexpr double kScreenStayLeast = 3;
constexpr double kScreenStayMost = 25;
/// How long a player browses the menus before going to play, in game seconds.
constexpr double kMenuStayLeast = 20;
constexpr double kMenuStayMost = 90;
/// The pause between two of a player's actions, in game seconds.
constexpr double kThinkLeast = 0.1;
constexpr double kThinkMost = 0.7;
/// How much likelier a way out is than any other widget once the player wants to leave; while playing a level, how
/// much less likely the pause is than the pad.
constexpr double kExitPull = 30;
constexpr double kPausePush = 0.05;
/// Of a player's actions in a level: the share that drag a finger across the pad, and that tap a widget (the drags
/// included); the rest press keys.
constexpr double kPadDragShare = 0.05;
constexpr double kLevelTapShare = 0.2;
/// On a screen with a list: the share of actions that swipe along it, and how far, in pixels.
constexpr double kSwipeShare = 0.08;
constexpr float kSwipePixels = 180;
/// How long a finger stays on the pad, and how soon a hidden interface is brought back, in game seconds.
constexpr double kKeyHoldLeast = 0.05;
constexpr double kKeyHoldMost = 2;
constexpr double kHiddenMost = 3;
/// Memory: scene changes before the resident size settles (the caches and the allocator's pools fill), the fewest
/// samples of the home screen after them to judge by, and the most it may grow over 100 scene changes, in megabytes.
/// Under the sanitizers the allocator holds up to 256 MB of freed memory back, so the home screen's samples wobble by
/// some 30 MB and a 30-minute run's slope by up to 50 MB either way; a leak of a megabyte a scene change (a level's
/// objects or a texture page a visit) still shows well above the limit.
constexpr int kWarmUpChanges = 10;
constexpr int kLeastSamples = 10;
constexpr double kMostGrowthPer100 = 80;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr int kChangesPerVerdict = 100;
/// The late profile: the next level is one of the second half of the first pass or later, coins and keys to spend,
/// and every arena open.
constexpr int kLateFirstLevel = 8;
constexpr int kLateLevels = 22;
constexpr long kLateCoins = 60000;
constexpr long kLateKeys = 6;
constexpr long kLateSpins = 5;
constexpr const char* kLateArenas = "0,8,10,12,15,20";
constexpr const char* kLateWeapons = "1,2,3,4,5,6,7,8,9,10,11,16";
constexpr long kLateWeapon = 16;
constexpr std::string_view kGameScene = "Game";
constexpr std::string_view kHomeScene = "Home";
constexpr const char* kHideKey = "F2";
constexpr Vec2 kScreen = {1280, 720};

struct KeyChoice {
  const char* key;
  double weight;
  double holdLeast;  // game seconds
  double holdMost;
};
/// The level's keys, as often and as long as a player presses them: on the whole forward, firing and jumping.
constexpr KeyChoice kKeys[] = {{"Right", 8, 0.3, 3},      {"Left", 2, 0.1, 1.5}, {"Space", 4, 0.05, 0.6},
                               {"Up", 1, 0.05, 0.6},      {"S", 4, 0.3, 3},      {"A", 0.5, 0.05, 0.2},
                               {"J", 1, 0.1, 1.5},        {"1", 0.4, 0.05, 0.2}, {"2", 0.4, 0.05, 0.2},
                               {kHideKey, 0.1, 0.05, 0.1}};
/// Widget names that lead off a screen; while playing a level, the pause is the way out.
constexpr std::string_view kExitWords[] = {"close", "back",      "home",  "nothank",
                                           "got",   "button-ok", "pause", "button-play"};

struct Widget {
  std::string path;
  Vec2 point;
  bool exit = false;
  bool pad = false;
};

bool IsExit(std::string_view path) {
  std::string name(path.substr(path.rfind('/') + 1));
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(kExitWords, [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / static_cast<long>(kKilobytesPerMegabyte));
}

bool OnScreen(Vec2 point) {
  const Vec2 size = Screen::Size();
  return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

Command Make(Verb verb, std::string name = {}) {
  Command command;
  command.verb = verb;
  command.name = std::move(name);
  return command;
}

/// At a window point: the finger goes where the player saw the widget.
Command Pointing(Verb verb, Vec2 point) {
  Command command = Make(verb);
  command.point = point;
  return command;
}

Command Waiting(double seconds) {
  Command command = Make(Verb::Wait);
  command.seconds = seconds;
  return command;
}

Command Setting(std::string_view key, Data value) {
  Command command = Make(Verb::Set, std::string(key));
  command.value = std::move(value);
  return command;
}

/// A script line for the trail; `note` names the widget pointed at.
std::string Line(const Command& command, const std::string& note) {
  switch (command.verb) {
    case Verb::Set:
      return fmt::format("set {} {}", command.name, command.value.ToJson());
    case Verb::Boot:
      return "boot";
    case Verb::Down:
      return "down " + command.name;
    case Verb::Up:
      return "up " + command.name;
    case Verb::Wait:
      return fmt::format("wait {:.3f}", command.seconds);
    case Verb::Tap:
    case Verb::Press:
    case Verb::Slide: {
      const char* word = command.verb == Verb::Tap ? "tap" : (command.verb == Verb::Press ? "press" : "slide");
      return fmt::format("{} {:.0f} {:.0f}  # {}", word, command.point.x, command.point.y, note);
    }
    case Verb::Lift:
      return "lift";
    default:
      return "?";
  }
}

/// The player: chooses each command when the one before it has run, from what the screen offers.
class RandomPlayer {
 public:
  RandomPlayer(const MonkeyOptions& options, MonkeyReport& report) : m_options(options), m_report(report) {
    m_dice.seed(options.seed);
  }

  std::optional<Command> Next() {
    if (!m_started) Start();
    if (m_queue.empty() && !m_done && Now() < m_options.minutes * kSecondsPerMinute) Decide();
    if (m_queue.empty()) return std::nullopt;
    auto [command, note] = std::move(m_queue.front());
    m_queue.pop_front();
    command.line = static_cast<int>(m_report.trail.size()) + 1;
    m_report.trail.push_back(fmt::format("{:.2f} {}", Now(), Line(command, note)));
    return command;
  }

  double Now() const { return m_started ? Clock::RealNow() - m_startedAt : 0; }

 private:
  void Start() {
    m_started = true;
    m_startedAt = Clock::RealNow();
    Clock::SetUtc(kFixedUtc);
    if (m_options.late) {
      const long next = kLateFirstLevel + static_cast<long>(m_options.seed % kLateLevels);
      Queue(Setting(GameConstant::PLAYER_PREF_MAP_LEVEL, next - 1));
      Queue(Setting(GameConstant::PLAYER_PREF_USER_COIN, kLateCoins));
      Queue(Setting(GameConstant::PLAYER_PREF_KEY_QUANTITY, kLateKeys));
      Queue(Setting(GameConstant::PLAYER_PREF_SPIN_QUANTITY, kLateSpins));
      Queue(Setting(GameConstant::PLAYER_PREF_UNLOCK_WEAPONS, kLateWeapons));
      Queue(Setting(GameConstant::PLAYER_PREF_CURRENT_WEAPON, kLateWeapon));
      Queue(Setting(GameConstant::PLAYER_PREF_UNLOCK_CHALLENGE_LEVELS, kLateArenas));
      Queue(Setting(GameConstant::PLAYER_PREF_IS_TUTORIAL_CHALLENGE_MODE, 1L));
    }
    Queue(Make(Verb::Boot));
  }

  double Uniform(double least, double most) { return std::uniform_real_distribution<double>(least, most)(m_dice); }

  /// An index by weight; the weights are not all zero.
  std::size_t Pick(const std::vector<double>& weights) {
    double total = 0;
    for (double weight : weights) total += weight;
    double roll = Uniform(0, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
      if (roll < weights[i]) return i;
      roll -= weights[i];
    }
    return weights.size() - 1;
  }

  /// What a finger can press now, through the interface's own hit test, and the lists it can swipe.
  void Look(std::vector<Widget>& presses, std::vector<Widget>& lists) const {
    std::set<std::string> seen;
    for (PointerHandler* handler : Scene::FindAll<PointerHandler>()) {
      const auto* component = dynamic_cast<const Component*>(handler);
      if (!component || (!handler->TakesPress() && !handler->TakesDrag())) continue;
      if (const auto* button = dynamic_cast<const Button*>(handler); button && !button->IsInteractable()) continue;
      std::string path = component->object().Path();
      if (!seen.insert(path).second) continue;
      const std::optional<Vec2> point = Ui::TapPoint(path);
      if (!point || !OnScreen(*point)) continue;
      Widget widget{path, *point, IsExit(path), dynamic_cast<const TouchPadButton*>(handler) != nullptr};
      (handler->TakesPress() ? presses : lists).push_back(std::move(widget));
    }
  }

  /// The screen's name for the visits: the level by mode and name, the popup or panel on top.
  std::string ScreenName(const std::vector<Widget>& widgets, bool playing) const {
    std::string name = Scene::Name();
    if (name == kGameScene) {
      name += fmt::format(" {}", EnumName(MainModel::modePlaying));
      if (MainModel::IsChallenge()) {
        name += fmt::format(" arena-{}", MainModel::challengeLevel);
      } else if (LevelConfig::instance) {
        const LevelConfig& levels = *LevelConfig::instance;
        name += " " + levels.GetLevelName(levels.GetRealLevelIndex(MainModel::mapLevel));
      }
    }
    if (playing || widgets.empty()) return name;
    // The panel or popup that holds the way out, else the first widget: the second name of its path.
    const auto exit = std::ranges::find_if(widgets, [](const Widget& widget) { return widget.exit; });
    const std::string& path = (exit != widgets.end() ? *exit : widgets.front()).path;
    std::size_t begin = path.find('/');
    if (begin == std::string::npos) return name;
    std::size_t end = path.find('/', begin + 1);
    std::string part = path.substr(begin + 1, end == std::string::npos ? std::string::npos : end - begin - 1);
    if (part == "popups" && end != std::string::npos) {
      const std::size_t after = path.find('/', end + 1);
      part = path.substr(end + 1, after == std::string::npos ? std::string::npos : after - end - 1);
    }
    return name + " " + part;
  }

  void Decide() {
    std::vector<Widget> presses;
    std::vector<Widget> lists;
    Look(presses, lists);
    const double now = Now();
    const bool inGame = Scene::Name() == kGameScene;
    const bool playing = inGame && std::ranges::any_of(presses, [](const Widget& widget) { return widget.pad; });

    std::string signature;
    for (const Widget& widget : presses) signature += widget.path + "\n";
    if (Scene::Name() != m_scene) {
      m_scene = Scene::Name();
      m_sceneLeaveAt = now + Uniform(kMenuStayLeast, kMenuStayMost);
    }
    if (signature != m_signature) {
      m_signature = signature;
      m_signatureSince = now;
      if (!playing || !m_levelStay) {
        m_leaveAt =
            now + (playing ? Uniform(kLevelStayLeast, kLevelStayMost) : Uniform(kScreenStayLeast, kScreenStayMost));
      }
      m_levelStay = playing;
      ++m_report.visits[ScreenName(presses, playing)];
    }

    if (!playing) ReleaseKeys(now, true);
    if (presses.empty()) {
      // A player who hid the interface with its key and now sees nothing to tap presses the key again.
      if (inGame && m_hiddenAt && now - *m_hiddenAt > kHiddenMost) {
        Press(kHideKey);
        Queue(Make(Verb::Up, kHideKey));
        m_hiddenAt = now;
        return;
      }
      if (!m_nothingSince) m_nothingSince = now;
      if (now - *m_nothingSince > kNothingToTap) {
        DeadEnd(fmt::format("nothing within reach for {:.0f} s", kNothingToTap), ScreenName(presses, playing));
        return;
      }
      Queue(Waiting(Uniform(kThinkLeast, kThinkMost)));
      return;
    }
    m_nothingSince.reset();

    // Browsing the menus for long enough, the player heads for the next level through the ways out.
    const bool leaving = now >= m_leaveAt || (!inGame && now >= m_sceneLeaveAt);
    // A level is left by the pause where it offers one, else by winning or losing it: playing on is the way.
    if (leaving && !playing && now - std::max(m_leaveAt, m_signatureSince) > kNoWayOut) {
      DeadEnd(fmt::format("no way out after trying to leave for {:.0f} s", kNoWayOut), ScreenName(presses, playing));
      return;
    }
    if (playing) {
      ReleaseKeys(now, false);
      PlayLevel(presses, leaving);
    } else {
      Browse(presses, lists, leaving);
    }
    Queue(Waiting(Uniform(kThinkLeast, kThinkMost)));
  }

  void PlayLevel(const std::vector<Widget>& presses, bool leaving) {
    const double roll = Uniform(0, 1);
    if (leaving || roll < kLevelTapShare) {
      if (!leaving && roll < kPadDragShare) {
        std::vector<const Widget*> pad;
        for (const Widget& widget : presses) {
          if (widget.pad) pad.push_back(&widget);
        }
        const Widget& from = *pad[Pick(std::vector<double>(pad.size(), 1))];
        const Widget& to = *pad[Pick(std::vector<double>(pad.size(), 1))];
        Queue(Pointing(Verb::Press, from.point), from.path);
        Queue(Waiting(Uniform(kKeyHoldLeast, kKeyHoldMost)));
        Queue(Pointing(Verb::Slide, to.point), to.path);
        Queue(Waiting(Uniform(kKeyHoldLeast, kKeyHoldMost)));
        Queue(Make(Verb::Lift));
        return;
      }
      Tap(presses, leaving, kPausePush);
      return;
    }
    std::vector<double> weights;
    for (const KeyChoice& choice : kKeys) weights.push_back(m_held.contains(choice.key) ? 0 : choice.weight);
    const KeyChoice& choice = kKeys[Pick(weights)];
    Press(choice.key);
    if (choice.key == std::string_view(kHideKey)) {
      Queue(Make(Verb::Up, kHideKey));
      m_hiddenAt = Now();
      return;
    }
    m_held[choice.key] = Now() + Uniform(choice.holdLeast, choice.holdMost);
  }

  void Browse(const std::vector<Widget>& presses, const std::vector<Widget>& lists, bool leaving) {
    if (!lists.empty() && Uniform(0, 1) < kSwipeShare) {
      const Widget& list = lists[Pick(std::vector<double>(lists.size(), 1))];
      const float sign = Uniform(0, 1) < 0.5 ? -1.0f : 1.0f;
      // Along the list's longer side is unknown here: a diagonal moves a list of either kind.
      const Vec2 end = list.point + Vec2{sign * kSwipePixels, sign * kSwipePixels};
      Queue(Pointing(Verb::Press, list.point), list.path);
      Queue(Pointing(Verb::Slide, (list.point + end) * 0.5f), list.path);
      if (OnScreen(end)) Queue(Pointing(Verb::Slide, end), list.path);
      Queue(Make(Verb::Lift));
      return;
    }
    Tap(presses, leaving, 1);
  }

  /// The least tapped first; a way out far likelier once the player wants to leave, and `exitWeight` times as likely
  /// before.
  void Tap(const std::vector<Widget>& presses, bool leaving, double exitWeight) {
    std::vector<double> weights;
    for (const Widget& widget : presses) {
      double weight = 1.0 / (1 + m_taps[widget.path]);
      if (widget.exit) weight *= leaving ? kExitPull : exitWeight;
      weights.push_back(weight);
    }
    const Widget& widget = presses[Pick(weights)];
    ++m_taps[widget.path];
    Queue(Pointing(Verb::Tap, widget.point), widget.path);
  }

  void Queue(Command command, std::string note = {}) { m_queue.emplace_back(std::move(command), std::move(note)); }

  void Press(const char* key) { Queue(Make(Verb::Down, key)); }

  /// Lets go of the keys held long enough, or of all of them.
  void ReleaseKeys(double now, bool all) {
    for (auto held = m_held.begin(); held != m_held.end();) {
      if (all || held->second <= now) {
        Queue(Make(Verb::Up, held->first));
        held = m_held.erase(held);
      } else {
        ++held;
      }
    }
  }

  void DeadEnd(const std::string& why, const std::string& screen) {
    // Why each active button is out of reach, to see what holds the screen.
    std::string buttons;
    for (const Button* button : Scene::FindAll<Button>()) {
      std::string problem = "reachable";
      if (!Ui::TapPoint(button->object().Path(), &problem))
        problem += button->IsInteractable() ? "" : " (switched off)";
      buttons += "\n    " + problem;
    }
    m_report.findings.push_back(fmt::format("dead end at {:.1f} s on {}: {}; time scale {}{}", Now(), screen, why,
                                            Clock::TimeScale(), buttons));
    m_done = true;
  }

  MonkeyOptions m_options;
  MonkeyReport& m_report;
  std::mt19937_64 m_dice;
  std::deque<std::pair<Command, std::string>> m_queue;  // with the widget's path, for the trail
  bool m_started = false;
  bool m_done = false;
  double m_startedAt = 0;
  std::map<std::string, int> m_taps;
  std::map<std::string, double> m_held;  // key -> when it is let go
  std::optional<double> m_hiddenAt;      // when the key that hides the interface was last pressed
  std::string m_signature;
  double m_signatureSince = 0;
  std::string m_scene;
  double m_leaveAt = 0;
  double m_sceneLeaveAt = 0;
  bool m_levelStay = false;
  std::optional<double> m_nothingSince;
};

}  // namespace

std::optional<double> GrowthPer100(const std::vector<MemorySample>& samples) {
  // The same screen each time, so that what a level holds while it is loaded does not count as growth.
  std::vector<const MemorySample*> settled;
  for (const MemorySample& sample : samples) {
    if (sample.change > kWarmUpChanges && sample.scene == kHomeScene) settled.push_back(&sample);
  }
  if (static_cast<int>(settled.size()) < kLeastSamples) return std::nullopt;
  double meanX = 0;
  double meanY = 0;
  for (const MemorySample* sample : settled) {
    meanX += sample->change;
    meanY += static_cast<double>(sample->kilobytes);
  }
  meanX /= static_cast<double>(settled.size());
  meanY /= static_cast<double>(settled.size());
  double covariance = 0;
  double variance = 0;
  for (const MemorySample* sample : settled) {
    covariance += (sample->change - meanX) * (static_cast<double>(sample->kilobytes) - meanY);
    variance += (sample->change - meanX) * (sample->change - meanX);
  }
  if (variance <= 0) return std::nullopt;
  return covariance / variance * kChangesPerVerdict / kKilobytesPerMegabyte;
}

MonkeyReport PlayMonkey(const MonkeyOptions& options) {
  MonkeyReport report;
  RandomPlayer player(options, report);
  struct Watch : Tracked {};
  Watch watch;
  Scene::changedEvent.Subscribe(&watch, [&report, &player] {
    ++report.sceneChanges;
    report.trail.push_back(fmt::format("{:.2f} # the scene {}", player.Now(), Scene::Name()));
    report.memory.push_back({report.sceneChanges, Scene::Name(), ResidentKilobytes()});
  });
  std::ostringstream ignored;
  std::ostringstream log;
  const std::string source = fmt::format("monkey {}{}", options.seed, options.late ? " late" : "");
  const int status =
      Playtest::Run([&player] { return player.Next(); }, source, kScreen, {.seed = options.seed}, ignored, log);
  report.minutes = player.Now() / kSecondsPerMinute;
  std::istringstream lines(log.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("error: ") || line.starts_with("playtest: ")) report.findings.push_back(line);
  }
  if (status != 0 && report.findings.empty()) report.findings.push_back("the run failed without a word");
  report.growthPer100 = GrowthPer100(report.memory);
  if (report.growthPer100 && *report.growthPer100 > kMostGrowthPer100) {
    report.findings.push_back(fmt::format("memory grew {:.1f} MB over 100 scene changes (at most {:.0f})",
                                          *report.growthPer100, kMostGrowthPer100));
  }
  return report;
}

int Monkey(const MonkeyOptions& options, std::ostream& out) {
  const MonkeyReport report = PlayMonkey(options);
  out << fmt::format("monkey seed {} {}: {:.1f} game minutes, {} actions, {} scene changes", options.seed,
                     options.late ? "late" : "fresh", report.minutes, report.trail.size(), report.sceneChanges)
      << "\n";
  for (const auto& [screen, count] : report.visits) out << fmt::format("  {:4}  {}", count, screen) << "\n";
  if (!report.memory.empty()) {
    long peak = 0;
    for (const MemorySample& sample : report.memory) peak = std::max(peak, sample.kilobytes);
    out << fmt::format("memory: first {:.0f} MB, last {:.0f} MB, peak {:.0f} MB",
                       report.memory.front().kilobytes / kKilobytesPerMegabyte,
                       report.memory.back().kilobytes / kKilobytesPerMegabyte, peak / kKilobytesPerMegabyte);
    if (report.growthPer100) {
      out << fmt::format(", growth {:.1f} MB per 100 scene changes (at most {:.0f})", *report.growthPer100,
                         kMostGrowthPer100);
    } else {
      out << fmt::format(", too few visits home past the first {} scene changes to judge its growth", kWarmUpChanges);
    }
    out << "\n";
  }
  for (const std::string& finding : report.findings) out << "finding: " << finding << "\n";
  if (options.trail) {
    out << "actions:\n";
    for (const std::string& action : report.trail) out << "  " << action << "\n";
  } else if (!report.findings.empty()) {
    // The last actions, to see how it got there; the seed replays the whole run.
    constexpr std::size_t kTrailShown = 40;
    out << "the last actions:\n";
    const std::size_t from = report.trail.size() > kTrailShown ? report.trail.size() - kTrailShown : 0;
    for (std::size_t i = from; i < report.trail.size(); ++i) out << "  " << report.trail[i] << "\n";
  }
  out << (report.findings.empty() ? "nothing found" : fmt::format("{} found", report.findings.size())) << std::endl;
  return report.findings.empty() ? 0 : 1;
}
