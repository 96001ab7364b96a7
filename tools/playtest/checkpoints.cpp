#include "checkpoints.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "driver.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/objects/carriers/moving_platform.h"
#include "game/player/player.h"
#include "script.h"

namespace {

/// Hearts enough for every death a run may have: its own and the retries.
constexpr int kHearts = 9;
/// How long before the next checkpoint, or the finish, the hero dies: late enough that the level has moved on past
/// the checkpoint (keys taken, doors opened, lifts ridden), early enough that the next checkpoint is not yet his.
constexpr int kDeathLead = 60;           // frames
constexpr int kLethal = 10000;           // health taken: more than any hero has
constexpr int kLongestRevive = 20 * 60;  // frames from the death to the hero standing again
/// After the revive the camera goes back to the checkpoint before the hero is put there and given back the keys:
/// the walk back begins once he has stood on his feet this long after that.
constexpr int kReviveSettle = 60;  // frames
constexpr int kLongestWalkBack = 8 * 60;
constexpr int kSettleBeforeResume = 20;
constexpr std::size_t kResumeWindow = 30;  // steps either side of the checkpoint's
/// A route often raises a checkpoint in mid-jump, where a hero standing after the revive cannot be: he walks back
/// to where the route landed him on the same floor, or took off from it, within this many steps of the checkpoint's.
constexpr std::size_t kStandWindow = 90;
constexpr float kSameFloor = 0.1f;  // units of height between two spots on one floor
constexpr float kLevel = 0.01f;     // units of height between two frames of a hero on his feet
/// Where the route stands the hero still for a while (waiting for a lift to come), a player back from a revive
/// watches the lifts and platforms in view and waits until they move as they did when the route was played. They
/// run back and forth on their own clocks, so once they match they go on matching.
constexpr std::size_t kShortestStand = 30;  // steps of standing that count as a wait
constexpr std::size_t kCarrierLook = 240;   // frames of a platform's motion compared, sampled every kCarrierGlance
constexpr std::size_t kCarrierGlance = 30;
constexpr float kCarrierMatch = 0.1f;                 // units; a platform runs 0.03 a frame
constexpr float kCarrierHalfWidth = 1.5f;             // units: half a platform, seen once its edge is in view
constexpr int kLongestCarrierWait = 15 * 60;          // frames: longer than any platform's round
constexpr std::string_view kIsland = "ObjectIsland";  // the floating island, whose class the objects keep to themselves
/// A player who finds a saw or a patrol in the way after a revive waits for it to come round: the run is tried again
/// with the rest of the route begun later by this many frames, up to the most.
constexpr int kResumeDelayStep = 15;
constexpr int kLongestResumeDelay = 4 * 60;
/// Walking back stops the hero within half a frame's run of the spot, and a route may need less: the tries take the
/// route up in turn at the step nearest to where he stands, at the next and at the one before, as a player does not
/// stop on the same spot every time.
constexpr std::array<int, 3> kNudges{0, 1, -1};  // steps
/// Later deaths: how many the hero may have, and how much later than the last time he goes on after each.
constexpr int kRetries = 6;
constexpr int kRetryDelay = 25;
constexpr int kLongestEnding = 12 * 60;  // frames the hero may stand after the route for the level to end
constexpr float kCloseEnough = 0.2f;     // units; a frame of running is 0.13
constexpr Vec2 kWindow{1280, 720};

using Verb = Command::Verb;

Command Key(Verb verb, const std::string& key) { return {.verb = verb, .name = key}; }
Command OneFrame() { return {.verb = Verb::Wait, .seconds = Clock::kPhysicsStep}; }

/// The route as commands of one frame each, where waits and holds are cut into frames, so that a run can stop it
/// at any frame and go on from any frame.
std::vector<Command> FrameByFrame(const Script& script) {
  std::vector<Command> steps;
  for (const Command& command : script.commands) {
    const int frames = RoundToEven(command.seconds / Clock::kPhysicsStep);  // as the driver counts a wait
    if (command.verb == Verb::Wait) {
      steps.insert(steps.end(), frames, OneFrame());
    } else if (command.verb == Verb::Hold) {
      steps.push_back(Key(Verb::Down, command.name));
      steps.insert(steps.end(), frames, OneFrame());
      steps.push_back(Key(Verb::Up, command.name));
    } else {
      steps.push_back(command);
    }
  }
  return steps;
}

/// The keys held when the route reaches step `until`.
std::set<std::string> HeldAt(const std::vector<Command>& steps, std::size_t until) {
  std::set<std::string> held;
  for (std::size_t i = 0; i < until && i < steps.size(); ++i) {
    if (steps[i].verb == Verb::Down) held.insert(steps[i].name);
    if (steps[i].verb == Verb::Up) held.erase(steps[i].name);
  }
  return held;
}

std::optional<Vec2> HeroPosition() {
  const Object* hero = Scene::FindTagged(GameConstant::TAG_PLAYER);
  return hero ? std::optional(hero->Position()) : std::nullopt;
}

bool HeroGrounded() {
  const Object* hero = Scene::FindTagged(GameConstant::TAG_PLAYER);
  const Player* player = hero ? hero->Get<Player>() : nullptr;
  return player && player->isGround();
}

/// Where the carriers that run on their own clock stand: the platforms going back and forth or round a loop, and
/// the floating islands; in the scene's order, which is the same in every run of a level.
std::vector<Vec2> Clockwork() {
  const auto isClockwork = [](Component& component) {
    if (const auto* platform = dynamic_cast<const MovingPlatform*>(&component)) {
      return platform->autoPlay && platform->platformType != MovingPlatform::MovingPlatformType::Elevator;
    }
    return component.TypeName() == kIsland;
  };
  std::vector<Vec2> where;
  for (const Component* carrier : Lifecycle::FindComponents(isClockwork)) where.push_back(carrier->object().Position());
  return where;
}

/// Whether a platform standing at `where` is in view of the hero standing at `hero`: the camera comes to rest with
/// him in the middle, and may not have got there yet when he stops.
bool InView(Vec2 where, Vec2 hero) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Bounds view = camera->View();
  const float halfWidth = view.Size().x / 2;
  return std::abs(where.x - hero.x) <= halfWidth + kCarrierHalfWidth && where.y >= view.min.y && where.y <= view.max.y;
}

