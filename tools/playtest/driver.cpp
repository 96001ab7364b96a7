#include "driver.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "bot.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/platform/app_first_scene.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/platform/window_offscreen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui.h"
#include "fresh_start.h"
#include "game/core/enums.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/flow/encrypted_bundle_provider.h"
#include "game/flow/game_asset_manager.h"
#include "runner.h"
#include "services/desktop_remote_settings.h"
#include "snapshot.h"

namespace {

using Verb = Command::Verb;

constexpr const char* kFirstScene = "scene-fixture";
constexpr const char* kBootTemplate = "scene-Loading";
constexpr std::string_view kLevelPrefix = "level-";
constexpr const char* kChallengeTable = "config/challenge";
constexpr std::string_view kFileScheme = "file://";
/// Game seconds after which a boot that has not handed over counts as stuck.
constexpr double kLongestBoot = 30;
/// Game seconds from the start to a level's controls, boot included.
constexpr double kLongestLevelStart = 60;

/// The run's `PlaytestOptions::demo`.
bool g_demo = false;

/// A folder for the store that lives as long as the run, unless the script names one.
class Profile {
 public:
  explicit Profile(const std::string& chosen) {
    if (!chosen.empty()) {
      m_folder = chosen;
      std::filesystem::create_directories(m_folder);
      return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "brass-storm-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw CommandError("cannot make a profile folder in " + pattern);
    m_folder = pattern;
    m_temporary = true;
  }
  ~Profile() {
    std::error_code ignored;
    if (m_temporary) std::filesystem::remove_all(m_folder, ignored);
  }
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  const std::string& Folder() const { return m_folder; }

 private:
  std::string m_folder;
  bool m_temporary = false;
};

/// The commands' effects on the engine, in the order of the script.
class Session {
 public:
  Session(std::ostream& out, std::function<void(double)> afterFrame)
      : m_out(out), m_runner([this] { Override(); }, std::move(afterFrame)), m_bot(m_runner) {}

  void Execute(const Command& command) {
    switch (command.verb) {
      case Verb::Set:
        BeforeTheStart("set");
        if (command.value.IsText()) {
          Store::SetText(command.name, command.value.Text());
        } else {
          Store::SetInt(command.name, long(command.value.Number()));
        }
        break;
      case Verb::Remote:
        BeforeTheStart("remote");
        Remote(command.name);
        break;
      case Verb::Boot:
        Boot();
        break;
      case Verb::Home:
        BootHome();
        break;
      case Verb::Level:
        BootLevel(command);
        break;
      case Verb::Play:
        m_bot.PlayOn();
        break;
      case Verb::Next:
        BeforeTheStart("next");
        NextLevel(command.name);
        break;
      case Verb::Challenge:
        BootChallenge(command.level);
        break;
      case Verb::Popup:
        MainController::OpenPopup(*EnumFromName<PopupType>(command.name));
        m_runner.Frames(1);
        break;
      case Verb::Show:
        // A screen that nothing in the game opens, shown as if something had.
        if (Object* shown = Ui::Find(command.name)) {
          shown->SetActive(true);
        } else {
          throw CommandError("no object \"" + command.name + "\"");
        }
        m_runner.Frames(1);
        break;
      case Verb::Down:
      case Verb::Up:
      case Verb::Hold:
      case Verb::Tap:
      case Verb::Press:
      case Verb::Slide:
      case Verb::Lift:
        Touch(command);
        break;
      case Verb::Wait:
        m_runner.Wait(command.seconds);
        break;
      case Verb::Fight:
        m_bot.Fight(command.seconds);
        break;
      case Verb::Await:
        m_runner.Await(command.name, command.seconds);
        break;
      case Verb::Clock:
        Clock::SetUtc(Clock::Utc() + command.seconds);
        break;
      case Verb::Spawn:
        if (Object* original = Templates::Get(command.name)) Spawn(*original, nullptr, command.point);
        break;
      case Verb::Shot:
        if (const std::string error = OffscreenWindow::Save(command.name); !error.empty()) throw CommandError(error);
        break;
      case Verb::State:
        m_out << StateSnapshot(m_startedAt).ToJson() << std::endl;
        break;
      case Verb::Screen:
        // The run opened at this size; the word only has to come in time.
        BeforeTheStart("screen");
        break;
      case Verb::Objects:
        if (!command.name.empty() && !ComponentTypes::Make(command.name)) {
          throw CommandError("unknown component \"" + command.name + "\"");
        }
        m_out << ObjectsSnapshot(command.name).ToJson() << std::endl;
        break;
    }
  }

