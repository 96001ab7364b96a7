// What the bosses' parts do when what they lean on is gone, cut off or empty.
#include <string>

#include "boss_fixture.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "game/bosses/boss1/object_boss1.h"
#include "game/bosses/boss2/object_boss2.h"
#include "game/bosses/boss3/object_boss3.h"
#include "game/bosses/object_boss_summon_monster.h"
#include "game/combat/object_base.h"
#include "game/core/config_assets.h"

namespace {

class BossParts : public BossTest {
 protected:
  BossParts() {
    LoadPackedLevel();
    Make(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [200, 1]}})");
  }

  template <class T>
  T& Boss(std::string_view name, float x = 0) {
    Object& boss = Spawn(*Templates::Find(name), nullptr, {x, 0});
    RunFrames(2);
    return *boss.Get<T>();
  }

  static int Count(std::string_view component) {
    int count = 0;
    for (Object* top : Scene::TopObjects()) {
      top->Visit([&](Object& o) {
        for (Component* c : o.Components()) count += c->TypeName() == component && o.IsActive() ? 1 : 0;
      });
    }
    return count;
  }

  static std::vector<Object*> PuffsOf(ObjectBoss2& boss) { return boss.object().Find("trail")->Children(); }
};

TEST_F(BossParts, AFistOrABossGoneWhileTheFistIsOutEndsQuietly) {
  for (bool bossGone : {false, true}) {
    SCOPED_TRACE(bossGone ? "the boss is gone" : "the fist is gone");
    Hero({-6, 0});
    auto& boss = Boss<ObjectBoss2>("boss-2");
    GameController::ReadyPlay();
    ASSERT_TRUE(RunUntil([&] { return !boss.fists().empty(); }, 12));
    if (bossGone) {
      boss.object().DestroyNow();
    } else {
      boss.fists().front()->DestroyNow();
    }
    const int before = HealthLost();
    RunSeconds(3);
    if (bossGone) {
      EXPECT_EQ(HealthLost(), before) << "a fist without its boss hurts no one";
    } else {
      EXPECT_TRUE(boss.fists().empty());
    }
    Scene::Clear();
    Make(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [200, 1]}})");
  }
}

TEST_F(BossParts, AShockWaveCutOffByARestartOrADeathLeavesNoPuffThatHurts) {
  for (bool death : {false, true}) {
    SCOPED_TRACE(death ? "death" : "restart");
    Hero({-30, 0});
    auto& boss = Boss<ObjectBoss2>("boss-2");
    boss.Hurt(static_cast<int>(boss.m_powerAngry));  // the meter is full: the next ground punches send waves
    GameController::ReadyPlay();
    auto anyOut = [&] {
      for (Object* puff : PuffsOf(boss)) {
        if (puff->IsActive()) return true;
      }
      return false;
    };
    ASSERT_TRUE(RunUntil(anyOut, 30));
    RunSeconds(0.25f);
    if (death) {
      boss.Dead();  // the boss cannot be hurt in its special phase: its death comes from outside
    } else {
      GameController::StopPlayer(false);
      GameController::DoRevival();
    }
    RunFrames(1);
    for (Object* puff : PuffsOf(boss)) {
      EXPECT_FALSE(puff->IsActive());
      EXPECT_FALSE(puff->Get<Collider>()->IsEnabled());
    }
    const int before = HealthLost();
    Hero({-7, 0});  // standing in the row, clear of the boss's own reach
    RunSeconds(0.5f);
    if (!death) {
      // Only the boss's own attacks may hurt now, never a leftover puff: none of them is out.
      for (Object* puff : PuffsOf(boss)) EXPECT_FALSE(puff->IsActive());
    } else {
      EXPECT_EQ(HealthLost(), before);
    }
    Clock::SetTimeScale(1);
    Scene::Clear();
    Make(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [200, 1]}})");
  }
}

// A homing rocket still in the air when its boss falls bursts there. Left to circle the point it was aimed at, it
// took the hero's health on his way to the exit. The gunner opens its angry series with rockets; the puncher fires
// them after its doubled punches.
TEST_F(BossParts, ARocketInTheAirWhenItsBossFallsBurstsAndHurtsNoOne) {
  for (const char* name : {"boss-1", "boss-2"}) {
    SCOPED_TRACE(name);
    Hero({-6, 0});
    ObjectBoss* boss = nullptr;
    if (std::string_view(name) == "boss-1") {
      auto& gunner = Boss<ObjectBoss1>(name);
      gunner.m_power = 1e6f;  // the meter never fills: no growl, whose volley holds off every hit
      boss = &gunner;
    } else {
      auto& puncher = Boss<ObjectBoss2>(name);
      puncher.m_powerAngry = 1e6f;
      boss = &puncher;
    }
    boss->Hurt(static_cast<int>(boss->health * 0.6f));  // angry
    GameController::ReadyPlay();
    ASSERT_TRUE(RunUntil([] { return Count("ObjectBoss1BulletRocket") > 0; }, 30));
    boss->Hurt(boss->health);
    ASSERT_TRUE(boss->isDead());
    MainModel::health = MainModel::S_MAX_HEALTH;
    RunSeconds(6);
    EXPECT_EQ(HealthLost(), 0) << "the hero stands where the rockets were aimed";
    EXPECT_EQ(Count("ObjectBoss1BulletRocket"), 0) << "they burst";
    Clock::SetTimeScale(1);
    Scene::Clear();
    Make(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [200, 1]}})");
  }
}

