// Prints how long the physics takes with 200 moving triggers over 2,000 static colliders.

#include <fmt/core.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kStatics = 2000;
constexpr int kStaticColumns = 100;
constexpr int kTriggers = 200;
constexpr int kFrames = 600;
constexpr float kSpacing = 1.5f;
constexpr float kTriggerSpeed = 3;  // units a second
constexpr int kTriggerColumns = 20;
// The 20 by 10 triggers reach 133 by 27 units and the 100 by 20 walls 148.5 by 28.5, so the
// triggers start out spread over the whole field of walls.
constexpr Vec2 kTriggerSpacing{7, 3};
constexpr int kFramesEachWay = 100;

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

int main() {
  for (int i = 0; i < kStatics; ++i) {
    Object& wall = Object::Create("wall");
    const int row = i / kStaticColumns;
    // Wall 250 is in row 2, column 50, and so stands at (75, 3).
    wall.SetPosition(Vec2{static_cast<float>(i % kStaticColumns), static_cast<float>(row)} * kSpacing);
    wall.Add<BoxCollider>();
  }
  std::vector<Rigidbody*> movers;
  for (int i = 0; i < kTriggers; ++i) {
    Object& shot = Object::Create("shot");
    const int row = i / kTriggerColumns;
    shot.SetPosition(Vec2{static_cast<float>(i % kTriggerColumns), static_cast<float>(row)} * kTriggerSpacing);
    shot.Add<Rigidbody>([](Rigidbody& body) { body.SetType(BodyType::Kinematic); });
    shot.Add<CircleCollider>([](CircleCollider& circle) { circle.SetTrigger(true); });
    movers.push_back(shot.Get<Rigidbody>());
  }

  using Clock = std::chrono::steady_clock;
  Clock::duration frames{};
  Clock::duration passes{};
  for (int frame = 0; frame < kFrames; ++frame) {
    // Integer division comes first: frames 0 to 99 give 1, frames 100 to 199 give -1. The 600
    // frames make three trips out and back, which keeps the triggers near the walls.
    const float direction = frame / kFramesEachWay % 2 == 0 ? 1 : -1;
    for (Rigidbody* mover : movers) mover->SetVelocity({kTriggerSpeed * direction, kTriggerSpeed * direction / 2});
    const auto start = Clock::now();
    // The alias above hides the engine's own Clock inside main, so the leading :: is needed to
    // reach it.
    Engine::RunFrame(::Clock::kPhysicsStep);
    frames += Clock::now() - start;
    const auto passStart = Clock::now();
    // Timed apart from the frame, so its cost is not counted in `frames`. It works on the
    // positions the frame has just left.
    Contacts::Update();  // the trigger pass again, alone
    passes += Clock::now() - passStart;
  }
  fmt::print("{} moving triggers over {} static colliders, {} frames\n", kTriggers, kStatics, kFrames);
  fmt::print("  whole physics frame: {:.3f} ms\n", Milliseconds(frames) / kFrames);
  fmt::print("  contact pass alone:  {:.3f} ms\n", Milliseconds(passes) / kFrames);
  Engine::Shutdown();
}
