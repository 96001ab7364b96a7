#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../../bosses/boss_fixture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/scene/templates.h"
#include "game/challenge/bosses/object_boss_challenge.h"

/// A walled room from the packed game (floor at y 0 from x 0 to 30, walls 30 high), a stand-in hero and one of the
/// arena bosses, woken by its key as the arena's trigger does.
class ChallengeBossTest : public BossTest {
 protected:
  ChallengeBossTest() { EXPECT_EQ(MountPackedContent(), ""); }

  /// The room and the boss of `name` at `x`, asleep; the hero at `heroX`.
  template <class Boss = ObjectBossChallenge>
  Boss& Build(std::string_view name, float x = 20, float heroX = 5) {
    Make(R"({"tag": "effect"})");
    Floor();
    for (const float wall : {-0.5f, 30.5f}) {
      Make(fmt::format(
          R"({{"layer": "ground", "tag": "ground", "position": [{}, 15], "BoxCollider": {{"size": [1, 30]}}}})", wall));
    }
    hero = &Make(fmt::format(R"({{"layer": "player", "tag": "Player", "position": [{}, 0],
        "Rigidbody": {{"type": "Kinematic"}}, "BoxCollider": {{"size": [0.8, 2], "offset": [0, 1], "trigger": true}},
        "BossTestPlayer": {{}}}})",
                             heroX));
    room = &Make(fmt::format(R"({{"children": {{"boss": {{"template": "{}", "position": [{}, 0]}}}}}})", name, x));
    RunFrames(2);
    Boss& boss = *room->Find("boss")->Get<Boss>();
    boss.spine->Tracks().onStart.Subscribe(&m_clips, [this](TrackEntry& entry) {
      if (entry.Track() == 0) clips.emplace_back(std::string(entry.Name()), Clock::Frame());
    });
    return boss;
  }

  /// Raises the boss's key with `state`, waits for the intro to end and resumes play as the arena screen does.
  void Wake(bool state = true) {
    const int before = hub.activeBoss;
    GameController::DoTrigger("boss", state);
    EXPECT_TRUE(RunUntil([&] { return hub.activeBoss > before; }, 12)) << "the intro ends with the boss bar";
    GameController::ReadyPlay();
  }

  /// The hero falls, and comes back at its checkpoint `downSeconds` later.
  static void DieAndRevive(float downSeconds = 1) {
    GameController::StopPlayer(false);
    RunSeconds(downSeconds);
    GameController::DoRevival();
  }

  /// The clips started on track 0 since frame `from`, each with its frame counted from `from`.
  std::vector<std::pair<std::string, std::int64_t>> ClipsSince(std::int64_t from) const {
    std::vector<std::pair<std::string, std::int64_t>> since;
    for (const auto& [clip, frame] : clips) {
      if (frame >= from) since.emplace_back(clip, frame - from);
    }
    return since;
  }

  /// Seconds from `from` to the first start of `clip` after it; -1 when it never started.
  double FirstStart(std::string_view clip, std::int64_t from) const {
    for (const auto& [name, frame] : clips) {
      if (frame >= from && name == clip) return static_cast<double>(frame - from) * Clock::kPhysicsStep;
    }
    return -1;
  }

  void Reset() {
    Scene::Clear();
    clips.clear();
    hub = {};
    MainModel::health = MainModel::S_MAX_HEALTH;
    Clock::SetTimeScale(1);
  }

  std::vector<std::pair<std::string, std::int64_t>> clips;
  Object* hero = nullptr;
  Object* room = nullptr;

 private:
  Tracked m_clips;
};
