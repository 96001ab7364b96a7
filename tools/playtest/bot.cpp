#include "bot.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/challenge/panel_gacha_challenge.h"
#include "game/challenge/panel_rivive_challenge.h"
#include "game/challenge/roll_booster_challenge.h"
#include "game/challenge/wave_challenge.h"
#include "game/core/enums.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/player/character_controller_2d.h"
#include "game/player/player.h"
#include "shopping.h"

namespace {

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

/// What the hero sees of the wave he fights.
struct Sighting {
  std::optional<float> nearest;  // units in x from the hero to the nearest living member
  float below = 0;               // how far the nearest stands under the hero
  int hitPoints = 0;             // left to the wave's living members
};

Sighting LookAt(const WaveChallenge& wave, const Object* hero) {
  Sighting seen;
  for (const Ref<ObjectBase>& member : wave.Members()) {
    if (!hero || !member || !member->IsAwake() || member->isDead()) continue;
    seen.hitPoints += member->CurrentHp();
    const float dx = member->Position().x - hero->Position().x;
    if (!seen.nearest || std::abs(dx) < std::abs(*seen.nearest)) {
      seen.nearest = dx;
      seen.below = hero->Position().y - member->Position().y;
    }
  }
  return seen;
}

/// Where the hero runs after jumping one that came too near from `toward`: away from it, or on over it when a wall
/// or a shut door stands close behind him.
const char* WayOut(const Object* hero, const WaveChallenge& wave, int toward) {
  const char* on = toward > 0 ? kRightKey : kLeftKey;
  const char* back = toward > 0 ? kLeftKey : kRightKey;
  if (!hero) return back;
  const Vec2 chest = hero->Position() + Vec2{0, kChest};
  const Vec2 behind{toward > 0 ? -1.0f : 1.0f, 0};
  const bool cornered = hero->Position().x < wave.Position().x - kRoomHalf + kWallRoom ||
                        hero->Position().x > wave.Position().x + kRoomHalf - kWallRoom ||
                        Physics::Raycast(chest, behind, kCornered, LayerMask::Of("ground") | LayerMask::Of("wall"));
  return cornered ? on : back;
}

/// What still stands of a wave that was not cleared in time, for the run's log.
void LogStanding(const WaveChallenge& wave) {
  for (const Ref<ObjectBase>& member : wave.Members()) {
    if (member) {
      Log::Info("fight: {} at {:.1f} {:.1f} awake {} hp {}", member->object().Path(), member->Position().x,
                member->Position().y, member->IsAwake(), member->CurrentHp());
    }
  }
}

}  // namespace

Bot::Bot(Runner& runner) : m_runner(runner) {
  // Whether the next level's scene has come since a level was left, for `play`.
  GameController::quitEvent.Subscribe(&m_watch, [this](QuitGameReason reason) {
    if (reason != QuitGameReason::Restart) m_nextLevelSince = -1;  // a restart plays the same level again
  });
  Scene::changedEvent.Subscribe(&m_watch, [this] {
    if (Scene::Name() == kGameScene && m_nextLevelSince < 0) m_nextLevelSince = Clock::Frame();
  });
}

void Bot::Fight(double seconds) {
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
    const auto [nearest, below, hitPoints] = LookAt(*held, hero);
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
    if (nearest && hero && std::abs(*nearest) < kRightUnder) toward = hero->Position().x > held->Position().x ? 1 : -1;
    if (jumping > 0 && --jumping == 0) Input::KeyUp(kJumpKey);
    if (retreat > 0) {
      --retreat;
    } else if (nearest && std::abs(*nearest) < kTooNear) {
      Input::KeyDown(kJumpKey);
      jumping = kJumpFrames;
      retreat = kRetreatFrames;
      away = WayOut(hero, *held, toward);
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
    m_runner.Frames(1);
  }
  if (jumping > 0) Input::KeyUp(kJumpKey);
  walk("");
  // A boss in its death throes still hurts on contact: the hero lets it go before he walks on.
  TakeOffersWhile(kLongestDeath, [&fighting] {
    return std::ranges::any_of(fighting, [](const Ref<ObjectBase>& member) { return member; });
  });
  // A shot still flying as the wave falls can kill the hero: he takes the revive before he walks on.
  TakeOffersWhile(kLongestRevive, [] { return MainModel::health <= 0; });
  // Every second revive brings a bonus gacha a moment later, which holds the game until a booster is claimed.
  TakeOffersWhile(kBonusGachaWait, [this] { return m_bonusDue; });
  if (held && !held->Cleared()) LogStanding(*held);
  Input::KeyUp(kFireKey);
  m_runner.Frames(1);
}