/// What the hub tells of one run.
struct Watch : Tracked {
  bool playing = false;
  bool finished = false;  // the hero reached the exit
  bool won = false;
  bool revived = false;
  bool resumed = false;  // the hero has the keys again
  int deaths = 0;

  Watch() {
    GameController::updateHealthEvent.Subscribe(this, [this](float percent, bool) { deaths += percent <= 0; });
    GameController::readyPlayEvent.Subscribe(this, [this] { playing = true; });
    GameController::stopPlayerEvent.Subscribe(this, [this](bool isFinish) { finished = finished || isFinish; });
    GameController::updateRevivalCameraEvent.Subscribe(this, [this](Vec2) { revived = true; });
    GameController::resumePlayerEvent.Subscribe(this, [this] { resumed = true; });
    GameController::quitEvent.Subscribe(this, [this](QuitGameReason reason) {
      won = won || reason == QuitGameReason::Next ||
            (reason == QuitGameReason::Win && MainModel::levelResult && MainModel::levelResult->isComplete);
    });
  }
};

/// The route's next step; past its end, frames of standing until the level has ended, since a route may end as the
/// hero reaches the exit.
std::optional<Command> Next(const std::vector<Command>& steps, std::size_t& next, const Watch& watch) {
  if (next < steps.size()) return steps[next++];
  return watch.won || next++ >= steps.size() + kLongestEnding ? std::nullopt : std::optional(OneFrame());
}

/// Where the plain route raises its checkpoints and reaches the exit.
struct Survey {
  struct Raised {
    std::size_t step = 0;
    Vec2 hero;
    Vec2 point;  // where the checkpoint revives
  };
  std::vector<Raised> checkpoints;
  std::optional<std::size_t> finish;
  bool won = false;
  /// Where the hero stood before each step, whether on his feet, and where the clockwork platforms were.
  std::vector<Vec2> trail;
  std::vector<bool> grounded;
  std::vector<std::vector<Vec2>> clockwork;
  /// Whether the route holds Left or Right at each step.
  std::vector<bool> walks;

  /// The checkpoint that revives at `point`, if the route raised it.
  const Raised* At(Vec2 point) const {
    for (const Raised& raised : checkpoints) {
      if (raised.point == point) return &raised;
    }
    return nullptr;
  }

  /// Whether the route had the hero on his feet on the floor at height `floor` before step `i`. The feet learn of the
  /// ground a frame or two after they touch it, and a route may jump again as they do: a level frame counts too.
  bool OnFloor(std::size_t i, float floor) const {
    return std::abs(trail[i].y - floor) <= kSameFloor &&
           (grounded[i] || (i > 0 && std::abs(trail[i].y - trail[i - 1].y) <= kLevel));
  }

