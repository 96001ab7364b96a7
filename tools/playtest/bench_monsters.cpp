/*
 * Times engine frames over a generated strip of monsters and writes the figures as one JSON line.
 * BuildScene mounts the assets, lays out the strip and leaves its parent object in s_level, which
 * the shot and survivor counts then walk. The seed therefore comes first, the scene next, the
 * timed loop after it, and the engine is shut down only once the counts are taken.
 */
#include "bench_monsters.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/draw.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/flow/encrypted_bundle_provider.h"
#include "game/monsters/object_monster_summon.h"

namespace {

// The parse result is dereferenced unchecked, so the text must be valid JSON.
Data Json(std::string_view text) { return *Data::Parse(text); }

constexpr int kMonsters = 100;
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;
constexpr double kMedian = 0.5;
constexpr double kPercentile = 0.99;
constexpr std::uint64_t kSeed = 1;
constexpr float kSpacing = 4;      // units between two monsters on the strip
constexpr float kHeroAhead = 2.5;  // units from a monster to the stand-in hero it attacks
constexpr float kHealth = 1e6f;    // nobody dies while it is timed
constexpr float kFlyerHeight = 3;  // units above the floor at which the flyers hang
// Dealt out in turn by index: 100 monsters over 11 kinds make nine full rounds and one more stove.
constexpr std::array<std::string_view, 11> kKinds = {
    "monster-stove", "monster-gunner", "monster-acid",    "monster-twingun", "monster-sentry", "monster-staff",
    "monster-rifle", "monster-caller", "monster-carrier", "monster-dropper", "monster-gunship"};

// A new airborne kind in kKinds must be added here too, or it spawns at floor height.
bool Flies(std::string_view kind) {
  return kind == "monster-carrier" || kind == "monster-dropper" || kind == "monster-gunship";
}

/// A long floor closed by walls, the effects layer, and a monster every few units with a target beside it.
Object* s_level = nullptr;

void BuildScene() {
  Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
  // A failed mount is only logged here and the run goes on; the error count turns it into a
  // failing exit code at the end.
  if (const std::string problem = Assets::MountAll(); !problem.empty()) Log::Error("{}", problem);
  Sprites::Refresh();
  Scene::Change("bench", Data::Map({{"children", Data::Map({{"camera", Data::Map({{"Camera", Data::Map()}})}})}}));
  Engine::RunFrame(Clock::kPhysicsStep);
  // 100 monsters at 4 units give 400, so the floor is 408 wide around x 200, from -4 to 404. The
  // spare end matters: the first stove, at 0, has its target at -2.5.
  const float length = kMonsters * kSpacing;
  Instantiate("effects", Json(R"({"tag": "effect"})"));
  Instantiate("floor", Json(fmt::format(R"({{"layer": "ground", "tag": "ground", "position": [{}, -0.5],
      "BoxCollider": {{"size": [{}, 1]}}}})",
                                        length / 2, length + kSpacing * 2)));
  Object& level = Instantiate("level", Json("{}"));
  s_level = &level;
  for (int i = 0; i < kMonsters; ++i) {
    const float x = kSpacing * static_cast<float>(i);
    const std::string_view kind = kKinds[i % kKinds.size()];
    Object& monster = Spawn(*Templates::Get(kind), &level, {x, Flies(kind) ? kFlyerHeight : 0});
    if (auto* base = monster.Get<ObjectBase>()) base->health = base->m_currentHp = static_cast<int>(kHealth);
    // Callers go through their call, but bring no copies: the count stays at 100.
    if (auto* summon = monster.Get<ObjectMonsterSummon>()) summon->stop = true;
    // The stove spits to its left; everything else turns to or faces right.
    const float side = kind == "monster-stove" ? -1.0f : 1.0f;
    // Targets get no parent, which keeps them out of the counts over the level's children. Where a
    // gunship at 40 precedes a stove at 44, their targets stand at 42.5 and 41.5, and the 0.8 wide
    // boxes just clear each other.
    Instantiate("target", Json(fmt::format(R"({{"layer": "player", "tag": "Player", "position": [{}, 0],
        "Rigidbody": {{"type": "Kinematic"}}, "BoxCollider": {{"size": [0.8, 2], "offset": [0, 1]}}}})",
                                           x + side * kHeroAhead)));
  }
}

// Nearest rank on a sorted copy, so the caller's order stays. For 600 samples, 0.99 gives rank
// 594, index 593. Needs at least one sample and a fraction above 0.
double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  const auto index = std::size_t(std::ceil(fraction * double(samples.size()))) - 1;
  return samples[std::min(index, samples.size() - 1)];
}

int Shots() {
  int count = 0;
  for (Object* object : s_level->Children()) count += object->Name().starts_with("shot") ? 1 : 0;
  return count;
}

}  // namespace

int BenchMonsters(std::ostream& out) {
  Random::Seed(kSeed);
  BuildScene();
  std::vector<double> updateMs;
  int shotsMax = 0;
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    Engine::RunFrame(Clock::kPhysicsStep);
    // Taken before the shots are counted, so that walk stays out of the measured time.
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (frame >= kWarmUpFrames) updateMs.push_back(spent.count());
    // Unlike the timings, the peak includes the warm-up frames.
    shotsMax = std::max(shotsMax, Shots());
  }
  int alive = 0;
  for (Object* object : s_level->Children()) alive += object->IsActive() && object->Get<ObjectBase>() ? 1 : 0;
  const Data line = Data::Map({
      {"update_ms_p50", Percentile(updateMs, kMedian)},
      {"update_ms_p99", Percentile(updateMs, kPercentile)},
      {"update_ms_mean", std::accumulate(updateMs.begin(), updateMs.end(), 0.0) / double(updateMs.size())},
      {"monsters", alive},
      {"shots_max", shotsMax},
      {"frames", kFrames},
  });
  out << line.ToJson() << std::endl;
  Engine::Shutdown();
  return Log::ErrorCount() > 0 ? 1 : 0;
}
