/*
 * Runs walking, rolling, static and hanging monsters in small levels and checks how they move,
 * hurt the hero, take hits and die. Helper functions build each monster from JSON around the
 * shared bar and hit effect children, and the tests then let frames pass, call `Hurt` or send
 * messages. Outcomes are read from the components, from `MainModel::health` and from the `heals`
 * and `waves` counters of the fixture. Waiting times are chosen around clip lengths of the test
 * rig: 0.4 s for "hit", 0.6 s for "rise" and 0.9 s for "dead".
 */
#include "engine/render/sprite_renderer.h"
#include "game/combat/effect_popups.h"
#include "game/monsters/ground/object_monster_move_flat_summon.h"
#include "game/monsters/object_monster_follow.h"
#include "game/monsters/object_monster_move_flat.h"
#include "game/monsters/object_monster_move_up_down.h"
#include "game/monsters/object_monster_static.h"
#include "monster_fixture.h"

// The JSON levels name these components by string, so they have to be registered before a level
// using them is built.
REGISTER_COMPONENT(MonsterTestPlayer);
REGISTER_COMPONENT(MonsterTestDrop);

namespace {

/// Stands in for the coin popup: counts what it credits and goes, as the real one floats off and ends.
class MonsterTestCoinPopup : public CoinPopup {
 public:
  void Init(int coin, Object& /*parent*/) override {
    credited += coin;
    object().Destroy();
  }
  // Static, because each popup destroys itself in `Init` and the total has to outlive it. The test
  // using it sets it back to 0 first.
  static inline int credited = 0;
};

}  // namespace

REGISTER_COMPONENT(MonsterTestCoinPopup);

namespace {

constexpr std::string_view kFlatWalker = "ObjectMonsterMoveFlat";
constexpr std::string_view kSummoningWalker = "ObjectMonsterMoveFlatSummon";

/// A walker of 1 x 1 standing at `at`, walking `direction` at `speed`; `kind` names its walker component.
Object& Walker(Vec2 at, float speed, std::string_view direction = "Right", std::string_view kind = kFlatWalker) {
  // The box is raised by 0.5, so `at` is the point between the walker's feet. `m_maximumSummon`
  // brings its own trailing comma and goes in just for the summoning kind.
  return Make(fmt::format(R"({{"layer": "enemy", "position": [{}, {}],
      "Rigidbody": {{"freezeRotation": true, "gravityScale": 5}},
      "BoxCollider": {{"size": [1, 1], "offset": [0, 0.5], "friction": 0}},
      "{}": {{"m_speed": {}, "m_direction": "{}", "m_wallLayer": ["ground", "wall"], {}
        "m_rigidbody": ".", "m_collider": ".", "m_body": "body", "m_dropCoinMonster": "drop", "coin": 4,
        "health": 30, "healthProgress": "bar/hp-progress", "center": "center", "m_effectDead": "boom", "spine": "skeleton", {}}},
      "children": {{{},
        "boom": {{"active": false, "children": {{"smoke": {{}}}}}}}}}})",
                          at.x, at.y, kind, speed, direction,
                          kind == kSummoningWalker ? R"("m_maximumSummon": 1,)" : "", kHitEffects, kBarChildren));
}

using Walkers = MonsterTest;

/// The summoning walker walks as the flat walker does.
class AnyWalker : public MonsterTest, public testing::WithParamInterface<std::string_view> {};

// Runs each `TEST_P` of `AnyWalker` twice, once per component name.
INSTANTIATE_TEST_SUITE_P(Walkers, AnyWalker, testing::Values(kFlatWalker, kSummoningWalker));

TEST_P(AnyWalker, TurnsAtTheLedgeAndAtAWallWithItsFacing) {
  Ground(0, 0, 6, 1);
  // It covers x from -1 to 0 and rises to y = 3, so its face is at x = 0. A walker 1 wide touches
  // it with its centre at 0.5.
  Ground(-1, 3, 1, 4);  // a wall at the platform's left end
  Object& walker = Walker({4, 0}, 3, "Right", GetParam());
  auto& flat = *walker.Get<ObjectMonsterMoveFlat>();

  ASSERT_TRUE(RunUntil([&] { return flat.m_direction == MoveDirection::Left; }, 2));
  // Its leading bottom edge has just left the platform, which ends at 6.
  EXPECT_NEAR(walker.Position().x, 5.5f, 0.1f);
  // Scale and velocity are given two frames to follow the new direction.
  RunFrames(2);
  EXPECT_LT(walker.LocalScale().x, 0);
  EXPECT_LT(walker.Get<Rigidbody>()->Velocity().x, 0);

  ASSERT_TRUE(RunUntil([&] { return flat.m_direction == MoveDirection::Right; }, 4));
  EXPECT_NEAR(walker.Position().x, 0.6f, 0.15f);
  RunFrames(2);
  EXPECT_GT(walker.LocalScale().x, 0);
}

