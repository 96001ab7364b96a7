/*
 * Measures how long the engine's frames take over a crowded scene that it builds for itself.
 * Content is mounted and four templates are registered, then copies of them are spawned at random
 * places from a fixed seed. After some warm-up frames it times each engine frame apart from its
 * drawing, and prints the result as one JSON line. Errors logged along the way turn the exit
 * status to 1.
 */
#include "bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/draw.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "game/flow/encrypted_bundle_provider.h"

namespace {

// The total, with triggers, rigs and solids included: the still props make up the rest, 2000 - 200
// - 50 - 900 = 850. Raising another count therefore lowers the number of props, and the three
// together must stay within the total.
constexpr int kObjects = 2000;
constexpr int kMovingTriggers = 200;
// These frames run and are drawn, and count towards the highest draw calls, but their times are
// left out.
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 300;
constexpr double kPercentile = 0.99;
// Fixed, so that places and phases are drawn from the same random sequence in each run.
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
  // The spawn position becomes the centre, and a random phase keeps the movers from circling in
  // step.
  void OnStart() override {
    m_centre = Position();
    m_phase = Random::Float(0, 2 * kPi);
  }
  void OnUpdate() override {
    // The angle comes from the clock rather than from a sum of steps, so no error builds up. At 2
    // radians a second a full circle takes about 3.14 seconds.
    const float angle = m_phase + m_speed * float(Clock::Now());
    SetPosition(m_centre + Vec2{std::cos(angle), std::sin(angle)} * m_radius);
  }

  float m_radius = kMoverRadius;
  float m_speed = kMoverSpeed;
  Vec2 m_centre;
  float m_phase = 0;
};
// Lets the trigger template below name the component in its JSON.
REGISTER_COMPONENT(BenchMover);

/// What the benchmark scene is made of: the demo's own art, colliders and rig, as a level would use them.
constexpr std::string_view kTrigger =
    R"({"BenchMover": {}, "SpriteRenderer": {"sprite": "fixture/crate"}, "BoxCollider": {"trigger": true}})";
constexpr std::string_view kSolid =
    R"({"SpriteRenderer": {"sprite": "fixture/rooftop/top"}, "BoxCollider": {"offset": [0, 0.5]}})";
constexpr std::string_view kProp = R"({"SpriteRenderer": {"sprite": "fixture/rooftop/middle"}})";
constexpr std::string_view kRig = R"({"SkeletonAnimation": {"rig": "robot", "clip": "walk"}})";
constexpr int kRigs = 50;
constexpr int kSolids = 900;

/// A camera, then 200 moving triggers, 50 rigs, and still sprites of which a thousand or so are solid.
void BuildScene() {
  // The provider is set before mounting, and the sprites are refreshed after it, so that they are
  // looked up in the mounted pages. A failed mount is only logged here, but the error count then
  // fails the benchmark.
  Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
  if (const std::string problem = Assets::MountAll(); !problem.empty()) Log::Error("{}", problem);
  Sprites::Refresh();
  Content::Add("template/bench-trigger", std::string(kTrigger));
  Content::Add("template/bench-solid", std::string(kSolid));
  Content::Add("template/bench-prop", std::string(kProp));
  Content::Add("template/bench-rig", std::string(kRig));
  Scene::Change("bench", Data::Map({{"children", Data::Map({{"camera", Data::Map({{"Camera", Data::Map()}})}})}}));
  // This frame runs with the camera alone and lies outside the measured ones.
  Engine::RunFrame(Clock::kPhysicsStep);

  const auto place = [](std::string_view name, int count) {
    Object& original = *Templates::Get(name);
    for (int i = 0; i < count; ++i) {
      // With a spread of 75 by 14, x falls between -37.5 and 37.5 and y between 0 and 14.
      Spawn(original, nullptr, {Random::Float(-kSpread.x / 2, kSpread.x / 2), Random::Float(0, kSpread.y)});
    }
  };
  place("bench-trigger", kMovingTriggers);
  place("bench-rig", kRigs);
  place("bench-solid", kSolids);
  place("bench-prop", kObjects - kMovingTriggers - kRigs - kSolids);
}

// Nearest rank on a sorted copy. For 300 samples at 0.99 the rank is 297, so index 296 is returned
// and three samples lie above it. There must be at least one sample.
double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  const auto index = std::size_t(std::ceil(fraction * double(samples.size()))) - 1;
  return samples[std::min(index, samples.size() - 1)];
}

}  // namespace

int BenchEngine(std::ostream& out) {
  Random::Seed(kSeed);
  BuildScene();

  std::vector<double> updateMs;
  int drawCallsMax = 0;
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    Engine::RunFrame(Clock::kPhysicsStep);
    // Taken before drawing, so the renderer's time stays out of the figure.
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    Renderer::DrawFrame();
    drawCallsMax = std::max(drawCallsMax, Renderer::Stats().drawCalls);
    if (frame >= kWarmUpFrames) updateMs.push_back(spent.count());
  }

  const Data line = Data::Map({
      {"update_ms_p99", Percentile(updateMs, kPercentile)},
      {"draw_calls_max", drawCallsMax},
      {"objects", kObjects},
      {"frames", kFrames},
      {"triggers", kMovingTriggers},
      {"rigs", kRigs},
  });
  out << line.ToJson() << std::endl;
  Engine::Shutdown();
  return Log::ErrorCount() > 0 ? 1 : 0;
}