  /// Where a hero revived at the checkpoint raised at `raised`, standing at `hero`, walks back to: the step at which
  /// the route first had him on his feet on that floor from then on (where it landed him), else the last before
  /// (where it took off), else the step that raised it.
  std::size_t StandStep(std::size_t raised, Vec2 hero) const {
    auto onFloor = [&](std::size_t i) { return OnFloor(i, hero.y); };
    for (std::size_t i = raised; i <= raised + kStandWindow && i < trail.size(); ++i) {
      if (onFloor(i)) return i;
    }
    for (std::size_t i = raised; i + kStandWindow > raised && i > 0; --i) {
      if (onFloor(i - 1)) return i - 1;
    }
    return raised;
  }

  /// The step within `window` of `around` at which the route had the hero on his feet on the floor `hero` stands
  /// on, nearest to him; failing that, the step at which the route had him nearest.
  std::size_t NearestStep(std::size_t around, std::size_t window, Vec2 hero) const {
    std::optional<std::size_t> onFloor;
    std::size_t nearest = around;
    const std::size_t from = around > window ? around - window : 0;
    for (std::size_t i = from; i <= around + window && i < trail.size(); ++i) {
      if ((trail[i] - hero).Length() < (trail[nearest] - hero).Length()) nearest = i;
      if (OnFloor(i, hero.y) && (!onFloor || std::abs(trail[i].x - hero.x) < std::abs(trail[*onFloor].x - hero.x))) {
        onFloor = i;
      }
    }
    return onFloor.value_or(nearest);
  }

  /// Whether the route stands the hero still from `step` for a while.
  bool Stands(std::size_t step) const {
    if (step + kShortestStand > walks.size() || step >= grounded.size() || !grounded[step]) return false;
    for (std::size_t i = step; i < step + kShortestStand; ++i) {
      if (walks[i]) return false;
    }
    return true;
  }
};

Survey SurveyRoute(const std::vector<Command>& steps, const std::string& name, std::ostream& log) {
  Survey survey;
  std::set<std::string> held;
  for (const Command& step : steps) {
    survey.walks.push_back(held.contains("Left") || held.contains("Right"));
    if (step.verb == Verb::Down) held.insert(step.name);
    if (step.verb == Verb::Up) held.erase(step.name);
  }
  Watch watch;
  std::size_t next = 0;
  std::optional<Vec2> raised;
  const Playtest::CommandSource source = [&]() -> std::optional<Command> {
    survey.trail.push_back(HeroPosition().value_or(Vec2{}));
    survey.grounded.push_back(HeroGrounded());
    survey.clockwork.push_back(Clockwork());
    if (watch.playing) {
      const std::optional<Vec2> point = MainModel::savePoint;
      if (point && point != raised) {
        raised = point;
        survey.checkpoints.push_back({next, HeroPosition().value_or(*point), *point});
      }
      if (watch.finished && !survey.finish) survey.finish = next;
    }
    return Next(steps, next, watch);
  };
  std::ostringstream ignored;
  const int status = Playtest::Run(source, name, kWindow, {}, ignored, log);
  survey.won = status == 0 && watch.won;
  return survey;
}