TEST_F(Walkers, StandStillWithoutSpeed) {
  Ground(0, 0, 2, 1);
  // Its box reaches from 1.3 to 2.3, past the floor's end at 2, yet without speed it neither turns
  // nor slides.
  Object& walker = Walker({1.8f, 0}, 0, "Left");
  RunSeconds(1);
  EXPECT_EQ(walker.Get<ObjectMonsterMoveFlat>()->m_direction, MoveDirection::Left);
  EXPECT_NEAR(walker.Position().x, 1.8f, 1e-3f);
  // It stays unmirrored although its direction is Left.
  EXPECT_GT(walker.LocalScale().x, 0);
}

TEST_F(Walkers, HurtThePlayerOnceAContactWhileAlive) {
  Ground(0, 0, 20, 1);
  Walker({2, 0}, 3);
  Hero({4, 0});
  // The walker's front is at 2.5 and the hero's side at 3.6, so they meet after about 0.4 s.
  ASSERT_TRUE(RunUntil([] { return MainModel::health < MainModel::S_MAX_HEALTH; }, 2));
  EXPECT_EQ(MainModel::health, 80);
  RunSeconds(0.5f);
  EXPECT_EQ(MainModel::health, 80) << "a contact that lasts counts once";
}

TEST_F(Walkers, SlowDownToHalfTheirBaseSpeedWhileHit) {
  Ground(0, 0, 20, 1);
  auto& flat = *Walker({2, 0}, 4).Get<ObjectMonsterMoveFlat>();
  RunFrames();
  flat.Hurt(1);
  EXPECT_FLOAT_EQ(flat.m_speed, 2);
  flat.Hurt(1);
  EXPECT_FLOAT_EQ(flat.m_speed, 2) << "half the base speed, not half again";
  // Longer than the 0.4 s of "hit", so the slowdown has ended by the next check.
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(flat.m_speed, 4) << "back at the end of \"hit\"";
}

TEST_F(Walkers, AnEntranceHoldsTheWalkerStillAndUnshakenUntilItEnds) {
  Ground(-10, 0, 20, 1);
  Object& walker = Walker({0, 0}, 4);
  auto& flat = *walker.Get<ObjectMonsterMoveFlat>();
  auto& skeleton = *walker.Find("skeleton")->Get<SkeletonAnimation>();
  // As a copy comes back: at rest, its entrance sent as it appears.
  walker.Send("InitAnimation", std::string("rise"));
  EXPECT_EQ(skeleton.Current(0)->Name(), "rise") << "it shows at once";
  const float x = walker.Position().x;
  // The entrance lasts 0.6 s. The hit lands at 0.3 s, the walker is still held at 0.5 s, and by
  // 0.8 s it is walking again.
  RunSeconds(0.3f);
  flat.Hurt(1);
  EXPECT_FALSE(flat.hurting) << "a hit takes health but shakes nothing";
  EXPECT_EQ(flat.m_currentHp, 29);
  RunSeconds(0.2f);
  EXPECT_NEAR(walker.Position().x, x, 0.05f);
  EXPECT_EQ(skeleton.Current(0)->Name(), "rise");
  RunSeconds(0.3f);
  EXPECT_EQ(skeleton.Current(0)->Name(), "walk") << "its own clip again, looping";
  EXPECT_FLOAT_EQ(flat.m_speed, 4) << "at its former speed";
  RunSeconds(0.3f);
  // At 4 units a second the last 0.3 s alone bring 1.2 units.
  EXPECT_GT(walker.Position().x, x + 0.5f);
}

