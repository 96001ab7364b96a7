#include "driver.h"

#include <SDL_hints.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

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
#include "game/bosses/object_boss.h"
#include "game/challenge/panel_gacha_challenge.h"
#include "game/challenge/panel_rivive_challenge.h"
#include "game/challenge/roll_booster_challenge.h"
#include "game/challenge/wave_challenge.h"
#include "game/core/enums.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/flow/encrypted_bundle_provider.h"
#include "game/flow/game_asset_manager.h"
#include "game/menus/main_scene.h"
#include "game/player/character_controller_2d.h"
#include "game/player/player.h"
#include "services/deployment.h"
#include "services/desktop_remote_settings.h"
#include "shopping.h"
#include "snapshot.h"

namespace {

using Verb = Command::Verb;
namespace fs = std::filesystem;

constexpr const char* kFirstScene = "scene-fixture";
constexpr const char* kBootTemplate = "scene-Loading";
constexpr std::string_view kBootScene = "Loading";
constexpr std::string_view kHomeScene = "Home";
constexpr std::string_view kGameScene = "Game";
constexpr const char* kPlayButton = "interface/main-panel/button-play";
constexpr const char* kFreeDoubling = "button-x2-reward";
constexpr const char* kNoDoubling = "text-nothanks";
constexpr const char* kSpecialShop = "popup-shop";
constexpr const char* kHeartOffer = "panel/heart/button";
constexpr const char* kHeartPrice = "panel/heart/button/text-price";
constexpr int kHeartsWanted = 3;           // a player buys the offered heart when holding fewer
constexpr const char* kArmory = "armory";  // marks the armory as visited
constexpr const char* kPanelRead = "won panel read";
constexpr const char* kTutorialDim = "interface/tutorial";
constexpr const char* kArmoryButton = "interface/main-panel/right/button-weapon";
constexpr std::string_view kWeaponTab = "interface/popups/popup-weapon/panel/tabs/weapons/";
constexpr double kLongestTapWait = 5;
/// The longest that `play` waits for the next level, and how often it looks at the home screen, in seconds.
constexpr double kLongestVisit = 90;
constexpr double kLookEvery = 0.5;
constexpr std::string_view kLevelPrefix = "level-";
constexpr const char* kChallengeTable = "config/challenge";
constexpr const char* kFireKey = "S";
constexpr const char* kRightKey = "Right";
constexpr const char* kLeftKey = "Left";
/// How near the bot walks to an enemy before it stands and shoots, in units.
constexpr float kFightReach = 6;
constexpr const char* kJumpKey = "Space";
constexpr float kTooNear = 2.2f;
constexpr float kRightUnder = 0.05f;  // units apart in x that give an enemy no side of the hero
constexpr float kAboveReach = 1.5f;   // units over an enemy's feet from which the hero's shots pass over it
constexpr int kStuckFrames = 240;     // frames without a hit before a perched hero climbs down
constexpr int kDropFrames = 40;
constexpr double kLongestDeath = 8;     // seconds at most that the bodies of a cleared wave take to go
constexpr double kLongestRevive = 12;   // seconds at most from a death, its fall and effect, to the hero back up
constexpr double kBonusGachaWait = 12;  // seconds at most, slow motion and all, until a revive's bonus gacha opens
constexpr int kJumpFrames = 18;         // a full jump
constexpr int kRetreatFrames = 40;      // the run away after a dodge
/// The arena rooms' half width around their wave, and the room left to run before a wall, in units.
constexpr float kRoomHalf = 15;
constexpr float kWallRoom = 6;
constexpr float kCornered = 3;  // units to a wall behind the hero that leave no room to run
constexpr float kChest = 1;     // units over the hero's feet
constexpr const char* kReviveVideo = "frame/button-video";
constexpr const char* kReviveCoins = "frame/button-coin";
constexpr double kVideoSeconds = 6;
constexpr std::string_view kFileScheme = "file://";
/// Game seconds after which a boot that has not handed over counts as stuck.
constexpr double kLongestBoot = 30;
/// Game seconds from the start to a level's controls, boot included.
constexpr double kLongestLevelStart = 60;
/// A finger, not the mouse, so that taps never look like a hovering pointer.
constexpr int kTapFinger = 1;

/// The run's `PlaytestOptions::demo`.
bool g_demo = false;

/// A command that could not be carried out.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A folder for the store that lives as long as the run, unless the script names one.
class Profile {
 public:
  explicit Profile(const std::string& chosen) {
    if (!chosen.empty()) {
      m_folder = chosen;
      fs::create_directories(m_folder);
      return;
    }
    std::string pattern = (fs::temp_directory_path() / "brass-storm-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw CommandError("cannot make a profile folder in " + pattern);
    m_folder = pattern;
    m_temporary = true;
  }
  ~Profile() {
    std::error_code ignored;
    if (m_temporary) fs::remove_all(m_folder, ignored);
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
  Session(std::ostream& out, std::function<void(double)> afterFrame) : m_out(out), m_afterFrame(std::move(afterFrame)) {
    // Whether the next level's scene has come since a level was left, for `play`.
    GameController::quitEvent.Subscribe(&m_watch, [this](QuitGameReason reason) {
      if (reason != QuitGameReason::Restart) m_nextLevelSince = -1;  // a restart plays the same level again
    });
    Scene::changedEvent.Subscribe(&m_watch, [this] {
      if (Scene::Name() == kGameScene && m_nextLevelSince < 0) m_nextLevelSince = Clock::Frame();
    });
  }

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
        PlayOn();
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
        Frames(1);
        break;
      case Verb::Show:
        // A screen that nothing in the game opens, shown as if something had.
        if (Object* shown = Ui::Find(command.name)) {
          shown->SetActive(true);
        } else {
          throw CommandError("no object \"" + command.name + "\"");
        }
        Frames(1);
        break;
      case Verb::Down:
        Input::KeyDown(command.name);
        Frames(1);
        break;
      case Verb::Up:
        Input::KeyUp(command.name);
        Frames(1);
        break;
      case Verb::Hold:
        Input::KeyDown(command.name);
        Wait(command.seconds);
        Input::KeyUp(command.name);
        Frames(1);
        break;
      case Verb::Tap:
        Tap(command.name.empty() ? command.point : WidgetPoint(command.name));
        break;
      case Verb::Press:
      case Verb::Slide:
        Hold(command.verb, command.name.empty() ? command.point : WidgetPoint(command.name));
        break;
      case Verb::Lift:
        if (!m_held) throw CommandError("lift with no finger down");
        Input::FingerUp(kTapFinger, *m_held);
        m_held.reset();
        Frames(1);
        break;
      case Verb::Wait:
        Wait(command.seconds);
        break;
      case Verb::Fight:
        Fight(command.seconds);
        break;
      case Verb::Await:
        Await(command.name, command.seconds);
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
  void BeforeTheStart(std::string_view word) const {
    if (Clock::Frame() > m_firstFrame) throw CommandError(std::string(word) + " comes before the first frame");
  }

  static void Remote(const std::string& file) {
    if (file.empty()) {
      DesktopRemoteSettings::ServeFrom(std::nullopt);
      return;
    }
    std::error_code problem;
    const fs::path path = fs::absolute(file, problem);
    if (problem || !fs::is_regular_file(path)) throw CommandError("no remote settings file " + file);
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

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      Override();
      const auto start = std::chrono::steady_clock::now();
      Engine::RunFrame(Clock::kPhysicsStep);
      if (m_afterFrame) {
        m_afterFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
    }
  }

  void Wait(double seconds) { Frames(RoundToEven(seconds / Clock::kPhysicsStep)); }

  /// Fire held until the arena's wave being fought is cleared, at most `seconds`, walking up to its nearest member
  /// while none is within a shot.
  void Fight(double seconds) {
    const int wave = MainModel::waveChallenge;
    WaveChallenge* fought = nullptr;
    for (WaveChallenge* each : Scene::FindAll<WaveChallenge>()) {
      if (each->Wave() == wave) fought = each;
    }
    Ref<WaveChallenge> held(fought);
    std::string walking;
    auto walk = [&walking](const std::string& key) {
      if (key == walking) return;
      if (!walking.empty()) Input::KeyUp(walking);
      if (!key.empty()) Input::KeyDown(key);
      walking = key;
    };
    Input::KeyDown(kFireKey);
    Tracked listener;
    ChallengeController::onBonusGachaRiviveEvent.Subscribe(&listener, [this] {
      if (MainModel::countRiviveChallenge % 2 == 0) m_bonusDue = true;
    });
    int jumping = 0;
    int retreat = 0;
    int idle = 0;  // frames without a hit point taken off the wave
    int lastHitPoints = -1;
    int dropping = 0;
    std::string away;
    const int most = RoundToEven(seconds / Clock::kPhysicsStep);
    std::vector<Ref<ObjectBase>> fighting;  // the wave's members, kept for after the wave has gone
    for (int frame = 0; frame < most && held && !held->Cleared(); ++frame) {
      fighting = held->Members();
      if (TakeOffers()) continue;
      const Object* hero = Scene::FindTagged(GameConstant::TAG_PLAYER);
      std::optional<float> nearest;
      float below = 0;  // how far the nearest stands under the hero
      int hitPoints = 0;
      for (const Ref<ObjectBase>& member : held->Members()) {
        if (!hero || !member || !member->IsAwake() || member->isDead()) continue;
        hitPoints += member->CurrentHp();
        const float dx = member->Position().x - hero->Position().x;
        if (!nearest || std::abs(dx) < std::abs(*nearest)) {
          nearest = dx;
          below = hero->Position().y - member->Position().y;
        }
      }
      // Stuck up on a girder, shooting over what stands below, the hero walks on until it drops off.
      idle = hitPoints == lastHitPoints ? idle + 1 : 0;
      lastHitPoints = hitPoints;
      const auto* feet = hero ? hero->Get<CharacterController2D>() : nullptr;
      if (idle > kStuckFrames && feet && feet->isGrounded && below > kAboveReach) dropping = kDropFrames;
      // Walk up to the nearest while it is out of reach; within reach, turn to face it with a step its way. One that
      // comes too near is jumped over and left behind, as a player would.
      const Player* player = hero ? hero->Get<Player>() : nullptr;
      int toward = nearest ? (*nearest > 0 ? 1 : -1) : 0;
      // Straight under one (a boss that drops on the hero takes his very x), the way out is to the room's middle.
      if (nearest && hero && std::abs(*nearest) < kRightUnder)
        toward = hero->Position().x > held->Position().x ? 1 : -1;
      if (jumping > 0 && --jumping == 0) Input::KeyUp(kJumpKey);
      if (retreat > 0) {
        --retreat;
      } else if (nearest && std::abs(*nearest) < kTooNear) {
        Input::KeyDown(kJumpKey);
        jumping = kJumpFrames;
        retreat = kRetreatFrames;
        away = toward > 0 ? kLeftKey : kRightKey;
        // Against a wall, or a shut door just behind, the way out is over it.
        const Vec2 chest = hero ? hero->Position() + Vec2{0, kChest} : Vec2{};
        const Vec2 back{toward > 0 ? -1.0f : 1.0f, 0};
        if (hero && (hero->Position().x < held->Position().x - kRoomHalf + kWallRoom ||
                     hero->Position().x > held->Position().x + kRoomHalf - kWallRoom ||
                     Physics::Raycast(chest, back, kCornered, LayerMask::Of("ground") | LayerMask::Of("wall")))) {
          away = toward > 0 ? kRightKey : kLeftKey;
        }
      }
      if (dropping > 0) {
        --dropping;
        walk(toward > 0 ? kRightKey : kLeftKey);
      } else if (retreat > 0) {
        walk(away);
      } else {
        const bool facing = !player || player->Direction() == toward;
        const bool far = nearest && std::abs(*nearest) > kFightReach;
        walk(toward == 0 || (!far && facing) ? "" : (toward > 0 ? kRightKey : kLeftKey));
      }
      Frames(1);
    }
    if (jumping > 0) Input::KeyUp(kJumpKey);
    walk("");
    // A boss in its death throes still hurts on contact: the hero lets it go before he walks on.
    const auto dying = [&fighting] {
      return std::ranges::any_of(fighting, [](const Ref<ObjectBase>& member) { return member; });
    };
    for (int frame = 0; frame < RoundToEven(kLongestDeath / Clock::kPhysicsStep) && dying(); ++frame) {
      if (!TakeOffers()) Frames(1);
    }
    // A shot still flying as the wave falls can kill the hero: he takes the revive before he walks on.
    for (int frame = 0; frame < RoundToEven(kLongestRevive / Clock::kPhysicsStep) && MainModel::health <= 0; ++frame) {
      if (!TakeOffers()) Frames(1);
    }
    // Every second revive brings a bonus gacha a moment later, which holds the game until a booster is claimed.
    for (int frame = 0; frame < RoundToEven(kBonusGachaWait / Clock::kPhysicsStep) && m_bonusDue; ++frame) {
      if (!TakeOffers()) Frames(1);
    }
    if (held && !held->Cleared()) {
      for (const Ref<ObjectBase>& member : held->Members()) {
        if (member) {
          Log::Info("fight: {} at {:.1f} {:.1f} awake {} hp {}", member->object().Path(), member->Position().x,
                    member->Position().y, member->IsAwake(), member->CurrentHp());
        }
      }
    }
    Input::KeyUp(kFireKey);
    Frames(1);
  }

  /// What a player does about the panels that stop a fight: the gacha's first free booster once it can be claimed,
  /// the revive offer's video. Says whether it tapped.
  bool TakeOffers() {
    if (auto* gacha = Scene::Find<PanelGachaChallenge>(); gacha && gacha->IsOpen()) {
      const auto& columns = gacha->Columns();
      if (columns.empty() || !columns.front() || !columns.front()->ClaimPressable()) {
        Frames(1);
        return true;
      }
      if (auto point = Ui::TapPoint(columns.front()->ClaimButton().Path())) {
        // Due no more once claimed: until then the gacha holds the game, however long it takes to open.
        m_bonusDue = false;
        Tap(*point);
        return true;
      }
    }
    if (auto* revive = Scene::Find<PanelRiviveChallenge>(); revive && revive->object().IsActive()) {
      // The coins picked up here while they last, then a video.
      const bool paid = MainModel::levelCoin >= revive->Price();
      if (auto point = Ui::TapPoint(revive->object().Path() + "/" + (paid ? kReviveCoins : kReviveVideo))) Tap(*point);
      if (paid) return true;
      // The video card plays over the game for a few seconds.
      Wait(kVideoSeconds);
      return true;
    }
    return false;
  }

  /// Runs until a finger can reach the widget, at most `seconds`.
  void Await(const std::string& path, double seconds) {
    const int most = RoundToEven(seconds / Clock::kPhysicsStep);
    for (int frame = 0; frame < most; ++frame) {
      if (Ui::TapPoint(path, nullptr)) return;
      Frames(1);
    }
    throw CommandError(path + " never came within reach");
  }

  /// On to the next level as a player goes there: straight on where the level just left leads there, else through
  /// the home screen, its popups answered as by a player who watches no video, and its Play button (or the won
  /// level's no thanks, which plays on too). Returns in the frame that the level's scene became active, as `boot` does,
  /// so a route written after `boot` plays on from here.
  void PlayOn() {
    if (m_nextLevelSince > 0) {
      // The level went straight on while its route still ran: the next route would start late.
      throw CommandError(fmt::format("the next level started {:.2f} s before play: end the route before it",
                                     static_cast<double>(Clock::Frame() - m_nextLevelSince) * Clock::kPhysicsStep));
    }
    struct Probe : Tracked {};
    Probe probe;
    bool changed = false;
    Scene::changedEvent.Subscribe(&probe, [&changed] { changed = true; });
    std::set<std::string> tapped;  // each button once per visit, so a popup's answer moves on
    const int most = RoundToEven(kLongestVisit / Clock::kPhysicsStep);
    const int look = RoundToEven(kLookEvery / Clock::kPhysicsStep);
    for (int frame = 0; frame < most; ++frame) {
      if (changed && Scene::Name() == kGameScene) {
        m_nextLevelSince = 0;  // this level is the one that came
        return;
      }
      changed = false;
      if (Scene::Name() == kHomeScene && frame % look == 0) AnswerHome(tapped);
      Frames(1);
    }
    throw CommandError("the next level never started; the scene is \"" + Scene::Name() + "\"");
  }

  /// One step at the home screen: a button of the popup on top, else the armory once, then on. The popups' buttons are
  /// tried in the order a player without videos goes through them: take what is free, open the chests the keys open,
  /// then close.
  void AnswerHome(std::set<std::string>& tapped) {
    static constexpr std::array kAnswers = {"button-claim", "button-spin", "button-got",      "chest-1",
                                            "chest-2",      "chest-3",     "button-nothanks", "button-nothank",
                                            "button-close", "button-back"};
    Object* interface = nullptr;
    for (Object* top : Scene::TopObjects()) {
      if (top->Name() == "interface") interface = top;
    }
    Object* popups = interface ? interface->Find("popups") : nullptr;
    if (popups) {
      for (auto popup = popups->Children().rbegin(); popup != popups->Children().rend(); ++popup) {
        if (!(*popup)->IsActive()) continue;
        // The special offer's heart, bought for coins by a player who is short of hearts.
        const std::string heart = "interface/popups/" + (*popup)->Name() + "/" + kHeartOffer;
        if ((*popup)->Name() == kSpecialShop && MainModel::totalHeart < kHeartsWanted && !tapped.contains(heart) &&
            MainModel::totalCoin - BossBoostsAhead() >= PriceOn(**popup, kHeartPrice) && Ui::TapPoint(heart, nullptr)) {
          tapped.insert(heart);
          Tap(WidgetPoint(heart));
          return;
        }
        for (const char* answer : kAnswers) {
          const std::optional<std::string> path = PathTo(**popup, answer, "interface/popups/" + (*popup)->Name());
          if (!path || tapped.contains(*path) || !Ui::TapPoint(*path, nullptr)) continue;
          tapped.insert(*path);
          Tap(WidgetPoint(*path));
          return;
        }
      }
    }
    // The challenge tutorial's dim holds the home screen until it is tapped: a player who plays on taps it away, in
    // the glance at the won panel that it came over.
    if (!tapped.contains(kPanelRead) && Ui::TapPoint(kTutorialDim, nullptr) && !Ui::TapPoint(kPlayButton, nullptr)) {
      tapped.insert(kPanelRead);
      Tap(WidgetPoint(kTutorialDim));
      return;
    }
    // The won level's panel: its free doubling when the level offers one. No thanks to the video's doubling plays on
    // as Play does, so the armory comes first, while the panel still leaves the guns' column free.
    std::optional<std::string> onward;
    if (Object* complete = interface ? interface->Find("main-panel/complete") : nullptr) {
      const std::string at = "interface/main-panel/complete";
      const std::optional<std::string> free = PathTo(*complete, kFreeDoubling, at);
      if (free && !tapped.contains(*free) && Ui::TapPoint(*free, nullptr)) {
        tapped.insert(*free);
        Tap(WidgetPoint(*free));
        return;
      }
      onward = PathTo(*complete, kNoDoubling, at);
      if (onward && !Ui::TapPoint(*onward, nullptr)) onward.reset();
    }
    if (!onward && Ui::TapPoint(kPlayButton, nullptr)) onward = kPlayButton;
    if (!onward) return;
    if (*onward != kPlayButton && !tapped.contains(kPanelRead)) {
      // A player reads the won panel for a look before declining. The glance lasts a tap's two frames, which keeps
      // every later level starting on the frame that the routes and the campaign's figures were made on.
      tapped.insert(kPanelRead);
      Frames(2);
      return;
    }
    if (!tapped.contains(kArmory)) {
      tapped.insert(kArmory);
      if (BuyBetterWeapon()) return;
    }
    tapped.clear();
    Tap(WidgetPoint(*onward));
  }

  /// A player's visit to the armory: the strongest weapon that the store sells now and the coins pay for, if it is
  /// stronger than the one carried, bought and chosen. Before a boss the player keeps the coins for its boosts.
  /// Returns whether it went there.
  bool BuyBetterWeapon() {
    const CoinWeaponConfig* best = BestWeaponToBuy(MainModel::totalCoin - BossBoostsAhead());
    if (!best) return false;
    const std::string tab = std::string(kWeaponTab);
    for (const std::string& path : {std::string(kArmoryButton), tab + "filters/filter-" + best->name,
                                    tab + "grid/content/item-" + std::to_string(best->id), tab + "buttons/button-buy",
                                    tab + "buttons/button-select"}) {
      Await(path, kLongestTapWait);
      Tap(WidgetPoint(path));
      Frames(RoundToEven(kLookEvery / Clock::kPhysicsStep));
    }
    return true;
  }

  /// As a player starts the game, up to the first scene after the boot; the engine's demo without the game's scenes.
  void Boot() {
    if (g_demo || !Content::Has(std::string("template/") + kBootTemplate)) {
      ShowFirstScene(kFirstScene);
      Frames(1);
      return;
    }
    GameAssetManager::ShowBoot();
    Frames(1);
    const int most = RoundToEven(kLongestBoot / Clock::kPhysicsStep);
    for (int frame = 0; frame < most && (Scene::Name() == kBootScene || Scene::Name().empty()); ++frame) Frames(1);
    if (Scene::Name() == kBootScene) throw CommandError("the boot never handed over to a first scene");
  }

  void BootHome() {
    m_forcePlay = false;
    Boot();
    const int most = RoundToEven(kLongestBoot / Clock::kPhysicsStep);
    for (int frame = 0; frame < most && Scene::Name() != kHomeScene; ++frame) Frames(1);
    if (Scene::Name() != kHomeScene) throw CommandError("the home screen never came");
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
        Assets::Reset();
        Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
        if (const std::string problem = Assets::MountAll(); !problem.empty()) Log::Warning("{}", problem);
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
    Assets::Reset();
    Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
    if (const std::string problem = Assets::MountAll(); !problem.empty()) Log::Warning("{}", problem);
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
    const int most = RoundToEven(kLongestLevelStart / Clock::kPhysicsStep);
    for (int frame = 0; frame < most && !ready; ++frame) Frames(1);
    if (!ready) throw CommandError("the level's controls never came on");
  }

  /// Where a finger reaches the widget, through the interface's own hit test.
  static Vec2 WidgetPoint(const std::string& path) {
    std::string problem;
    const std::optional<Vec2> point = Ui::TapPoint(path, &problem);
    if (!point) throw CommandError(problem);
    return *point;
  }

  void Tap(Vec2 point) {
    const Vec2 screen = Screen::Size();
    if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) {
      throw CommandError("the point is off the screen");
    }
    Input::MouseMove(point);
    Input::FingerDown(kTapFinger, point);
    Frames(1);
    Input::FingerUp(kTapFinger, point);
    Frames(1);
  }

  /// A finger put down by `press` and moved by `slide`, as a held mouse button drags across the pad.
  void Hold(Command::Verb verb, Vec2 point) {
    const Vec2 screen = Screen::Size();
    if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) {
      throw CommandError("the point is off the screen");
    }
    if ((verb == Command::Verb::Press) == m_held.has_value()) {
      throw CommandError(m_held ? "press while a finger is down" : "slide with no finger down");
    }
    Input::MouseMove(point);
    if (verb == Command::Verb::Press) {
      Input::FingerDown(kTapFinger, point);
    } else {
      Input::FingerMove(kTapFinger, point);
    }
    m_held = point;
    Frames(1);
  }