/// One run that dies after checkpoint `raised`, at step `deathAt`, and plays on from the checkpoint once revived.
/// A later death is met as a player meets it: revived at the checkpoint last raised, the hero walks back and goes
/// on a little later each time. Empty when the exit was reached; otherwise what went wrong.
std::string ReviveAndGoOn(const std::vector<Command>& steps, const Survey& survey, const Survey::Raised& raised,
                          std::size_t deathAt, int delay, int nudge, const std::string& name, std::ostream& log) {
  enum class Phase { Route, Dying, Standing, Walking, Settling, Resumed };
  Phase phase = Phase::Route;
  Watch watch;
  std::deque<Command> queued;
  std::size_t next = 0;
  std::int64_t since = 0;  // the frame the phase began
  std::string trouble;
  std::string walkKey;
  const Survey::Raised* target = &raised;  // the checkpoint the hero walks back to
  std::size_t stand = raised.step;         // the step at which the route had him where he walks back to
  int retries = 0;
  int steady = 0;  // frames the revived hero has stood near the checkpoint
  // Waiting for the platforms in view: the stand last waited at, the frames waited there, and where the clockwork
  // platforms were in the frames of this run.
  std::size_t resumedAt = 0;
  std::optional<std::size_t> waitedAt;
  int waited = 0;
  std::vector<std::vector<Vec2>> clockwork;
  std::vector<bool> seen;  // the clockwork platforms the hero has seen while waiting at this stand
  // Whether the clockwork platforms he has seen move as they did when the route stood at `step`: where they are now
  // and where they were a while ago, against the same moments of the route. A platform that comes into view only
  // now and then is watched the whole time he waits, as a player watches it go and come back.
  auto inStep = [&](std::size_t step) {
    const std::vector<Vec2>& now = clockwork.back();
    const Vec2 hero = HeroPosition().value_or(Vec2{});
    seen.resize(now.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
      seen[i] = seen[i] || InView(now[i], hero);
      if (!seen[i]) continue;
      for (std::size_t back = 0; back <= kCarrierLook && back <= step && back < clockwork.size();
           back += kCarrierGlance) {
        const std::vector<Vec2>& then = clockwork[clockwork.size() - 1 - back];
        const std::vector<Vec2>& planned = survey.clockwork[step - back];
        if (then.size() != now.size() || planned.size() != now.size()) return true;  // a platform has gone
        if ((then[i] - planned[i]).Length() > kCarrierMatch) return false;
      }
    }
    return true;
  };

  Vec2 last;  // where the hero last stood
  const Playtest::CommandSource source = [&]() -> std::optional<Command> {
    if (const std::optional<Vec2> hero = HeroPosition()) last = *hero;
    clockwork.push_back(Clockwork());
    if (!queued.empty()) {
      Command command = queued.front();
      queued.pop_front();
      return command;
    }
    const std::int64_t frames = Clock::Frame() - since;
    auto enter = [&](Phase to) {
      phase = to;
      since = Clock::Frame();
    };
    switch (phase) {
      case Phase::Route:
        if (next == deathAt) {
          for (const std::string& key : HeldAt(steps, next)) queued.push_back(Key(Verb::Up, key));
          enter(Phase::Dying);
          return OneFrame();
        }
        break;
      case Phase::Dying:
        // The hub ignores harm while the hero is shielded: keep trying until it takes.
        if (MainModel::health > 0 && !watch.revived) GameController::UpdateHealth(-kLethal);
        if (watch.revived) {
          target = MainModel::savePoint ? survey.At(*MainModel::savePoint) : nullptr;
          if (!target) {
            trouble = "the hero was revived where the route raised no checkpoint";
            return std::nullopt;
          }
          steady = 0;
          watch.resumed = false;
          enter(Phase::Standing);
        }
        if (frames > kLongestRevive) {
          trouble = "the hero was not revived at the checkpoint";
          return std::nullopt;
        }
        return OneFrame();
      case Phase::Standing: {
        const std::optional<Vec2> hero = HeroPosition();
        steady = hero && watch.resumed && HeroGrounded() ? steady + 1 : 0;
        if (frames > kLongestRevive) {
          trouble = "the revived hero did not stand at the checkpoint";
          return std::nullopt;
        }
        if (steady >= kReviveSettle) {
          stand = survey.StandStep(target->step, *hero);
          enter(Phase::Walking);
        }
        return OneFrame();
      }
      case Phase::Walking: {
        const std::optional<Vec2> hero = HeroPosition();
        if (!hero) {
          trouble = "no hero after the revive";
          return std::nullopt;
        }
        const Vec2 spot = survey.trail[stand];
        const float gap = spot.x - hero->x;
        const std::string key = gap > 0 ? "Right" : "Left";
        if (std::abs(gap) <= kCloseEnough || (!walkKey.empty() && walkKey != key)) {
          if (!walkKey.empty()) queued.push_back(Key(Verb::Up, walkKey));
          walkKey.clear();
          enter(Phase::Settling);
          return OneFrame();
        }
        if (frames > kLongestWalkBack) {
          trouble = fmt::format("the hero could not walk back from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", hero->x,
                                hero->y, spot.x, spot.y);
          return std::nullopt;
        }
        if (walkKey.empty()) {
          walkKey = key;
          return Key(Verb::Down, key);
        }
        return OneFrame();
      }
      case Phase::Settling:
        if (frames < kSettleBeforeResume + (delay + retries * kRetryDelay) % (kLongestResumeDelay + 1)) {
          return OneFrame();
        }
        next = survey.NearestStep(stand, kResumeWindow, HeroPosition().value_or(survey.trail[stand]));
        if (const auto nudged = static_cast<std::ptrdiff_t>(next) + nudge;
            nudged >= 0 && nudged < static_cast<std::ptrdiff_t>(steps.size())) {
          next = static_cast<std::size_t>(nudged);
        }
        resumedAt = next;
        waitedAt.reset();
        for (const std::string& key : HeldAt(steps, next)) queued.push_back(Key(Verb::Down, key));
        enter(Phase::Resumed);
        return OneFrame();
      case Phase::Resumed:
        if (MainModel::health <= 0 && !watch.won) {
          if (++retries > kRetries) {
            trouble = fmt::format("the hero died {} times more after the revive", retries);
            return std::nullopt;
          }
          for (const std::string& key : HeldAt(steps, next)) queued.push_back(Key(Verb::Up, key));
          watch.revived = false;
          enter(Phase::Dying);
          return OneFrame();
        }
        // At the start of each stand of the route, and where it is taken up again, the hero waits until the
        // platforms in view come round to where they were, but no longer than any of them takes to come round.
        if (survey.Stands(next) && (next == resumedAt || next == 0 || !survey.Stands(next - 1)) && HeroGrounded()) {
          if (waitedAt != next) {
            waitedAt = next;
            waited = 0;
            seen.clear();
          }
          if (waited < kLongestCarrierWait && !inStep(next)) {
            ++waited;
            return OneFrame();
          }
        }
        break;
    }
    return Next(steps, next, watch);
  };
  std::ostringstream ignored;
  const int status = Playtest::Run(source, name, kWindow, {}, ignored, log);
  if (!trouble.empty()) return trouble;
  if (status != 0) return "the run failed";
  if (phase != Phase::Resumed) return "the route ended before the death";
  if (watch.won) return {};
  return fmt::format("the rest of the route did not reach the exit: it ended at ({:.1f}, {:.1f}) after {} deaths",
                     last.x, last.y, watch.deaths);
}

}  // namespace

