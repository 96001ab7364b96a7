#include "checkpoints.h"

#include <fmt/core.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "driver.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "script.h"

namespace {

/// Hearts enough for every death a run may have: its own and the retries.
constexpr int kHearts = 9;
/// How long before the next checkpoint, or the finish, the hero dies: late enough that the level has moved on past
/// the checkpoint (keys taken, doors opened, lifts ridden), early enough that the next checkpoint is not yet his.
constexpr int kDeathLead = 60;           // frames
constexpr int kLethal = 10000;           // health taken: more than any hero has
constexpr int kLongestRevive = 20 * 60;  // frames from the death to the hero standing again
constexpr int kReviveSettle = 60;        // frames after the revive before the walk back
constexpr int kLongestWalkBack = 8 * 60;
constexpr int kSettleBeforeResume = 20;
constexpr std::size_t kResumeWindow = 30;  // steps either side of the checkpoint's
/// A player who finds a saw or a patrol in the way after a revive waits for it to come round: the run is tried again
/// with the rest of the route begun later by this many frames, up to the most.
constexpr int kResumeDelayStep = 15;
constexpr int kLongestResumeDelay = 4 * 60;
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

/// What the hub tells of one run.
struct Watch : Tracked {
  bool playing = false;
  bool finished = false;  // the hero reached the exit
  bool won = false;
  bool revived = false;
  int deaths = 0;

  Watch() {
    GameController::updateHealthEvent.Subscribe(this, [this](float percent, bool) { deaths += percent <= 0; });
    GameController::readyPlayEvent.Subscribe(this, [this] { playing = true; });
    GameController::stopPlayerEvent.Subscribe(this, [this](bool isFinish) { finished = finished || isFinish; });
    GameController::updateRevivalCameraEvent.Subscribe(this, [this](Vec2) { revived = true; });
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
  /// Where the hero stood before each step.
  std::vector<Vec2> trail;

  /// The checkpoint that revives at `point`, if the route raised it.
  const Raised* At(Vec2 point) const {
    for (const Raised& raised : checkpoints) {
      if (raised.point == point) return &raised;
    }
    return nullptr;
  }

  /// The step near `raised` at which the route had the hero nearest to `hero`: where to take the route up again,
  /// since walking back stops him within a frame's run of the spot, not on it.
  std::size_t NearestStep(const Raised& raised, Vec2 hero) const {
    std::size_t best = raised.step;
    const std::size_t from = raised.step > kResumeWindow ? raised.step - kResumeWindow : 0;
    for (std::size_t i = from; i <= raised.step + kResumeWindow && i < trail.size(); ++i) {
      if ((trail[i] - hero).Length() < (trail[best] - hero).Length()) best = i;
    }
    return best;
  }
};

Survey SurveyRoute(const std::vector<Command>& steps, const std::string& name, std::ostream& log) {
  Survey survey;
  Watch watch;
  std::size_t next = 0;
  std::optional<Vec2> raised;
  const Playtest::CommandSource source = [&]() -> std::optional<Command> {
    survey.trail.push_back(HeroPosition().value_or(Vec2{}));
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
                          std::size_t deathAt, int delay, const std::string& name, std::ostream& log) {
  enum class Phase { Route, Dying, Standing, Walking, Settling, Resumed };
  Phase phase = Phase::Route;
  Watch watch;
  std::deque<Command> queued;
  std::size_t next = 0;
  std::int64_t since = 0;  // the frame the phase began
  std::string trouble;
  std::string walkKey;
  const Survey::Raised* target = &raised;  // the checkpoint the hero walks back to
  int retries = 0;

  Vec2 last;  // where the hero last stood
  const Playtest::CommandSource source = [&]() -> std::optional<Command> {
    if (const std::optional<Vec2> hero = HeroPosition()) last = *hero;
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
          enter(Phase::Standing);
        }
        if (frames > kLongestRevive) {
          trouble = "the hero was not revived at the checkpoint";
          return std::nullopt;
        }
        return OneFrame();
      case Phase::Standing:
        if (frames >= kReviveSettle) enter(Phase::Walking);
        return OneFrame();
      case Phase::Walking: {
        const std::optional<Vec2> hero = HeroPosition();
        if (!hero) {
          trouble = "no hero after the revive";
          return std::nullopt;
        }
        const float gap = target->hero.x - hero->x;
        const std::string key = gap > 0 ? "Right" : "Left";
        if (std::abs(gap) <= kCloseEnough || (!walkKey.empty() && walkKey != key)) {
          if (!walkKey.empty()) queued.push_back(Key(Verb::Up, walkKey));
          walkKey.clear();
          enter(Phase::Settling);
          return OneFrame();
        }
        if (frames > kLongestWalkBack) {
          trouble = fmt::format("the hero could not walk back from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", hero->x,
                                hero->y, target->hero.x, target->hero.y);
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
        next = survey.NearestStep(*target, HeroPosition().value_or(target->hero));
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
    for (; delay <= kLongestResumeDelay; delay += kResumeDelayStep) {
      runLog.str({});
      trouble = ReviveAndGoOn(steps, survey, raised, deathAt, delay, level, runLog);
      if (trouble.empty()) break;
    }
    out << fmt::format("{}: checkpoint {} of {}, raised at ({:.1f}, {:.1f}) after {:.1f} s, died {:.1f} s later: {}",
                       level, i + 1, count, raised.hero.x, raised.hero.y, raised.step * Clock::kPhysicsStep,
                       (deathAt - raised.step) * Clock::kPhysicsStep,
                       trouble.empty() ? fmt::format("revived there and reached the exit, going on {:.2f} s later",
                                                     (kSettleBeforeResume + delay) * Clock::kPhysicsStep)
                                       : trouble)
        << std::endl;
    if (!trouble.empty()) {
      out << runLog.str();
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
