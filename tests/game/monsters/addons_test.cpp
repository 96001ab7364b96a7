/*
 * Checks add-on components on one ground walker: splitting into copies at death, a summoner's
 * pool, death by a trigger key, and a key raised when the monster is destroyed. Each test builds
 * its walker with Carrier, runs frames so the add-ons can prepare, then acts through Hurt or the
 * static GameController. The walker gets a parent object, where the summoned monsters are counted.
 */
#include "game/core/hubs/game_controller.h"
#include "game/monsters/monster_reborn_extension.h"
#include "game/monsters/object_monster_move_flat.h"
#include "game/monsters/object_monster_summon.h"
#include "monster_fixture.h"

namespace {

/// A standing walker of 100 hit points with the add-ons in `addOns`, inside a level object.
Object& Carrier(std::string_view addOns, Vec2 scale = {1, 1}) {
  // Doubled braces come out of the format as single ones. The add-ons land beside the walker's own
  // component and are followed by a comma, so they must be complete members with no comma at the
  // end.
  return Make(fmt::format(R"({{"layer": "enemy", "position": [5, 0], "scale": [{}, {}],
      "Rigidbody": {{"type": "Kinematic"}}, "BoxCollider": {{"size": [1, 1], "offset": [0, 0.5]}},
      "ObjectMonsterMoveFlat": {{"m_speed": 0, "m_rigidbody": ".", "m_collider": ".", "m_body": "body",
        "healthProgress": "bar/hp-progress", "center": "center", "spine": "skeleton", {}}},
      {}, "children": {{{}}}}})",
                          scale.x, scale.y, kHitEffects, addOns, kBarChildren),
              &Make(R"({"position": [0, 0]})"));
}

using AddOns = MonsterTest;

TEST_F(AddOns, SplitCopiesWaitHiddenAndFanOutWhereTheOwnerFell) {
  Object& owner =
      Carrier(R"("MonsterRebornExtension": {"m_quantity": 3, "m_scale": 0.5, "m_powerRatio": 0.5})", {2, 2});
  RunFrames();
  const auto copies = owner.Get<MonsterRebornExtension>()->Monsters();
  ASSERT_EQ(copies.size(), 3u);
  for (const Ref<Object>& copy : copies) {
    EXPECT_FALSE(copy->IsActiveSelf());
    // The owner's scale of 2 times 0.5 gives 1, and its 100 hit points times 0.5 give 50.
    EXPECT_THAT(copy->LocalScale(), IsNear({1, 1}));
    EXPECT_EQ(copy->Get<ObjectMonsterMoveFlat>()->health, 50);
    EXPECT_EQ(copy->Get<ObjectMonsterMoveFlat>()->m_healthReduce, 10);
  }
  owner.Get<ObjectMonsterMoveFlat>()->Hurt(100);
  ASSERT_TRUE(RunUntil([&] { return copies[2]->IsActive(); }, 2));
  // Around the owner's x of 5 the copies stand at 5, 4.5 and 6.
  const float offsets[] = {0, -0.5f, 1};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(copies[i]->Position().x, 5 + offsets[i], 1e-3f);
  EXPECT_EQ(copies[0]->Get<MonsterRebornExtension>(), nullptr) << "copies never split again";
}

TEST_F(AddOns, LeavingTheLevelRevivesNothing) {
  Object& owner = Carrier(R"("MonsterRebornExtension": {"m_quantity": 2})");
  RunFrames();
  const auto copies = owner.Get<MonsterRebornExtension>()->Monsters();
  owner.Get<ObjectMonsterMoveFlat>()->Hurt(100);
  // The owner is already dying here, so the quit has to call off a revival that is under way.
  GameController::quitEvent.Raise(QuitGameReason::Restart);
  RunSeconds(1.5f);
  for (const Ref<Object>& copy : copies) EXPECT_FALSE(copy->IsActive());
}

TEST_F(AddOns, ASummonerPoolGivesItsQuantityPerRequestUntilEmpty) {
  Object& summoner = Carrier(R"("ObjectMonsterSummon": {"m_quantity": 2})");
  RunFrames();
  GameController::InitSummonMonster(3, &summoner);
  // Preparing the same summoner again must add nothing: 3 requests of 2 make 6, not 12.
  GameController::InitSummonMonster(3, &summoner);
  auto& summon = *summoner.Get<ObjectMonsterSummon>();
  EXPECT_EQ(summon.PoolSize(), 6u) << "prepared once";
  // Three requests empty the pool, and the fourth must bring nothing.
  for (int request = 0; request < 4; ++request) {
    GameController::SummonMonster({1, 0});
    RunFrames(3);
  }
  EXPECT_EQ(summon.PoolSize(), 0u);
  int shown = 0;
  for (Object* object : summoner.Parent()->Children()) shown += object != &summoner && object->IsActive();
  EXPECT_EQ(shown, 6);
}

TEST_F(AddOns, AKeyKillsOnceAndADestroyedMonsterRaisesItsKey) {
  Object& monster = Carrier(R"("ObjectMonsterExecuteDeath": {},
      "ObjectMonsterTriggerDestroy": {"m_key": "gate", "m_state": true})");
  std::vector<std::string> keys;
  Tracked listener;
  GameController::triggerEvent.Subscribe(
      &listener, [&](const std::string& key, bool state) { keys.push_back(key + (state ? " on" : " off")); });
  RunFrames();
  GameController::DoTrigger("key_explosion", false);
  EXPECT_TRUE(monster.Get<ObjectMonsterMoveFlat>()->isDead());
  // The monster is dead by now, so this second key must not count another kill.
  GameController::DoTrigger("key_explosion", true);
  EXPECT_EQ(waves, 1);
  RunSeconds(1.2f);
  EXPECT_EQ(keys, (std::vector<std::string>{"key_explosion off", "key_explosion on", "gate on"}));
}

}  // namespace
