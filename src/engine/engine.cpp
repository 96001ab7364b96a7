#include "engine/engine.h"

#include "engine/physics/physics.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace {

/// Game seconds that physics has yet to simulate. It runs ahead rather than behind, so this is never above zero
/// between frames, and at a steady 60 frames a second the newest step is the one on screen.
float g_physicsDebt = 0;

void RunPhysics() {
  for (g_physicsDebt += Clock::Delta(); g_physicsDebt > kEpsilon; g_physicsDebt -= Clock::kPhysicsStep) {
    Clock::SetInPhysicsStep(true);
    Lifecycle::RunPhysicsStep();
    if (!Physics::IsSteppedPerFrame()) Physics::Step(Clock::kPhysicsStep);
    Clock::SetInPhysicsStep(false);
  }
  if (Physics::IsSteppedPerFrame() && Clock::Delta() > 0) Physics::Step(Clock::Delta());
  Physics::Interpolate(1 + g_physicsDebt / Clock::kPhysicsStep);
}

}  // namespace

void Engine::RunFrame(float realSeconds) {
  Input::BeginFrame();
  Clock::Advance(realSeconds);
  Http::Poll();
  Lifecycle::RunStarts();
  RunPhysics();
  Lifecycle::RunUpdate();
  Routines::ResumeAfterUpdates();
  Tween::UpdateAll();
  Lifecycle::RunAnimate();
  Lifecycle::RunLateUpdate();
  Routines::ResumeAtEndOfFrame();
  Scene::ApplyChange();
  Lifecycle::EndFrame();
}

void Engine::Shutdown() {
  Lifecycle::RunApplicationQuit();
  Scene::Clear();
  Tween::UpdateAll();
  Lifecycle::EndFrame();
}
