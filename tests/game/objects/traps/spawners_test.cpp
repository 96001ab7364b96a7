/*
 * Checks spawners that hide a list of monsters, bring them in one by one after an effect, and
 * raise a key when the monsters' objects are gone. Each test builds one level from three monsters
 * and the spawner text it passes in, then drives it by moving the hero, sending "Active" or
 * destroying monsters. Progress is read from the monsters' active state and from `raised`, the
 * base fixture's list of keys. A queue chains spawners and has a key of its own.
 */
#include <algorithm>

#include "game/combat/object_base.h"
#include "game/objects/traps/object_spawn_monster.h"
#include "trap_fixture.h"

namespace {

using testing::ElementsAre;

/// A level holding three plain damageable monsters and the spawners given, which name them.
class SpawnerTest : public TrapTest {
 protected:
  SpawnerTest() { Content::Add("rig/test-spawned", "bone root\nclip hit length=0.2\n  rotate root 0=0 0.2=5\n"); }

  // `spawners` is pasted in as further children beside the monsters and the effect, so it is one
  // or more "name": {...} entries joined by commas, with none at the end.
  Object& Level(std::string_view spawners) {
    // Each monster has the parts every damageable one has: a centre, a rig and its hit effects.
    constexpr std::string_view kMonster = R"("ObjectBase": {"health": 10, "center": ".", "spine": "skeleton",
          "m_effectBlood": "hit", "m_effectDamage": "hit"},
        "children": {"skeleton": {"SkeletonAnimation": {"rig": "test-spawned"}}, "hit": {"active": false}})";
    Object& level = Place(fmt::format(R"({{"children": {{
        "m1": {{"position": [6, 0], {0}}},
        "m2": {{"position": [7, 0], {0}}},
        "m3": {{"position": [8, 0], {0}}},
        "effect": {{"active": false}}, {1}}}}})",
                                      kMonster, spawners));
    // Kept as Refs, in the order m1, m2, m3, so that the tests can use them by index whether or
    // not they are active.
    for (const char* name : {"m1", "m2", "m3"}) monsters.emplace_back(level.Find(name));
    return level;
  }
  /// A spawner named `name` with its key and list, at `x`.
  static std::string Spawner(std::string_view name, std::string_view list, float x) {
    // The name doubles as the key, so "zone" raises "zone on". The collider starts at radius 0.5
    // on purpose apart from `_radius`, which lets a test see that the spawner resizes it to 2.
    return fmt::format(R"("{0}": {{"position": [{1}, 0], "layer": "zone",
        "CircleCollider": {{"radius": 0.5, "trigger": true}},
        "ObjectSpawnMonster": {{"_radius": 2, "_collider": ".", "m_keyTrigger": "{0}", "m_effectSpawn": "../effect",
          "_monsters": {2}}}}})",
                       name, x, list);
  }
  /// Spawn effects standing in the level.
  int Effects(const Object& level) const {
    int count = 0;
    // The pattern itself has the name "effect" too, but it is inactive and so does not count.
    for (const Object* child : level.Children()) count += child->Name() == "effect" && child->IsActiveSelf();
    return count;
  }

  std::vector<Ref<Object>> monsters;
};

// Each delay counts from the start of the entry before it, so the effects come at 0, 2 and 4 s and
// the monsters half a second after each.
constexpr const char* kThree = R"([{"objectMonster": "m1", "timeSpawn": 0, "effectSize": 1},
    {"objectMonster": "m2", "timeSpawn": 2, "effectSize": 1.5}, {"objectMonster": "m3", "timeSpawn": 2}])";