 private:
  /// The keys and the finger, as a player's hands work them.
  void Touch(const Command& command) {
    switch (command.verb) {
      case Verb::Down:
        Input::KeyDown(command.name);
        m_runner.Frames(1);
        break;
      case Verb::Up:
        Input::KeyUp(command.name);
        m_runner.Frames(1);
        break;
      case Verb::Hold:
        Input::KeyDown(command.name);
        m_runner.Wait(command.seconds);
        Input::KeyUp(command.name);
        m_runner.Frames(1);
        break;
      case Verb::Tap:
        m_runner.Tap(command.name.empty() ? command.point : Runner::WidgetPoint(command.name));
        break;
      case Verb::Press:
      case Verb::Slide:
        Hold(command.verb, command.name.empty() ? command.point : Runner::WidgetPoint(command.name));
        break;
      case Verb::Lift:
        if (!m_held) throw CommandError("lift with no finger down");
        Input::FingerUp(Runner::kFinger, *m_held);
        m_held.reset();
        m_runner.Frames(1);
        break;
      default:
        break;
    }
  }

  void BeforeTheStart(std::string_view word) const {
    if (Clock::Frame() > m_firstFrame) throw CommandError(std::string(word) + " comes before the first frame");
  }

  static void Remote(const std::string& file) {
    if (file.empty()) {
      DesktopRemoteSettings::ServeFrom(std::nullopt);
      return;
    }
    std::error_code problem;
    const std::filesystem::path path = std::filesystem::absolute(file, problem);
    if (problem || !std::filesystem::is_regular_file(path)) throw CommandError("no remote settings file " + file);
    DesktopRemoteSettings::ServeFrom(std::string(kFileScheme) + path.string());
  }

  /// The run's own settings, put back before every frame since the remote settings may arrive at any time.
  void Override() const {
    if (m_forcePlay) RemoteConfig::forcePlayBegin = *m_forcePlay;
    if (m_testLevel && LevelConfig::instance) {
      const LevelConfig& levels = *LevelConfig::instance;
      RemoteConfig::testLevels.Set(levels.GetLevelName(levels.GetRealLevelIndex(MainModel::GetMapLevel())),
                                   *m_testLevel);
    }
  }

  /// As a player starts the game, up to the first scene after the boot; the engine's demo without the game's scenes.
  void Boot() {
    if (g_demo || !Content::Has(std::string("template/") + kBootTemplate)) {
      ShowFirstScene(kFirstScene);
      m_runner.Frames(1);
      return;
    }
    GameAssetManager::ShowBoot();
    m_runner.Frames(1);
    m_runner.RunUntil(kLongestBoot, [] { return Scene::Name() != kBootScene && !Scene::Name().empty(); });
    if (Scene::Name() == kBootScene) throw CommandError("the boot never handed over to a first scene");
  }

  void BootHome() {
    m_forcePlay = false;
    Boot();
    if (!m_runner.RunUntil(kLongestBoot, [] { return Scene::Name() == kHomeScene; }))
      throw CommandError("the home screen never came");
  }

  void BootLevel(const Command& command) {
    BeforeTheStart("level");
    m_forcePlay = true;
    if (command.level >= 0) {
      Store::SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, command.level - 1);
    } else {
      std::string name = command.name;
      if (name.starts_with(kLevelPrefix)) name.erase(0, kLevelPrefix.size());
      const std::string entry = "template/" + std::string(kLevelPrefix) + name;
      // A level played earlier in this run has had its bundle released with its scene, and the game has put its
      // own provider in: mount the bundles again as at the start.
      if (!Content::Has(entry)) {
        MountBundles();
      }
      if (!Content::Has(entry)) {
        throw CommandError("there is no level \"" + command.name + "\"");
      }
      m_testLevel = name;
    }
    WaitForPlay();
  }

  /// Saved progress that makes `name` the level that Play starts: the last one won is the level before it.
  void NextLevel(const std::string& name) {
    const int level = MapLevelOf(name);
    if (level < 0) throw CommandError("the level list has no \"" + name + "\"");
    Store::SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, level - 1);
  }

  /// Straight into an arena, as its card's play button leads there: the stage is the one its saved progress gives.
  void BootChallenge(int arena) {
    BeforeTheStart("challenge");
    const std::string id = std::to_string(arena);
    // An arena played earlier in this run has had its bundle released with its scene, and the game has put its own
    // provider in: mount the bundles again as at the start.
    MountBundles();
    const Data table = Content::ReadData(kChallengeTable);
    bool known = false;
    for (const Data& entry : table["challengeLevel"].Items()) known = known || entry["level"].Text() == id;
    if (!known) throw CommandError("there is no arena \"" + id + "\" in the challenge table");
    m_forcePlay = true;
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::challengeLevel = arena;
    WaitForPlay();
  }