TEST_F(Walkers, DieThroughTheirBarWithCoinsTheKillCountAndAMirroredBlast) {
  Ground(0, 0, 20, 1);
  Object& walker = Walker({5, 0}, 3, "Left");
  RunFrames(2);
  auto& flat = *walker.Get<ObjectMonsterMoveFlat>();
  const Ref<Object> self = &walker;
  Hero({2, 0});

  // Far more than its 30 health, so one hit kills. The checks that follow run with no frame in
  // between: the death takes effect inside `Hurt`.
  flat.Hurt(500);
  EXPECT_TRUE(flat.isDead());
  EXPECT_EQ(heals, 1);
  EXPECT_EQ(waves, 1);
  EXPECT_EQ(walker.Find("drop")->Get<MonsterTestDrop>()->dropped, 4);
  EXPECT_FALSE(walker.Get<BoxCollider>()->IsEnabled());
  EXPECT_FALSE(walker.Get<Rigidbody>()->IsSimulated());
  EXPECT_FALSE(walker.Find("body")->IsActiveSelf());
  // The blast takes the walker's facing: mirrored on every axis.
  Object* blast = nullptr;
  for (Object* object : Scene::TopObjects()) {
    // The walker's own "boom" child is inactive and not a top object, so what matches here is the
    // blast that was set free.
    if (object != &walker && object->Name() == "boom" && object->IsActive()) blast = object;
  }
  ASSERT_NE(blast, nullptr);
  EXPECT_THAT(blast->Find("smoke")->LocalScale(), IsNear({-1, -1}));

  flat.Hurt(10);
  EXPECT_EQ(heals, 1) << "a dead walker ignores hits";
  // Death comes at 0, removal at 0.9 + 0.1 = 1 s. The walker is still there at 0.85 s and gone at
  // 1.1 s.
  RunSeconds(0.85f);
  EXPECT_TRUE(self);
  RunSeconds(0.25f);
  EXPECT_FALSE(self) << "it goes 0.1 s after its 0.9 s \"dead\" clip";
  // The gap to the hero was about 2 units, which a living walker at 3 units a second would have
  // closed in 0.7 s.
  EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);
}

TEST_F(Walkers, AnswerTheCloneMessages) {
  Ground(0, 0, 20, 1);
  Object& walker = Walker({5, 0}, 3);
  RunFrames();
  auto& flat = *walker.Get<ObjectMonsterMoveFlat>();
  // The power scales the health: 30 * 0.5 = 15, for both the full and the current value.
  walker.Send("InitPower", 0.5f);
  EXPECT_EQ(flat.health, 15);
  EXPECT_EQ(flat.m_currentHp, 15);
  EXPECT_EQ(flat.m_healthReduce, 10);
  walker.Send("InitScale", Vec2{0.5f, 0.5f});
  walker.Send("InitDirection", -1);
  RunFrames(2);
  // Size and facing combine: the 0.5 from `InitScale` is kept, and the direction -1 just flips the
  // sign of x.
  EXPECT_THAT(walker.LocalScale(), IsNear({-0.5f, 0.5f}));
}

/// A rolling brute of radius 0.5 on a long floor.
Object& Brute(Vec2 at) {
  // The circle is raised by its radius, so `at` is the point where it touches the floor.
  return Make(fmt::format(R"({{"layer": "enemy", "position": [{}, {}],
      "Rigidbody": {{"mass": 1, "gravityScale": 5}}, "CircleCollider": {{"radius": 0.5, "offset": [0, 0.5]}},
      "ObjectMonsterFollow": {{"m_playerLayer": ["player"], "m_collider": ".", "m_rigidbody": ".", "m_body": "body",
        "m_timeWaitToHit": 1, "m_force": 20, "healthProgress": "bar/hp-progress", "center": "center",
        "spine": "skeleton", "m_effectDead": "boom", {}}},
      "children": {{{}, "boom": {{"active": false}}}}}})",
                          at.x, at.y, kHitEffects, kBarChildren));
}

TEST_F(Walkers, BrutesRollAtAPlayerLevelWithThemAndHitAgainWhileTouching) {
  Ground(-20, 0, 40, 1);
  Object& brute = Brute({0, 0});
  RunSeconds(0.3f);
  EXPECT_NEAR(brute.Position().x, 0, 0.05f) << "nobody level with it";
  Hero({-4, 0});
  ASSERT_TRUE(RunUntil([] { return MainModel::health < MainModel::S_MAX_HEALTH; }, 3));
  EXPECT_EQ(MainModel::health, 80);
  // Pushed on against the hero: it stays in touch, hitting about every second.
  RunSeconds(2.5f);
  // The first hit left 80. With 1 s between hits, two more fall within 2.5 s: 80 - 2 * 20 = 40.
  EXPECT_EQ(MainModel::health, 40);
}

/// A block of spikes of 1 x 1, inside its object's braces; `fields` go to its `ObjectMonsterStatic`.
std::string Spikes(std::string_view fields) {
  // The outer braces are left to the caller, so the same text can serve as a top object or as a
  // named child.
  return fmt::format(R"("layer": "enemy", "BoxCollider": {{"size": [1, 1], "trigger": true}},
      "ObjectMonsterStatic": {{{}, "center": "center", "spine": "skeleton", "m_effectDead": "boom", {}}},
      "children": {{"center": {{"position": [0, 0.5]}}, "skeleton": {{"SkeletonAnimation": {{"rig": "test-monster"}}}},
        "blood": {{"active": false}}, "number": {{"active": false}}, "boom": {{"active": false}}}})",
                     fields, kHitEffects);
}