TEST_F(SpawnerTest, TheListHidesUntilTheHeroComesThenAppearsOnItsDelays) {
  Object& level = Level(Spawner("zone", kThree, 0));
  RunFrames(1);
  for (const Ref<Object>& monster : monsters) EXPECT_FALSE(monster->IsActiveSelf()) << "hidden from the start";
  EXPECT_FLOAT_EQ(level.Find("zone")->Get<CircleCollider>()->Radius(), 2) << "sized as the level loads";
  // Within the radius of 2 but farther out than the 0.5 the collider was built with.
  MoveHero({1.5f, 0});
  RunSeconds(0.4f);
  EXPECT_EQ(Effects(level), 1) << "the first one's effect at once";
  EXPECT_FALSE(monsters[0]->IsActiveSelf());
  RunSeconds(0.2f);
  EXPECT_TRUE(monsters[0]->IsActiveSelf()) << "half a second after its effect";
  EXPECT_FALSE(monsters[0]->Get<ObjectBase>()->IsEnabled()) << "still settling";
  EXPECT_LT(monsters[0]->Find("skeleton")->LocalScale().x, 1.f) << "its picture scaling in";
  RunSeconds(0.5f);
  EXPECT_TRUE(monsters[0]->Get<ObjectBase>()->IsEnabled());
  EXPECT_FLOAT_EQ(monsters[0]->Find("skeleton")->LocalScale().x, 1);
  EXPECT_FALSE(monsters[1]->IsActiveSelf());
  // This ends about 2.6 s after the hero came, just past the second monster's 2.5 s; the next wait
  // ends at 4.6 s, past the third's 4.5 s.
  RunSeconds(1.5f);
  EXPECT_TRUE(monsters[1]->IsActiveSelf()) << "2 s after the first began";
  EXPECT_FALSE(monsters[2]->IsActiveSelf());
  RunSeconds(2);
  EXPECT_TRUE(monsters[2]->IsActiveSelf()) << "and 2 s after that";
  EXPECT_TRUE(raised.empty());
}

TEST_F(SpawnerTest, TheKeyComesWithinASecondOfTheLastMonsterObjectGoingNotOfItsDeath) {
  // Its own key: the watch of an earlier spawner outlives it, as it would a level's spawner.
  Level(Spawner("watched", kThree, 0));
  const auto times = [this] { return std::ranges::count(raised, std::string("watched on")); };
  MoveHero({0, 0});
  // The whole list is out after about 4.5 s, so all three monsters are there to be hurt.
  RunSeconds(6);
  for (const Ref<Object>& monster : monsters) monster->Get<ObjectBase>()->Hurt(100);
  RunSeconds(1.5f);
  EXPECT_EQ(times(), 0) << "dead but still there";
  monsters[0]->Destroy();
  monsters[1]->Destroy();
  RunSeconds(1.5f);
  EXPECT_EQ(times(), 0);
  monsters[2]->Destroy();
  // Slightly over the second within which the spawner must notice that the last object is gone.
  RunSeconds(1.05f);
  EXPECT_EQ(times(), 1);
}

TEST_F(SpawnerTest, AnEmptyListRaisesItsKeyAtOnce) {
  Object& level = Level(Spawner("nothing", "[]", 0));
  // Starts the spawner by message, with no hero in its zone.
  level.Find("nothing")->Send("Active");
  RunFrames(1);
  EXPECT_THAT(raised, ElementsAre("nothing on"));
}

TEST_F(SpawnerTest, AQueueRunsItsSpawnersInTurnAndGoesAfterTheLast) {
  // The two spawners stand 10 units either side of the queue, so a hero at 0 reaches the queue's
  // box and neither of their zones.
  Object& level = Level(Spawner("first", R"([{"objectMonster": "m1"}])", 10) + ", " +
                        Spawner("second", R"([{"objectMonster": "m2"}, {"objectMonster": "m3"}])", -10) + R"(,
      "queue": {"layer": "zone", "BoxCollider": {"size": [1, 1], "trigger": true},
        "ObjectSpawnQueue": {"m_keyTrigger": "all", "m_queue": ["first", "second"]}})");
  Ref<Object> queue = level.Find("queue");
  RunFrames(1);
  EXPECT_FALSE(level.Find("second")->IsActiveSelf()) << "queued spawners wait hidden";
  EXPECT_FALSE(monsters[1]->IsActiveSelf());
  MoveHero({0, 0});
  RunSeconds(2);
  EXPECT_TRUE(monsters[0]->IsActiveSelf()) << "the first started without the hero in its zone";
  EXPECT_FALSE(monsters[1]->IsActiveSelf());
  monsters[0]->Destroy();
  // Leaves time for the queue to move on and for the half second between the effect and the
  // monster.
  RunSeconds(1.2f);
  EXPECT_TRUE(monsters[1]->IsActiveSelf()) << "the second starts once the first's monsters are gone";
  // The hero now enters the zone of a spawner that the queue has already started; the list of keys
  // below shows that this adds none.
  MoveHero({-10, 0});
  monsters[1]->Destroy();
  monsters[2]->Destroy();
  // Two frames are enough for the queue but not for the spawner's own watch, whose key may take up
  // to a second and so comes last.
  RunFrames(2);
  EXPECT_THAT(raised, ElementsAre("first on", "all on")) << "the queue the frame after, before the spawner's own";
  EXPECT_FALSE(queue);
  RunSeconds(1.05f);
  EXPECT_THAT(raised, ElementsAre("first on", "all on", "second on"));
}

}  // namespace
