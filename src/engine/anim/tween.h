#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/path.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// Refers to a change over time, made by `Component::Animate`. Every call is harmless on a tween that has ended or
/// was never made. A tween plays from the next tween update on, eased out-quadratic, in game time.
class Tween {
 public:
  static constexpr int kForever = -1;

  using Action = std::function<void()>;
  /// Receives the eased progress.
  using Apply = std::function<void(float)>;
  /// Called once, after the delay: reads the start values and gives the function that applies the progress.
  using Begin = std::function<Apply()>;

  Tween() = default;
  Tween(const Tracked& owner, const Tracked& target, float seconds, Begin begin);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetTimeScale(float scale) const;
  Tween InRealTime() const;
  /// It stays after completing, to be played again in either direction.
  Tween KeepAlive() const;

  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  /// When playing backwards reaches the start.
  Tween OnRewind(Action action) const;
  Tween OnComplete(Action action) const;
  /// Whenever it is killed or is dropped after completing, as long as its owner is there.
  Tween OnKill(Action action) const;

  // A sequence (`Animate().Sequence()`) takes over the tweens given to it. Their delays become gaps in it.

  /// After everything so far.
  Tween Append(const Tween& tween) const;
  /// Together with the tween appended last.
  Tween Join(const Tween& tween) const;
  Tween Insert(float time, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  Tween Pause() const;
  Tween Play() const;
  Tween PlayForward() const;
  Tween PlayBackwards() const;
  Tween Restart() const;
  /// Jumps to a time counted across loops, without callbacks.
  Tween Seek(double seconds) const;
  /// Ends it where it stands, without completing.
  void Kill() const;

  bool IsAlive() const;
  bool IsPlaying() const;
  /// Completed or killed; lets a routine await it.
  bool IsDone() const;
  /// Of one loop.
  double Duration() const;

  static void UpdateAll();

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> m_state;
};

/// Kills the tweens on exactly this object or component.
void KillTweens(const Tracked* target);
inline void KillTweens(const Tracked& target) { KillTweens(&target); }

/// The tweens of an object's placement.
class PlacementTweens {
 public:
  Tween Move(Vec2 to, float seconds) const;
  Tween MoveX(float to, float seconds) const;
  Tween MoveY(float to, float seconds) const;
  Tween MoveBy(Vec2 offset, float seconds) const;
  Tween MoveLocal(Vec2 to, float seconds) const;
  Tween MoveLocalX(float to, float seconds) const;
  Tween MoveLocalY(float to, float seconds) const;
  Tween MoveLocalBy(Vec2 offset, float seconds) const;
  /// A straight move with `count` parabolic hops of that height on top.
  Tween Jump(Vec2 to, float height, int count, float seconds) const;
  /// From where it stands through the points, at constant speed.
  Tween FollowPath(std::vector<Vec2> points, float seconds, PathType type = PathType::Linear) const;
  Tween FollowLocalPath(std::vector<Vec2> points, float seconds, PathType type = PathType::Linear) const;
  /// Trembles `shakesPerSecond` times a second, less and less, and ends where it began.
  Tween Shake(Vec2 strength, float seconds, float shakesPerSecond = 10) const;

  Tween Scale(Vec2 to, float seconds) const;
  Tween Scale(float to, float seconds) const { return Scale({to, to}, seconds); }
  Tween ScaleX(float to, float seconds) const;
  Tween ScaleY(float to, float seconds) const;

  /// The shortest way round to a local angle.
  Tween Rotate(float to, float seconds) const;
  /// To a local angle, with as many full turns as lie between.
  Tween Spin(float to, float seconds) const;
  Tween RotateBy(float degrees, float seconds) const;

  Tween Sequence() const;

 protected:
  PlacementTweens(const Tracked& owner, const Tracked& target, Object& object)
      : m_owner(owner), m_tracked(target), m_object(object) {}

  Tween Make(float seconds, Tween::Begin begin) const { return {m_owner, m_tracked, seconds, std::move(begin)}; }

 private:
  /// Tweens the property behind `get` and `set` to the value that `goal` makes of its start value.
  template <class T, class Goal>
  Tween Property(T (Object::*get)() const, void (Object::*set)(T), float seconds, Goal goal) const;
  Tween Axis(Vec2 (Object::*get)() const, void (Object::*set)(Vec2), float Vec2::*axis, float to, float seconds) const;
  Tween Along(Vec2 (Object::*get)() const, void (Object::*set)(Vec2), std::vector<Vec2> points, float seconds,
              PathType type) const;

  const Tracked& m_owner;
  const Tracked& m_tracked;
  Object& m_object;
};

/// What `Component::Animate` gives: the placement tweens, and those for whatever else the target has.
template <class T>
class TweenMaker : public PlacementTweens {
 public:
  TweenMaker(const Tracked& owner, T& target) : PlacementTweens(owner, target, ObjectOf(target)), m_target(&target) {}

  /// From the value that `get` gives after the delay.
  template <class V, class Get, class Set>
  Tween Value(Get get, V to, float seconds, Set set) const {
    return Make(seconds, [=]() -> Tween::Apply {
      return [=, from = V(get())](float t) mutable { set(t == 1 ? to : Lerp(from, to, t)); };
    });
  }
  /// A member of the target: `Animate(m_camera).Field(&VirtualCamera::size, 5.0f, 1)`.
  template <class V, class Base>
  Tween Field(V Base::*field, std::type_identity_t<V> to, float seconds) const {
    return Variable(m_target->*field, to, seconds);
  }

  Tween Tint(Color to, float seconds) const { return Variable(m_target->color, to, seconds); }
  Tween Fade(float to, float seconds) const {
    if constexpr (requires { m_target->alpha; }) {
      return Variable(m_target->alpha, to, seconds);
    } else {
      return Variable(m_target->color.a, to, seconds);
    }
  }
  Tween Fill(float to, float seconds) const { return Variable(m_target->fillAmount, to, seconds); }
  Tween Resize(Vec2 to, float seconds) const {
    return Value([target = m_target] { return target->Size(); }, to, seconds,
                 [target = m_target](Vec2 size) { target->SetSize(size); });
  }
  Tween MoveAnchored(Vec2 to, float seconds) const {
    return Value([target = m_target] { return target->AnchoredPosition(); }, to, seconds,
                 [target = m_target](Vec2 position) { target->SetAnchoredPosition(position); });
  }

 private:
  static Object& ObjectOf(T& target) {
    if constexpr (std::is_same_v<T, Object>) {
      return target;
    } else {
      return target.object();
    }
  }

  template <class V>
  Tween Variable(V& variable, V to, float seconds) const {
    return Value([&variable] { return variable; }, to, seconds, [&variable](V value) { variable = value; });
  }

  T* m_target;
};