TEST_F(Walkers, StaticMonstersGiveOutAfterTheirCountOfTouches) {
  struct Case {
    int hitTimes;
    int touchesToDie;  // 0: never
  };
  // A count of 3 lasts three touches, 0 gives out at the first like a count of 1, and -1 never
  // wears out.
  for (const Case c : {Case{3, 3}, Case{0, 1}, Case{-1, 0}}) {
    SCOPED_TRACE(c.hitTimes);
    MainModel::health = MainModel::S_MAX_HEALTH;
    Object& spikes = Make("{" + Spikes(fmt::format(R"("m_ballHitTimes": {})", c.hitTimes)) + "}");
    const Ref<Object> alive = &spikes;
    int touches = 0;
    for (; touches < 4 && alive; ++touches) {
      // The hero's box reaches from y = -1 to 1 and overlaps the spikes at once. Destroying him
      // ends the contact, so the next hero counts as a new touch.
      Object& hero = Hero({0, -1});
      RunFrames(2);
      hero.DestroyNow();
      RunFrames(2);
    }
    EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH - 20 * touches);
    // The touch that kills is included in `touches`. The spikes must be gone before the loop tests
    // `alive` again, or a further touch would be counted.
    EXPECT_EQ(alive ? 0 : touches, c.touchesToDie);
    // Guarded because `spikes` dangles once the monster has destroyed itself.
    if (alive) spikes.DestroyNow();
  }
}

TEST_F(Walkers, StaticMonstersWornOutByTouchesAreDeadWhenTheirWaveHears) {
  Object& spikes = Make("{" + Spikes(R"("m_ballHitTimes": 1, "health": 30)") + "}");
  const auto& monster = *spikes.Get<ObjectMonsterStatic>();
  Tracked listener;
  // Empty means the event never came, which is a different failure from hearing it while the
  // monster was still alive.
  std::optional<bool> deadWhenHeard;
  ChallengeController::onUpdateMonstersEvent.Subscribe(&listener, [&](int) { deadWhenHeard = monster.isDead(); });
  Hero({0, -1});
  RunFrames(1);
  ASSERT_TRUE(deadWhenHeard.has_value());
  EXPECT_TRUE(*deadWhenHeard);
}

// Monsters share one coin popup template: each death pops a copy, so the template is still there for the next one.
TEST_F(Walkers, EachDeathPopsACopyOfTheSharedCoinPopup) {
  MonsterTestCoinPopup::credited = 0;
  Content::Add("template/test-coin-popup", R"({"MonsterTestCoinPopup": {}})");
  for (int death = 1; death <= 2; ++death) {
    // In a level a monster hangs under the level's root; the popup floats there.
    Make(R"({"children": {"spikes": {)" +
         Spikes(R"("m_ballHitTimes": 1, "coin": 3, "coinEffect": "@test-coin-popup")") + "}}}");
    Object& hero = Hero({0, -1});
    RunFrames(2);
    hero.DestroyNow();
    RunFrames(2);
    // 3 after the first death and 6 after the second, which needs the template to have survived
    // the first popup's `Destroy`.
    EXPECT_EQ(MonsterTestCoinPopup::credited, 3 * death);
  }
}

TEST_F(Walkers, HangingMonstersBobTheirRangeAndStretchTheirLine) {
  Object& holder = Make(R"({"position": [0, 10],
      "ObjectMonsterMoveUpDown": {"m_range": 10, "m_moveTime": 4, "m_monster": "body", "m_line": "line"},
      "children": {"line": {"SpriteRenderer": {"drawMode": "Sliced", "size": [0.2, 1]}}, "body": {}}})");
  auto& line = *holder.Find("line")->Get<SpriteRenderer>();
  RunFrames();
  auto& body = *holder.Find("body");
  // The line is 1 long at rest and grows by as much as the body hangs down: at y = -10 it measures
  // 1 + 10 = 11.
  EXPECT_NEAR(line.size.y, 1 - body.LocalPosition().y, 1e-3f);
  RunSeconds(4);
  EXPECT_NEAR(body.LocalPosition().y, -10, 0.1f);
  EXPECT_NEAR(line.size.y, 11, 0.1f);
  // Another 4 s bring it back up, so a full bob takes 8 s.
  RunSeconds(4);
  EXPECT_NEAR(body.LocalPosition().y, 0, 0.1f);
}

}  // namespace
