/*
 * Runs tweens from one list, `g_tweens`; a `Tween` handle only looks its state up, so it does
 * nothing once that is gone. `UpdateAll` hands frame time to the top-level tweens through
 * `Advance`, `MoveTo` turns it into a loop and a moment within it, and `Show` eases that moment,
 * applies it and passes it to the children. A sequence is a tween that moves its children itself.
 * Seeking takes the same path with `loud` false.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/clock.h"

struct TweenState {
  struct Child {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Tracked> owner;
  Ref<const Tracked> target;
  Tween::Begin begin;  // none for a sequence
  Tween::Apply apply;
  std::vector<Child> children;  // by start time
  // Where `Join` places its tween: the sequence's length when `Append` was last called.
  double lastAppended = 0;

  double duration = 0;  // of one loop
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float timeScale = 1;
  bool realTime = false;
  bool keepAlive = false;
  Tween::Action onStart, onUpdate, onRewind, onComplete, onKill;

  double waited = 0;    // of the delay
  double position = 0;  // across loops
  double cursor = 0;    // within the loop, as last shown
  bool begun = false;
  bool completed = false;
  bool playing = true;
  bool backwards = false;
  bool nested = false;
  bool killed = false;

  bool IsAlive() const { return !killed && owner && target; }
  double Total() const { return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops; }

  void Call(const Tween::Action& action) const {
    // Runs a copy, since the callback may set this very action anew on its own tween.
    if (action && IsAlive()) Guarded(owner, Tween::Action(action));
  }

  void Kill() {
    // Marked before the call, so that a kill from within `onKill` does not call it again. `Call`
    // would not do here, as the tween no longer counts as alive.
    if (!std::exchange(killed, true) && onKill && owner) Guarded(owner, onKill);
  }

  std::int64_t LoopAt(double time) const {
    if (duration <= 0) return 0;
    // The allowance keeps a seek to a whole number of loops from landing at the end of the loop before.
    const auto loop = static_cast<std::int64_t>(time / duration + 1e-7);
    // The very end belongs to the last loop: 3 loops of 0.5 seconds at time 1.5 give 2, not 3.
    return loops < 0 ? loop : std::min<std::int64_t>(loop, loops - 1);
  }

  bool IsReturning(std::int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

  /// Shows the moment `time` seconds into a loop.
  void Show(std::int64_t loop, double time, bool loud) {
    if (IsReturning(loop)) time = duration - time;
    const float progress = Eased(ease, duration > 0 ? static_cast<float>(time / duration) : 1);
    // Incremental loops build on each other: a progress of 0.25 in loop 2 is applied as 2.25.
    if (apply && IsAlive()) apply(loopType == LoopType::Incremental ? progress + static_cast<float>(loop) : progress);
    // A sequence's ease bends its children's clock: an eased progress of 0.75 over 2 seconds shows
    // them at 1.5. Linear passes the time on as it is, without the trip through float.
    ShowChildren(ease == Ease::Linear ? time : progress * duration, loud);
  }

  void ShowChildren(double time, bool loud) {
    const bool forwards = time >= std::exchange(cursor, time);
    for (std::size_t i = 0; i < children.size() && IsAlive(); ++i) {
      // Going back visits the latest child first, so that the earliest has the last word on
      // anything they share.
      const auto [start, child] = children[forwards ? i : children.size() - 1 - i];
      const double local = time - start;
      // A child that starts exactly now plays when going forwards, but is rewound when going back.
      if (local >= -kTolerance && (local > 0 || forwards)) {
        child->MoveTo(std::max(local, 0.0), loud);
      } else if (child->begun) {
        if (child->position > 0) child->MoveTo(0, false);
        // A child of no length is at position 0 before and after, so only this gets it past the
        // early return in `MoveTo` to complete again in the next loop.
        child->completed = false;
      }
    }
  }

  /// Moves to a time counted across loops; callbacks are called only if `loud`.
  void MoveTo(double time, bool loud) {
    const bool atEnd = time >= Total() - kTolerance;
    time = atEnd ? Total() : time;
    if (!IsAlive() || (begun && time == position && atEnd == completed)) return;
    if (!std::exchange(begun, true)) {
      if (loud) Call(onStart);
      // `apply` is made at the first move, not at creation, so what `begin` reads is as the delay
      // or earlier children left it. If that move is a silent one, `onStart` is not called later
      // either.
      if (begin && IsAlive()) apply = begin();
    }

    const std::int64_t oldLoop = LoopAt(std::exchange(position, time));
    const std::int64_t loop = LoopAt(time);
    completed = atEnd;
    if (loop != oldLoop) {
      const bool forwards = loop > oldLoop;
      // Finishes the loop being left, so that children near its end are not skipped. Going from
      // 0.9 to 3.2 with a duration of 1 shows loop 0 to its end and then loop 3; loops 1 and 2 are
      // not shown.
      Show(oldLoop, forwards ? duration : 0, loud);
      // Back to the new loop's beginning, with whatever sits right there still to come.
      if (loopType != LoopType::Yoyo && forwards) {
        // A time before the first child rewinds even those that start at 0, so the loud `Show`
        // below plays them anew.
        ShowChildren(-1, false);
      } else {
        Show(loop, forwards ? 0 : duration, false);
      }
    }
    Show(loop, std::clamp(time - static_cast<double>(loop) * duration, 0.0, duration), loud);

    if (!loud) return;
    Call(onUpdate);
    if (!atEnd) return;
    Call(onComplete);
  }

  void Advance(double seconds) {
    if (backwards) {
      MoveTo(std::max(position - seconds, 0.0), true);
      if (position > 0) return;
      // A rewound tween stops but is not killed, so it can be played again.
      playing = false;
      return Call(onRewind);
    }
    if (!begun) {
      waited += seconds;
      if (waited < delay - kTolerance) return;
      // The part of the frame beyond the delay is played: 0.49 waited of 0.5 and a step of 0.03
      // moves it by 0.02.
      seconds = std::max(waited - delay, 0.0);
    }
    MoveTo(position + seconds, true);
    // The completion callback may have restarted it or turned it round.
    if (!completed || backwards) return;
    playing = false;
    if (!keepAlive) Kill();
  }

  /// Absorbs rounding, so that a tween of n frames completes in the nth.
  static constexpr double kTolerance = kEpsilon;
};

namespace {

std::vector<std::shared_ptr<TweenState>> g_tweens;

}  // namespace

Tween::Tween(const Tracked& owner, const Tracked& target, float seconds, Begin begin) {
  const auto& state = g_tweens.emplace_back(std::make_shared<TweenState>());
  state->owner = owner;
  state->target = target;
  // Negative or non-finite lengths become 0, which completes at the first move.
  state->duration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0;
  state->begin = std::move(begin);
  m_state = state;
}

template <class Change>
Tween Tween::With(Change change) const {
  // The locked pointer keeps the state through the change, even if a callback drops it from the
  // list.
  if (const auto state = m_state.lock(); state && state->IsAlive()) change(*state);
  return *this;
}

// clang-format off
Tween Tween::SetEase(Ease ease) const { return With([&](TweenState& t) { t.ease = ease; }); }
Tween Tween::SetDelay(float seconds) const { return With([&](TweenState& t) { t.delay = seconds; }); }
Tween Tween::SetTimeScale(float scale) const { return With([&](TweenState& t) { t.timeScale = scale; }); }
Tween Tween::InRealTime() const { return With([](TweenState& t) { t.realTime = true; }); }
Tween Tween::KeepAlive() const { return With([](TweenState& t) { t.keepAlive = true; }); }
Tween Tween::OnStart(Action action) const { return With([&](TweenState& t) { t.onStart = std::move(action); }); }
Tween Tween::OnUpdate(Action action) const { return With([&](TweenState& t) { t.onUpdate = std::move(action); }); }
Tween Tween::OnRewind(Action action) const { return With([&](TweenState& t) { t.onRewind = std::move(action); }); }
Tween Tween::OnComplete(Action action) const { return With([&](TweenState& t) { t.onComplete = std::move(action); }); }
Tween Tween::OnKill(Action action) const { return With([&](TweenState& t) { t.onKill = std::move(action); }); }
Tween Tween::Pause() const { return With([](TweenState& t) { t.playing = false; }); }
// A tween already back at 0 stays stopped, or it would call `onRewind` again.
Tween Tween::Play() const { return With([](TweenState& t) { t.playing = !t.backwards || t.position > 0; }); }
Tween Tween::PlayForward() const { return With([](TweenState& t) { t.backwards = false; }).Play(); }
Tween Tween::PlayBackwards() const { return With([](TweenState& t) { t.backwards = true; }).Play(); }
// `begun` stays set, so neither the delay nor `begin` is repeated.
Tween Tween::Restart() const { return Seek(0).PlayForward(); }
Tween Tween::Seek(double seconds) const { return With([&](TweenState& t) { t.MoveTo(std::max(seconds, 0.0), false); }); }
Tween Tween::AppendInterval(float seconds) const { return With([&](TweenState& t) { t.duration += seconds; }); }
void Tween::Kill() const { With([](TweenState& t) { t.Kill(); }); }
// clang-format on

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& state) {
    state.loops = count == 0 ? 1 : count;
    state.loopType = type;
  });
}

Tween Tween::Append(const Tween& tween) const {
  // After appending 1 second and then 2, a joined tween starts at 1, together with the second.
  return With([](TweenState& sequence) { sequence.lastAppended = sequence.duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
  return With([&](TweenState& sequence) { Insert(static_cast<float>(sequence.lastAppended), tween); });
}

Tween Tween::Insert(float time, const Tween& tween) const {
  return With([&](TweenState& sequence) {
    const auto child = tween.m_state.lock();
    if (!child) return;
    child->nested = true;
    // An endless child would make the sequence's length infinite, so it plays once.
    child->loops = std::max(child->loops, 1);
    // The delay is read only here, so set it before inserting. Placed at 1 with a delay of 0.5 and
    // a length of 2, the child makes the sequence at least 3.5 long.
    const double start = time + child->delay;
    // The upper bound keeps children with the same start in the order they were added.
    const auto place = std::ranges::upper_bound(sequence.children, start, {}, &TweenState::Child::start);
    sequence.children.insert(place, {start, child});
    sequence.duration = std::max(sequence.duration, start + child->Total());
  });
}

Tween Tween::AppendCallback(Action action) const {
  return With([&](TweenState& sequence) {
    // A tween of no length completes as soon as the sequence reaches it, which calls the action.
    Append(Tween(*sequence.owner, *sequence.target, 0, nullptr).OnComplete(std::move(action)));
  });
}

bool Tween::IsAlive() const {
  const auto state = m_state.lock();
  return state && state->IsAlive();
}

bool Tween::IsPlaying() const { return IsAlive() && m_state.lock()->playing; }
// A finished tween is killed unless kept alive, so one that is gone counts as done, even if it was
// killed early.
bool Tween::IsDone() const { return !IsAlive() || m_state.lock()->completed; }
double Tween::Duration() const { return IsAlive() ? m_state.lock()->duration : 0; }

// By index, since callbacks make new tweens; those wait for the next frame.
void Tween::UpdateAll() {
  for (std::size_t i = 0, count = g_tweens.size(); i < count; ++i) {
    TweenState& tween = *g_tweens[i];
    if (!tween.IsAlive() || !tween.playing || tween.nested) continue;
    const float seconds = (tween.realTime ? Clock::RealDelta() : Clock::Delta()) * tween.timeScale;
    // A stopped clock holds tweens still, but one with neither length nor delay has nothing to
    // wait for and completes anyway.
    if (seconds <= 0 && tween.duration + tween.delay > 0) continue;
    try {
      tween.Advance(seconds);
    } catch (const std::exception& reason) {
      ReportAbandoned(tween.owner, reason);
      tween.Kill();
    }
  }
  // Nested tweens leave the list too: from here on their sequence owns them.
  std::erase_if(g_tweens, [](const auto& tween) { return !tween->IsAlive() || tween->nested; });
}

void KillTweens(const Tracked* target) {
  for (std::size_t i = 0, count = g_tweens.size(); i < count; ++i) {
    // Only marks the tween; `UpdateAll` removes it, so indices stay valid while `onKill` runs. The
    // null test matters because a `Ref` whose target is gone would match null.
    if (target && g_tweens[i]->target == target && !g_tweens[i]->nested) g_tweens[i]->Kill();
  }
}