  std::ostream& m_out;
  std::function<void(double)> m_afterFrame;
  struct Watch : Tracked {};
  Watch m_watch;
  /// The frame that the next level's scene came in after a level was left, unasked for by `play`; -1 while it has
  /// not, 0 when no level has been left since.
  std::int64_t m_nextLevelSince = 0;
  std::optional<Vec2> m_held;
  std::optional<bool> m_forcePlay;
  std::optional<std::string> m_testLevel;
  const std::int64_t m_firstFrame = Clock::Frame();
  const double m_startedAt = Clock::RealNow();
  bool m_bonusDue = false;  // a revive's bonus gacha is on its way
};

/// Bundles stay mounted for the life of the process.
void MountOnce() {
  static const bool mounted = [] {
    Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
    if (const std::string problem = Assets::MountAll(); !problem.empty()) Log::Warning("{}", problem);
    return true;
  }();
  (void)mounted;
}

}  // namespace

std::vector<std::string> ShippedLevels() {
  if (!Content::Has(std::string("template/") + kBootTemplate)) {
    Assets::Reset();
    Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
    if (const std::string problem = Assets::MountAll(); !problem.empty()) Log::Warning("{}", problem);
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
    // Each run starts from the game's own settings, whatever a run before it in this process chose.
    DesktopRemoteSettings::ServeFrom(Deployment::Get().remoteSettingsUrl);
    RemoteConfig::forcePlayBegin = true;
    RemoteConfig::testLevels.Clear();
    // A level played by an earlier run would leave its result for the home screen.
    MainModel::levelResult.reset();
    // Nor the health a ride that went straight on to its next level left in the model.
    MainModel::health = MainModel::S_MAX_HEALTH;
    // A run that ended with the game held (a panel open) would hold the next one's boot.
    Clock::SetTimeScale(1);
    MainModel::paused = false;
    // The daily reward is offered once per start of the game.
    MainScene::m_showDaily = false;
    // Nor a notice an earlier run held for a home screen it never reached.
    MainController::TakeHeldNotices();
    // Nor the mode an arena's run chose: the game starts in the campaign's.
    MainModel::modePlaying = ModeType::Normal;
    // Nor a skin or team lent for a level that an earlier run left unfinished.
    MainModel::m_trySkin = -1;
    MainModel::m_tryTeam = -1;
    Input::ReleaseAll();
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