void Bot::TakeOffersWhile(double seconds, const std::function<bool()>& holds) {
  for (int frame = 0; frame < RoundToEven(seconds / Clock::kPhysicsStep) && holds(); ++frame) {
    if (!TakeOffers()) m_runner.Frames(1);
  }
}

/// What a player does about the panels that stop a fight: the gacha's first free booster once it can be claimed,
/// the revive offer's video. Says whether it tapped.
bool Bot::TakeOffers() {
  if (auto* gacha = Scene::Find<PanelGachaChallenge>(); gacha && gacha->IsOpen()) {
    const auto& columns = gacha->Columns();
    if (columns.empty() || !columns.front() || !columns.front()->ClaimPressable()) {
      m_runner.Frames(1);
      return true;
    }
    if (auto point = Ui::TapPoint(columns.front()->ClaimButton().Path())) {
      // Due no more once claimed: until then the gacha holds the game, however long it takes to open.
      m_bonusDue = false;
      m_runner.Tap(*point);
      return true;
    }
  }
  if (auto* revive = Scene::Find<PanelRiviveChallenge>(); revive && revive->object().IsActive()) {
    // The coins picked up here while they last, then a video.
    const bool paid = MainModel::levelCoin >= revive->Price();
    if (auto point = Ui::TapPoint(revive->object().Path() + "/" + (paid ? kReviveCoins : kReviveVideo)))
      m_runner.Tap(*point);
    if (paid) return true;
    // The video card plays over the game for a few seconds.
    m_runner.Wait(kVideoSeconds);
    return true;
  }
  return false;
}

void Bot::PlayOn() {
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
    m_runner.Frames(1);
  }
  throw CommandError("the next level never started; the scene is \"" + Scene::Name() + "\"");
}

/// One step at the home screen: a button of the popup on top, else the armory once, then on. The popups' buttons are
/// tried in the order a player without videos goes through them: take what is free, open the chests the keys open,
/// then close.
void Bot::AnswerHome(std::set<std::string>& tapped) {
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
        m_runner.Tap(Runner::WidgetPoint(heart));
        return;
      }
      for (const char* answer : kAnswers) {
        const std::optional<std::string> path = PathTo(**popup, answer, "interface/popups/" + (*popup)->Name());
        if (!path || tapped.contains(*path) || !Ui::TapPoint(*path, nullptr)) continue;
        tapped.insert(*path);
        m_runner.Tap(Runner::WidgetPoint(*path));
        return;
      }
    }
  }
  // The challenge tutorial's dim holds the home screen until it is tapped: a player who plays on taps it away, in
  // the glance at the won panel that it came over.
  if (!tapped.contains(kPanelRead) && Ui::TapPoint(kTutorialDim, nullptr) && !Ui::TapPoint(kPlayButton, nullptr)) {
    tapped.insert(kPanelRead);
    m_runner.Tap(Runner::WidgetPoint(kTutorialDim));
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
      m_runner.Tap(Runner::WidgetPoint(*free));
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
    m_runner.Frames(2);
    return;
  }
  if (!tapped.contains(kArmory)) {
    tapped.insert(kArmory);
    if (BuyBetterWeapon()) return;
  }
  tapped.clear();
  m_runner.Tap(Runner::WidgetPoint(*onward));
}

/// A player's visit to the armory: the strongest weapon that the store sells now and the coins pay for, if it is
/// stronger than the one carried, bought and chosen. Before a boss the player keeps the coins for its boosts.
/// Returns whether it went there.
bool Bot::BuyBetterWeapon() {
  const CoinWeaponConfig* best = BestWeaponToBuy(MainModel::totalCoin - BossBoostsAhead());
  if (!best) return false;
  const std::string tab = std::string(kWeaponTab);
  for (const std::string& path : {std::string(kArmoryButton), tab + "filters/filter-" + best->name,
                                  tab + "grid/content/item-" + std::to_string(best->id), tab + "buttons/button-buy",
                                  tab + "buttons/button-select"}) {
    m_runner.Await(path, kLongestTapWait);
    m_runner.Tap(Runner::WidgetPoint(path));
    m_runner.Frames(RoundToEven(kLookEvery / Clock::kPhysicsStep));
  }
  return true;
}