  void WaitForPlay() {
    struct Probe : Tracked {};
    Probe probe;
    bool ready = false;
    GameController::readyPlayEvent.Subscribe(&probe, [&ready] { ready = true; });
    Boot();
    if (!m_runner.RunUntil(kLongestLevelStart, [&ready] { return ready; }))
      throw CommandError("the level's controls never came on");
  }

  /// A finger put down by `press` and moved by `slide`, as a held mouse button drags across the pad.
  void Hold(Command::Verb verb, Vec2 point) {
    Runner::CheckOnScreen(point);
    if ((verb == Command::Verb::Press) == m_held.has_value()) {
      throw CommandError(m_held ? "press while a finger is down" : "slide with no finger down");
    }
    Input::MouseMove(point);
    if (verb == Command::Verb::Press) {
      Input::FingerDown(Runner::kFinger, point);
    } else {
      Input::FingerMove(Runner::kFinger, point);
    }
    m_held = point;
    m_runner.Frames(1);
  }

  std::ostream& m_out;
  Runner m_runner;
  Bot m_bot;
  std::optional<Vec2> m_held;
  std::optional<bool> m_forcePlay;
  std::optional<std::string> m_testLevel;
  const std::int64_t m_firstFrame = Clock::Frame();
  const double m_startedAt = Clock::RealNow();
};

/// Bundles stay mounted for the life of the process.
void MountOnce() {
  static const bool mounted = [] {
    MountBundles();
    return true;
  }();
  (void)mounted;
}

}  // namespace

void MountBundles() {
  Assets::Reset();
  Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
  if (const std::string problem = Assets::MountAll(); !problem.empty()) Log::Warning("{}", problem);
}

std::vector<std::string> ShippedLevels() {
  if (!Content::Has(std::string("template/") + kBootTemplate)) {
    MountBundles();
  }
  const Data scene = Content::ReadData(std::string("template/") + kBootTemplate);
  std::vector<std::string> names;
  for (const auto& [child, object] : scene["children"].Members()) {
    for (const Data& level : object["LevelConfig"]["levels"].Items()) names.push_back(level.Text());
  }
  return names;
}

int MapLevelOf(const std::string& name) {
  const std::vector<std::string> levels = ShippedLevels();
  const auto at = std::find(levels.begin(), levels.end(), name);
  return at == levels.end() ? -1 : static_cast<int>(at - levels.begin());
}

int Playtest::Run(const Script& script, const PlaytestOptions& options, std::ostream& out, std::ostream& log) {
  std::size_t at = 0;
  const CommandSource next = [&]() -> std::optional<Command> {
    if (at == script.commands.size()) return std::nullopt;
    return script.commands[at++];
  };
  return Run(next, script.source, script.ScreenSize(), options, out, log, script.Draws());
}

int Playtest::Run(const CommandSource& next, const std::string& source, Vec2 size, const PlaytestOptions& options,
                  std::ostream& out, std::ostream& log, bool draws) {
  int errors = 0;
  const Log::Sink previous = Log::Redirect([&](Log::Level level, const std::string& line) {
    if (level == Log::Level::Error) ++errors;
    log << (level == Log::Level::Error ? "error: " : (level == Log::Level::Warning ? "warning: " : "")) << line
        << std::endl;
  });
  const auto fail = [&](int line, const std::string& why) {
    log << "playtest: " << source << ":" << line << ": " << why << std::endl;
  };

  int status = 0;
  try {
    Random::Seed(options.seed);
    g_demo = options.demo;
    ForgetEarlierRuns();
    Screen::SetSize(size);
    MountOnce();
    const Profile profile(options.profile);
    if (const auto refusal = Store::Open(profile.Folder())) throw CommandError(*refusal);
    // Sound keeps time as it would, into no device.
    Audio::OpenSilent();
    if (draws) {
      if (const std::string error = OffscreenWindow::Open(int(size.x), int(size.y)); !error.empty()) {
        throw CommandError(error);
      }
    }

    Session session(out, options.afterFrame);
    for (std::optional<Command> given = next(); given; given = next()) {
      const Command& command = *given;
      try {
        session.Execute(command);
      } catch (const CommandError& problem) {
        fail(command.line, problem.what());
        status = kFailed;
        break;
      }
      if (errors > 0) {
        fail(command.line, "stopped at an error in the log");
        status = kFailed;
        break;
      }
    }
    Engine::Shutdown();
    OffscreenWindow::Close();
    Store::Close();
  } catch (const std::exception& problem) {
    fail(0, problem.what());
    status = kFailed;
  }
  Log::Redirect(previous);
  return errors > 0 ? kFailed : status;
}
