// How long rigs take to advance: 50 skeletons of 20 bones, each walking on track 0 with a clip mixing in and out on
// track 1, advanced and posed for a few hundred frames. Prints milliseconds per frame for all of them.
//
//   rig-bench [RIG_FILE...]   also reads each rig file and reports its problems (exit 1 if any)

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/content.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"

namespace {

constexpr int kRigs = 50;
constexpr int kBones = 20;
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;
constexpr int kMixEvery = 30;  // frames between changes on the upper track
constexpr float kMix = 0.2f;

/// A tree of bones, two per parent, each keyed in both clips, and a slot on every bone.
std::string BenchRig() {
  std::string text = "bone b0\n";
  for (int bone = 1; bone < kBones; ++bone) {
    text += fmt::format("bone b{} parent=b{} at=0.3,0.2 rotate=10 length=0.3\n", bone, (bone - 1) / 2);
  }
  for (int bone = 0; bone < kBones; ++bone) text += fmt::format("slot s{} bone=b{} attachment=a\n", bone, bone);
  text += "skin default\n";
  for (int bone = 0; bone < kBones; ++bone) text += fmt::format("  s{} a sprite=bench/part\n", bone);
  text += "clip walk length=0.8\n";
  for (int bone = 0; bone < kBones; ++bone) {
    text += fmt::format("  rotate b{} 0=0/smooth 0.2=20/smooth 0.4=0 0.6=-20 0.8=0\n", bone);
    text += fmt::format("  translate b{} 0=0,0 0.4=0,0.05 0.8=0,0\n", bone);
  }
  text += "  event 0.2 step\n  event 0.6 step\n";
  text += "clip aim length=0.5\n";
  for (int bone = kBones / 2; bone < kBones; ++bone) text += fmt::format("  rotate b{} 0=0 0.5=45\n", bone);
  return text;
}

int CheckFiles(int count, char** paths) {
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    std::ifstream file(paths[i]);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> problems;
    if (!file || !ParseRig(text.str(), paths[i], problems)) ++failures;
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    if (!file) fmt::print("{}: cannot be read\n", paths[i]);
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (CheckFiles(argc - 1, argv + 1) > 0) return 1;
  Content::Add("rig/bench", BenchRig());
  std::vector<SkeletonAnimation*> rigs;
  for (int i = 0; i < kRigs; ++i) {
    const std::optional<Data> definition =
        Data::Parse(R"({"SkeletonAnimation": {"rig": "bench", "clip": "walk", "visible": false}})");
    rigs.push_back(Instantiate("rig", *definition).Get<SkeletonAnimation>());
  }
  const auto frame = [&](int index) {
    if (index % kMixEvery == 0) {
      for (SkeletonAnimation* rig : rigs) {
        if (index / kMixEvery % 2 == 0) {
          rig->SetAnimation(1, "aim", true, kMix);
        } else {
          rig->SetEmptyAnimation(1, kMix);
        }
      }
    }
    Engine::RunFrame(Clock::kPhysicsStep);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame(i);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) frame(i);
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  fmt::print("{} rigs of {} bones: {:.3f} ms a frame ({:.2f} us a rig)\n", kRigs, kBones, spent.count() / kFrames,
             spent.count() * 1000 / kFrames / kRigs);
  Engine::Shutdown();
  return 0;
}