int Checkpoints(const std::string& routes, const std::string& level, std::ostream& out) {
  std::ifstream in(routes + "/" + level + ".txt");
  std::stringstream route;
  route << in.rdbuf();
  std::string error;
  const std::optional<Script> script =
      ParseScript("next " + level + "\nset user-heart " + std::to_string(kHearts) + "\n" + route.str(), level, &error);
  if (!in || !script) {
    out << level << ": " << (in ? error : "no route") << std::endl;
    return 1;
  }
  const std::vector<Command> steps = FrameByFrame(*script);

  std::ostringstream log;
  const Survey survey = SurveyRoute(steps, level, log);
  if (!survey.won || !survey.finish) {
    out << level << ": the route itself does not win\n" << log.str();
    return 1;
  }
  if (survey.checkpoints.empty()) {
    out << level << ": the route raises no checkpoint" << std::endl;
    return 0;
  }

  int failed = 0;
  const std::size_t count = survey.checkpoints.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Survey::Raised& raised = survey.checkpoints[i];
    const std::size_t before = i + 1 < count ? survey.checkpoints[i + 1].step : *survey.finish;
    const std::size_t deathAt = std::min(raised.step + kDeathLead, before > kDeathLead ? before - kDeathLead : 0);
    std::ostringstream runLog;
    std::string trouble;
    int delay = 0;
    int nudge = 0;
    for (std::size_t tried = 0; delay <= kLongestResumeDelay; delay += kResumeDelayStep, ++tried) {
      nudge = kNudges[tried % kNudges.size()];
      runLog.str({});
      trouble = ReviveAndGoOn(steps, survey, raised, deathAt, delay, nudge, level, runLog);
      if (trouble.empty()) break;
    }
    out << fmt::format("{}: checkpoint {} of {}, raised at ({:.1f}, {:.1f}) after {:.1f} s, died {:.1f} s later: {}",
                       level, i + 1, count, raised.hero.x, raised.hero.y, raised.step * Clock::kPhysicsStep,
                       (deathAt - raised.step) * Clock::kPhysicsStep,
                       trouble.empty() ? fmt::format("revived there and reached the exit, going on {:.2f} s later{}",
                                                     (kSettleBeforeResume + delay) * Clock::kPhysicsStep,
                                                     nudge > 0   ? " a step on"
                                                     : nudge < 0 ? " a step back"
                                                                 : "")
                                       : trouble)
        << std::endl;
    if (!trouble.empty()) {
      out << runLog.str();
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