TEST_F(BossParts, ARowOfSpikesOutlivesItsBossAndHurtsNoOne) {
  Hero({-8, 0});
  auto& boss = Boss<ObjectBoss3>("boss-3");
  boss.m_maxFlowerBullet = 6;
  boss.m_timeWaitAttackBullet = 0.3f;
  boss.Hurt(static_cast<int>(boss.health * 0.6f));  // angry: its series opens with a row
  GameController::ReadyPlay();
  ASSERT_TRUE(RunUntil([&] { return Count("ObjectBoss3Bullet") > 0; }, 8));
  boss.object().DestroyNow();
  const int before = HealthLost();
  RunSeconds(2.5f);
  EXPECT_EQ(HealthLost(), before) << "spikes without a boss hurt no one";
}

TEST_F(BossParts, SpikesAimAtTheHeroWhereItIsWhenItHasNeverStoodOnGround) {
  // A hero in the air from the start, with a movement controller that says so.
  Make(R"({"layer": "player", "tag": "Player", "position": [-7, 6], "Rigidbody": {"type": "Kinematic"},
      "BoxCollider": {"size": [0.8, 2], "offset": [0, 1]}, "Animator": {"parameters": {"SpeedX": 0, "SpeedY": 0, "IsGrounded": false, "IsPush": false, "Jump": "trigger"},
      "layers": []},
      "CharacterController2D": {"m_collider": ".", "m_rigidbody2D": ".", "m_animator": "."}, "BossTestPlayer": {}})");
  auto& boss = Boss<ObjectBoss3>("boss-3");
  EXPECT_TRUE(boss.playerPositions().empty());
  EXPECT_THAT(boss.OldestPlace(), IsNear({-7, 6}, 0.05f));
  GameController::ReadyPlay();
  ASSERT_TRUE(RunUntil([&] { return Count("ObjectBoss3Bullet") > 0; }, 8));
  Object* spike = nullptr;
  for (Object* top : Scene::TopObjects()) {
    if (top->Get<ObjectBoss3Bullet>()) spike = top;
  }
  ASSERT_NE(spike, nullptr);
  EXPECT_NEAR(spike->Position().x, -7, 0.05f);
}

class BossSummons : public BossParts {
 protected:
  ObjectBossSummonMonster& Summoner(int quantity, float timeSpawn) {
    Object& summoner = Make(fmt::format(R"({{"ObjectBossSummonMonster": {{"m_effectSpawn": "@boss-effect-spawn",
        "summonMonster": [{{"monsters": ["@monster-beetle"], "timeSpawn": {}, "nodes": [[3, 0]], "maxQuantity": {}}},
                          {{"monsters": [], "timeSpawn": 0.5, "nodes": [[5, 0]], "maxQuantity": 2}}]}}}})",
                                        timeSpawn, quantity));
    return *summoner.Get<ObjectBossSummonMonster>();
  }
};

TEST_F(BossSummons, AWaveComesInOneByOneAndAnEmptyGroupIsSkipped) {
  CapturedLog quiet;
  Hero({-20, 0});
  auto& summoner = Summoner(3, 0.5f);
  ASSERT_TRUE(RunUntil([&] { return summoner.isReady; }, 3));
  ASSERT_EQ(summoner.Monsters().size(), 3u) << "the group without monsters adds none";
  summoner.ActiveMonster();
  summoner.ActiveMonster();  // lost: the wave is already on its way
  RunSeconds(0.55f + 1 + 0.05f);
  EXPECT_EQ(Count("ObjectMonsterMoveFlat"), 1);
  RunSeconds(1.1f);
  EXPECT_EQ(Count("ObjectMonsterMoveFlat"), 3);
  EXPECT_TRUE(RunUntil([&] { return summoner.isReady; }, 2)) << "the next wave is made";
}

TEST_F(BossSummons, AMonsterGoneOrKilledBeforeItWakesStaysSo) {
  CapturedLog quiet;
  Hero({-20, 0});
  auto& summoner = Summoner(2, 0.2f);
  ASSERT_TRUE(RunUntil([&] { return summoner.isReady; }, 3));
  const Ref<Object> first = summoner.Monsters()[0].objectMonster;
  const Ref<Object> second = summoner.Monsters()[1].objectMonster;
  summoner.ActiveMonster();
  first->DestroyNow();  // before it comes in
  ASSERT_TRUE(RunUntil([&] { return second->IsActive(); }, 3));
  const Ref<ObjectBase> monster = second->Get<ObjectBase>();
  monster->Hurt(monster->health * 10);  // killed while it grows
  RunSeconds(0.6f);
  ASSERT_TRUE(monster);
  EXPECT_FALSE(monster->IsEnabled()) << "a dead monster is not woken";
}

}  // namespace
