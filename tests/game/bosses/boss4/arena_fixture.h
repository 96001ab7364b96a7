#pragma once

#include <string>
#include <vector>

#include "../boss_fixture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/scene/templates.h"
#include "game/bosses/object_boss.h"

/// A walled arena from the packed game, a stand-in hero and one of the real bosses with its summoners beside it.
/// The arena's floor is at y 0 from x `kLeft` to `kRight`, walled at both ends up to 30 units.
class BossArena : public BossTest {
 protected:
  static constexpr float kLeft = 0;
  static constexpr float kRight = 30;

  BossArena() { EXPECT_EQ(MountPackedContent(), ""); }

  /// One moment a clip started on the boss's skeleton.
  struct ClipStart {
    std::string clip;
    double time;
  };

  /// The stand-in hero, whose body a boss passes through (it never moves, so a boss landing on it would stand on
  /// its head for good).
  static Object& Hero(Vec2 at) {
    return Make(fmt::format(R"({{"layer": "player", "tag": "Player", "position": [{}, {}],
        "Rigidbody": {{"type": "Kinematic"}}, "BoxCollider": {{"size": [0.8, 2], "offset": [0, 1], "trigger": true}},
        "BossTestPlayer": {{}}}})",
                            at.x, at.y));
  }

  /// Builds the arena and the boss `name` at `x`, its object's own settings changed by `overrides` (JSON fields
  /// of the boss's component, in braces), and starts the fight as the end of the intro does.
  template <class Boss>
  Boss& Fight(std::string_view name, float x, std::string_view overrides) {
    Make(R"({"tag": "effect"})");
    Floor();
    for (const float wall : {kLeft - 0.5f, kRight + 0.5f}) {
      walls.emplace_back(&Make(fmt::format(
          R"({{"layer": "ground", "tag": "ground", "position": [{}, 15], "BoxCollider": {{"size": [1, 30]}}}})",
          wall)));
    }
    Object& level = Make(fmt::format(R"({{"children": {{"summoner": {{"template": "boss-4-summoner"}},
        "acid-summoner": {{"template": "boss-6-acid-summoner"}},
        "acid-shoot-summoner": {{"template": "boss-6-acid-shoot-summoner"}},
        "jump-point": {{"position": [25, 4]}},
        "ledge": {{"layer": "platform", "position": [25, 3.5], "BoxCollider": {{"size": [6, 1]}}}},
        "boss": {{"template": "{}", "position": [{}, 0], "{}": {}}}}}}})",
                                     name, x, ComponentTypes::NameOf(typeid(Boss)), overrides));
    Object& boss = *level.Find("boss");
    RunFrames(2);
    Boss& fighter = *boss.Get<Boss>();
    // The intro would show the skeleton and start the loop; the tests begin where it ends.
    if (fighter.spine) fighter.spine->object().SetActive(true);
    fighter.spine->Tracks().onStart.Subscribe(&m_clips, [this](TrackEntry& entry) {
      starts.push_back({std::string(entry.Name()), Clock::Now()});
    });
    GameController::ReadyPlay();
    return fighter;
  }

  /// An empty world again, for the next case of a table.
  void Reset() {
    Scene::Clear();
    starts.clear();
    walls.clear();
    MainModel::health = MainModel::S_MAX_HEALTH;
    Clock::SetTimeScale(1);
  }

  /// The hero's death and, `downSeconds` later, its revival at the checkpoint.
  void DieAndRevive(float downSeconds) {
    GameController::StopPlayer(false);
    RunSeconds(downSeconds);
    GameController::DoRevival();
  }

  /// When `clip` started since `from`, in order.
  std::vector<double> StartsOf(std::string_view clip, double from) const {
    std::vector<double> times;
    for (const ClipStart& start : starts) {
      if (start.clip == clip && start.time >= from) times.push_back(start.time);
    }
    return times;
  }

  /// The shortest gap between starts of any of `clips` since `from`; a large number for fewer than two.
  double ShortestGap(std::initializer_list<std::string_view> clips, double from) const {
    std::vector<double> times;
    for (const ClipStart& start : starts) {
      for (std::string_view clip : clips) {
        if (start.clip == clip && start.time >= from) times.push_back(start.time);
      }
    }
    std::sort(times.begin(), times.end());
    double shortest = 1e9;
    for (std::size_t i = 1; i < times.size(); ++i) shortest = std::min(shortest, times[i] - times[i - 1]);
    return shortest;
  }

  std::vector<ClipStart> starts;
  /// The arena's two end walls.
  std::vector<Ref<Object>> walls;

 private:
  Tracked m_clips;
};
