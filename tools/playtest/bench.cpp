#include "bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/platform/app_parts.h"
#include "engine/platform/input.h"
#include "engine/render/draw.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kMovingTriggers = 200;
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 300;
constexpr double kPercentile = 0.99;
constexpr std::uint64_t kSeed = 1;
/// The objects fill a strip three views wide, so that most of them are culled as in a level.
constexpr Vec2 kSpread{75, 14};
constexpr float kMoverRadius = 3;  // units
constexpr float kMoverSpeed = 2;   // radians a second

/// Circles its starting point, like a patrolling shot or monster.
class BenchMover : public Component {
 public:
  void Describe(Fields& f) override { f("radius", m_radius)("speed", m_speed); }

 private:
  void OnStart() override {
    m_centre = Position();
    m_phase = Random::Float(0, 2 * kPi);
  }
  void OnUpdate() override {
    const float angle = m_phase + m_speed * float(Clock::Now());
    SetPosition(m_centre + Vec2{std::cos(angle), std::sin(angle)} * m_radius);
  }

  float m_radius = kMoverRadius;
  float m_speed = kMoverSpeed;
  Vec2 m_centre;
  float m_phase = 0;
};
REGISTER_COMPONENT(BenchMover);

/// One page of two sprites, known by size only: the renderer counts its batches without drawing.
constexpr std::string_view kAtlas = R"({"image": "atlas/bench.png", "width": 128, "height": 64, "sprites": {
  "block": {"rect": [0, 0, 64, 64], "pivot": [0.5, 0]}, "spark": {"rect": [64, 0, 32, 32]}}})";

bool Registered(std::string_view component) { return ComponentTypes::Make(component) != nullptr; }

/// Builds the scene from whatever components are built in; returns what had to be left out.
std::vector<std::string> BuildScene() {
  std::vector<std::string> missing;
  Content::Add("atlas/bench", std::string(kAtlas));
  Sprites::Refresh();
  std::string trigger = R"({"BenchMover": {}, "SpriteRenderer": {"sprite": "spark"})";
  if (Registered("BoxCollider")) {
    trigger += R"(, "BoxCollider": {"trigger": true})";
  } else {
    missing.push_back("colliders");
  }
  // The 50 rigs need a rig asset and the skeleton component, neither of which is built in yet.
  missing.push_back("rigs");
  Content::Add("template/bench-trigger", trigger + "}");
  Content::Add("template/bench-still", R"({"SpriteRenderer": {"sprite": "block"}})");

  Data scene = Data::Map();
  if (Registered("Camera")) scene.Entry("children").Entry("camera") = Data::Map({{"Camera", Data::Map()}});
  Scene::Change("bench", scene);
  Engine::RunFrame(Clock::kPhysicsStep);

  Object& moving = *Templates::Get("bench-trigger");
  Object& still = *Templates::Get("bench-still");
  for (int i = 0; i < kObjects; ++i) {
    const Vec2 at{Random::Float(-kSpread.x / 2, kSpread.x / 2), Random::Float(0, kSpread.y)};
    Spawn(i < kMovingTriggers ? moving : still, nullptr, at);
  }
  for (const auto part : AppParts::Missing()) missing.emplace_back(part);
  return missing;
}

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  const auto index = std::size_t(std::ceil(fraction * double(samples.size()))) - 1;
  return samples[std::min(index, samples.size() - 1)];
}

}  // namespace

int BenchEngine(std::ostream& out) {
  Random::Seed(kSeed);
  const std::vector<std::string> missing = BuildScene();

  std::vector<double> updateMs;
  int drawCallsMax = 0;
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    Input::BeginFrame();
    Engine::RunFrame(Clock::kPhysicsStep);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    Renderer::DrawFrame();
    drawCallsMax = std::max(drawCallsMax, Renderer::Stats().drawCalls);
    if (frame >= kWarmUpFrames) updateMs.push_back(spent.count());
  }

  Data missingList = Data::List();
  for (const std::string& part : missing) missingList.Append(part);
  const Data line = Data::Map({
      {"update_ms_p99", Percentile(updateMs, kPercentile)},
      {"draw_calls_max", drawCallsMax},
      {"objects", kObjects},
      {"frames", kFrames},
      {"missing", missingList},
  });
  out << line.ToJson() << std::endl;
  Engine::Shutdown();
  return Log::ErrorCount() > 0 ? 1 : 0;
}
