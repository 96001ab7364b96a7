// The three bosses from the packed game, fought by a stand-in hero that dies and comes back at many moments of the
// boss's cycle: each time, the boss must go on with one attack loop only.
#include <string>
#include <vector>

#include "boss_fixture.h"
#include "engine/scene/templates.h"
#include "game/bosses/boss1/object_boss1.h"
#include "game/bosses/boss2/object_boss2.h"
#include "game/bosses/boss3/object_boss3.h"
#include "game/core/config_assets.h"

namespace {

/// The clips a boss starts on its base track, each with when it started, counted from a moment.
struct ClipLog : Tracked {
  std::vector<std::pair<std::string, int>> clips;
  std::int64_t from = 0;

  void Listen(SkeletonAnimation& spine) {
    spine.Tracks().onStart.Subscribe(this, [this](TrackEntry& entry) {
      if (entry.Track() == 0) clips.emplace_back(std::string(entry.Name()), static_cast<int>(Clock::Frame() - from));
    });
  }
  void Restart() {
    clips.clear();
    from = Clock::Frame();
  }
};

class BossRevive : public BossTest {
 protected:
  BossRevive() { LoadPackedLevel(); }

  /// The boss of `name` on the floor at x 0, the hero far to its left, its fight begun.
  ObjectBoss& Fight(std::string_view name) {
    Make(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [200, 1]}})");
    Hero({-60, 0});
    Object& boss = Spawn(*Templates::Find(name), nullptr, {0, 0});
    RunFrames(2);
    auto& fighter = *boss.Get<ObjectBoss>();
    log.Listen(*fighter.spine);
    log.Restart();
    GameController::ReadyPlay();
    return fighter;
  }

  /// The hero falls, and comes back at its checkpoint a second later.
  static void DieAndRevive() {
    GameController::StopPlayer(false);
    RunSeconds(1);
    GameController::DoRevival();
  }

  ClipLog log;
};

TEST_F(BossRevive, EveryBossGoesOnWithOneLoopWhereverInItsCycleTheHeroFalls) {
  struct Case {
    const char* boss;
    float cycle;  // seconds of one calm cycle, from the start wait on
  };
  const Case cases[] = {{"boss-1", 4.1f}, {"boss-2", 9}, {"boss-3", 17}};
  constexpr int kMoments = 7;
  for (const Case& c : cases) {
    // What one loop does in two cycles from its start.
    Fight(c.boss);
    RunSeconds(2 * c.cycle);
    const auto reference = log.clips;
    ASSERT_GE(reference.size(), 3u) << c.boss;
    Scene::Clear();
    for (int k = 0; k < kMoments; ++k) {
      const float moment = c.cycle * static_cast<float>(k) / kMoments + 0.37f;
      SCOPED_TRACE(fmt::format("{} falls {:.2f} s into the fight", c.boss, moment));
      ObjectBoss& boss = Fight(c.boss);
      RunSeconds(moment);
      DieAndRevive();
      log.Restart();
      RunSeconds(2 * c.cycle);
      EXPECT_EQ(log.clips, reference);
      EXPECT_FALSE(boss.isDead());
      if (auto* gunner = boss.object().Get<ObjectBoss1>()) {
        EXPECT_FALSE(gunner->readyPower());
      }
      Scene::Clear();
    }
  }
}

TEST_F(BossRevive, ADeadBossIgnoresTheHerosRevival) {
  for (const char* name : {"boss-1", "boss-2", "boss-3"}) {
    SCOPED_TRACE(name);
    ObjectBoss& boss = Fight(name);
    RunSeconds(3);
    boss.Hurt(boss.health * 10);
    ASSERT_TRUE(boss.isDead());
    RunFrames(2);
    log.Restart();
    DieAndRevive();
    RunFrames(2);
    for (const auto& [clip, frame] : log.clips) EXPECT_EQ(clip, "dead") << "nothing but its fall plays";
    Clock::SetTimeScale(1);
    Scene::Clear();
  }
}

TEST_F(BossRevive, TheGunnerRevivedInMidLeapStandsOnTheFloorAndItsGrowlEnds) {
  ObjectBoss& boss = Fight("boss-1");
  auto& gunner = *boss.object().Get<ObjectBoss1>();
  ASSERT_TRUE(RunUntil([&] { return gunner.state() == ObjectBoss1::State::Jump && boss.Position().y > 3; }, 8));
  DieAndRevive();
  RunFrames(1);
  EXPECT_FLOAT_EQ(boss.Position().y, 0) << "on the floor at once";
  const float x = boss.Position().x;
  RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(boss.Position().y, 0) << "no leap goes on";
  EXPECT_FLOAT_EQ(boss.Position().x, x);
}

}  // namespace
