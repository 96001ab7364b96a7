/*
 * Runs routines as tasks, each a stack of coroutines with the innermost on top. `Start` runs a
 * task up to its first wait; after that, one pass per frame resumes the tasks whose wait is due
 * and another those waiting for the end of the frame. Stopping only sets `ended`, and `Sweep`
 * frees the task later, so a routine can stop itself while its frame is still executing.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

struct RoutineTask {
  Ref<Component> owner;
  std::vector<Routine> stack;  // each routine awaits the one after it
  Wait wait;
  std::int64_t waitFrame = 0;  // the frame in which the wait began
  double deadline = 0;
  bool waiting = false;
  bool ended = false;

  // Innermost first, since an inner routine may use what lives in an outer one; a vector promises
  // no such order by itself.
  ~RoutineTask() {
    while (!stack.empty()) stack.pop_back();
  }

  bool IsRunning() const { return !ended && owner; }
};

namespace {

/// Absorbs rounding, so that a wait of n physics steps takes n frames and not one more.
constexpr double kTolerance = 1e-4;

std::vector<std::shared_ptr<RoutineTask>> g_tasks;

bool IsDue(RoutineTask& task) {
  // Each wait lasts into a later frame, even `Frames(0)`. `Frames(3)` begun in frame 10 is due in
  // frame 13.
  if (Clock::Frame() == task.waitFrame) return false;
  switch (task.wait.kind) {
    case Wait::Kind::Frames:
      return static_cast<double>(Clock::Frame() - task.waitFrame) >= task.wait.amount;
    case Wait::Kind::Seconds:
      return Clock::Now() >= task.deadline - kTolerance;
    case Wait::Kind::RealSeconds:
      return Clock::RealNow() >= task.deadline - kTolerance;
    case Wait::Kind::Condition:
      try {
        return task.wait.condition();
      } catch (const std::exception& reason) {
        ReportAbandoned(task.owner, reason);
        task.ended = true;
      }
      break;
    case Wait::Kind::EndOfFrame:
      break;
  }
  return false;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
  // Ends the whole task: an exception in an inner routine does not reach the one awaiting it. The
  // bare `throw` hands the current exception to `Guarded`.
  task->ended = true;
  Guarded(task->owner, [] { throw; });
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) {
  if (wait.kind == Wait::Kind::Condition && task->IsRunning() && wait.condition()) return {true};
  task->deadline = (wait.kind == Wait::Kind::RealSeconds ? Clock::RealNow() : Clock::Now()) + wait.amount;
  task->waitFrame = Clock::Frame();
  task->wait = std::move(wait);
  task->waiting = true;
  return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
  // `waiting` stays false, so the loop in `Resume` enters the inner routine at once, in the same
  // frame.
  Routines::Push(*task, std::move(inner));
  return {false};
}

bool RoutineHandle::IsRunning() const {
  const auto task = m_task.lock();
  return task && task->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto task = m_task.lock()) task->ended = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  RoutineHandle handle;
  // The routine is then discarded without having run, and the empty handle counts as done.
  if (!owner.object().IsActive()) return handle;
  const auto task = g_tasks.emplace_back(std::make_shared<RoutineTask>());
  task->owner = owner;
  handle.m_task = task;
  Push(*task, std::move(routine));
  Resume(*task);
  return handle;
}

void Routines::StopAll(const Component& owner) {
  for (const auto& task : g_tasks) {
    if (task->owner == &owner) task->ended = true;
  }
}

void Routines::Push(RoutineTask& task, Routine routine) {
  routine.m_frame.promise().task = &task;
  task.stack.push_back(std::move(routine));
}

void Routines::Resume(RoutineTask& task) {
  task.waiting = false;
  while (task.IsRunning() && !task.waiting) {
    // A copy of the handle, because the routine may push an inner one and so reallocate the stack.
    const Routine::Frame frame = task.stack.back().m_frame;
    frame.resume();
    if (frame.done()) task.stack.pop_back();
    if (task.stack.empty()) task.ended = true;
  }
}

// Both passes go by index: a routine may start others, which grows the list.
void Routines::ResumeAfterUpdates() {
  for (std::size_t i = 0, count = g_tasks.size(); i < count; ++i) {
    RoutineTask& task = *g_tasks[i];
    if (task.IsRunning() && IsDue(task)) Resume(task);
  }
}

void Routines::ResumeAtEndOfFrame() {
  // The count is taken beforehand, so a routine started during this pass that awaits `EndOfFrame`
  // is not resumed until the next one.
  for (std::size_t i = 0, count = g_tasks.size(); i < count; ++i) {
    RoutineTask& task = *g_tasks[i];
    if (task.IsRunning() && task.wait.kind == Wait::Kind::EndOfFrame) Resume(task);
  }
}

void Routines::Sweep() {
  std::erase_if(g_tasks, [](const auto& task) { return !task->IsRunning(); });
}
