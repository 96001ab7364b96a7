#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Component;
struct RoutineTask;

/// Something a routine can `co_await`. Make one with the functions below.
struct Wait {
  enum class Kind { Frames, EndOfFrame, Seconds, RealSeconds, Condition };

  Kind kind = Kind::Frames;
  double amount = 0;
  std::function<bool()> condition;
};

inline Wait Frames(int count) { return {Wait::Kind::Frames, static_cast<double>(count), {}}; }
inline Wait NextFrame() { return Frames(1); }
/// After this frame's late updates.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
/// Game time; always at least one frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds, {}}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds, {}}; }
/// Tested at once, then every frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// A sequence in time, written as a coroutine and started with `Component::Run`. It can await a `Wait`, another
/// routine (which then runs inside it) or anything with `IsDone()`: a load, a tween, a `RoutineHandle`.
///
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
  ~Routine() {
    if (m_frame) m_frame.destroy();
  }

 private:
  friend class Routines;

  explicit Routine(Frame frame) : m_frame(frame) {}

  Frame m_frame;
};

struct Routine::promise_type {
  /// Suspends unless the wait is already over.
  struct Pause {
    bool over;
    bool await_ready() const { return over; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  Pause await_transform(Wait wait);
  Pause await_transform(Routine inner);
  template <class Operation>
    requires requires(const Operation& operation) { operation.IsDone(); }
  Pause await_transform(Operation operation) {
    return await_transform(Until([operation = std::move(operation)] { return operation.IsDone(); }));
  }

  RoutineTask* task = nullptr;
};

/// Refers to a running routine; harmless once it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  bool IsDone() const { return !IsRunning(); }
  /// A routine that stops itself goes on to its next wait and ends there.
  void Stop();

 private:
  friend class Routines;

  std::weak_ptr<RoutineTask> m_task;
};

/// The scheduler behind `Component::Run`.
class Routines {
 public:
  static RoutineHandle Start(Component& owner, Routine routine);
  static void StopAll(const Component& owner);

  static void ResumeAfterUpdates();
  static void ResumeAtEndOfFrame();
  /// Frees the routines that have ended.
  static void Sweep();

 private:
  friend struct Routine::promise_type;

  static void Push(RoutineTask& task, Routine routine);
  static void Resume(RoutineTask& task);
};
