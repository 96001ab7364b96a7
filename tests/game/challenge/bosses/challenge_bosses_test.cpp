// The six arena bosses from the packed game: their wake-up, their opening, their death, and the faults of the
// attack cycle that a revive at the checkpoint used to bring.
#include <algorithm>
#include <cmath>

#include "challenge_boss_fixture.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "game/bosses/boss6/object_boss6.h"
#include "game/challenge/bosses/object_boss_challenge1.h"
#include "game/challenge/bosses/object_boss_challenge3.h"
#include "game/challenge/bosses/object_boss_challenge4.h"
#include "game/challenge/bosses/object_boss_challenge5.h"
#include "game/challenge/bosses/object_boss_challenge6.h"
#include "game/core/hubs/challenge_controller.h"

namespace {

struct Opening {
  const char* boss;
  const char* firstAttack;  // the clip the cycle opens with, two seconds into the fight
};
constexpr Opening kOpenings[] = {{"challenge-boss-1", "attack_3_1"},   {"challenge-boss-2", "attack_1"},
                                 {"challenge-boss-3", "attack_1"},     {"challenge-boss-4", "at2_jump1"},
                                 {"challenge-boss-5", "ready_attack"}, {"challenge-boss-6", "tranf_1"}};

TEST_F(ChallengeBossTest, EachBossWakesOnItsKeyButFightsOnlyAfterATrueOne) {
  for (const Opening& c : kOpenings) {
    SCOPED_TRACE(c.boss);
    Build(c.boss);
    GameController::DoTrigger("door-1", true);
    RunSeconds(1);
    EXPECT_EQ(hub.warnings, 0) << "another key wakes nothing";

    Wake(false);
    EXPECT_EQ(hub.warnings, 1) << "a false key still plays the intro";
    const std::int64_t asleep = Clock::Frame();
    RunSeconds(4);
    EXPECT_LT(FirstStart(c.firstAttack, asleep), 0) << "but resuming play starts no fight";

    Wake(true);
    const std::int64_t fight = Clock::Frame();
    RunSeconds(4);
    const double first = FirstStart(c.firstAttack, fight);
    EXPECT_GE(first, 2 - 0.05);
    EXPECT_LE(first, 2 + 0.6) << "the opening idle lasts two seconds (boss 5 then readies its guns)";
    Reset();
  }
}

TEST_F(ChallengeBossTest, TheKillingHitEmptiesTheBarReportsOneDeathAndTheBossGoesWhenItsFallEnds) {
  for (const Opening& c : kOpenings) {
    SCOPED_TRACE(c.boss);
    ObjectBossChallenge& boss = Build(c.boss);
    Wake();
    RunSeconds(3);
    int reports = 0;
    Tracked counter;
    ChallengeController::onUpdateMonstersEvent.Subscribe(&counter, [&reports](int) { ++reports; });
    Ref<Object> body = &boss.object();
    boss.Hurt(boss.health * 10);
    boss.Hurt(boss.health);
    ASSERT_FALSE(hub.bossHp.empty());
    EXPECT_EQ(hub.bossHp.back(), 0);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(RunUntil([&] { return !body; }, 8)) << "destroyed once \"dead\" has played";
    Reset();
  }
}

// A revive restarts the fight: one cycle from its two seconds of idle, whatever step the old one was in. Bosses 1
// and 4 once went on with the old cycle beside the new one.
TEST_F(ChallengeBossTest, AReviveAnywhereInTheCycleLeavesOneCycleFromItsStart) {
  struct Case {
    const char* boss;
    float cycle;  // seconds of one cycle
  };
  const Case cases[] = {{"challenge-boss-1", 8.5f},
                        {"challenge-boss-2", 9},
                        {"challenge-boss-3", 14},
                        {"challenge-boss-4", 9},
                        {"challenge-boss-6", 20}};
  constexpr int kMoments = 6;
  for (const Case& c : cases) {
    // Hero and boss share a spot, so that boss 4's leap lands by the hero and punches at once, every time.
    Build(c.boss, 15, 15);
    Wake();
    const std::int64_t start = Clock::Frame();
    RunSeconds(c.cycle * 1.5f);
    const auto reference = ClipsSince(start);
    ASSERT_GE(reference.size(), 4u) << c.boss;
    Reset();
    for (int k = 0; k < kMoments; ++k) {
      const float moment = c.cycle * static_cast<float>(k) / kMoments + 0.4f;
      SCOPED_TRACE(fmt::format("{} revived {:.2f} s into the fight", c.boss, moment));
      ObjectBossChallenge& boss = Build(c.boss, 15, 15);
      Wake();
      RunSeconds(moment);
      DieAndRevive();
      const std::int64_t again = Clock::Frame() - 1;
      RunSeconds(c.cycle * 1.5f);
      const auto after = ClipsSince(again);
      ASSERT_GE(after.size(), reference.size());
      for (std::size_t i = 0; i < reference.size(); ++i) {
        EXPECT_EQ(after[i].first, reference[i].first) << "clip " << i;
        EXPECT_NEAR(after[i].second, reference[i].second, 2) << "clip " << i << " " << reference[i].first;
      }
      EXPECT_FALSE(boss.isDead());
      Reset();
    }
  }
}

// Boss 5 finishes a leap before it stops or restarts. A stop that still waited for the landing used to end the
// restart that came after it, and the boss stood frozen for good.
TEST_F(ChallengeBossTest, TheTwinGunRevivedInMidLeapLandsAndRestartsOnce) {
  auto& boss = Build<ObjectBossChallenge5>("challenge-boss-5", 20, 5);
  Wake();
  ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge5::State::Jump && boss.Position().y > 2; }, 20));
  DieAndRevive(0.3f);
  ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge5::State::Idle; }, 10)) << "it lands";
  const std::int64_t restarted = Clock::Frame();
  EXPECT_NEAR(boss.Position().y, 0, 0.1);
  RunSeconds(6);
  const double volley = FirstStart(ObjectBossChallenge5::ANIM_READY_ATTACK, restarted);
  EXPECT_NEAR(volley, 2, 0.1) << "the restart's idle, then its volley";
  int volleys = 0;
  for (const auto& [clip, frame] : ClipsSince(restarted)) volleys += clip == ObjectBossChallenge5::ANIM_READY_ATTACK;
  EXPECT_EQ(volleys, 1) << "one cycle, not the old one beside it";
}

// Both bosses that drop out of the air wait for the ground before they go on. The twin gun falls from its leap through
// a one-way girder to the floor: stood on a girder its head was behind the boss bar and its blasts went off in the
// air (and it once hung in its leap for good when its middle overhung a girder's end). The flyer, coming down from
// above onto a girder at its turn point, stands on it.
TEST_F(ChallengeBossTest, TheTwinGunFallsThroughAGirderAndTheFlyerLandsOnOne) {
  // A girder 0.3 thick: its middle's x, its top's y and its length.
  constexpr auto kGirder = R"({{"layer": "platform", "position": [{}, {}], "BoxCollider": {{"size": [{}, 0.3]}},
      "OneWayPlatform": {{}}}})";
  for (const float girderX : {10.0f, 6.5f}) {
    SCOPED_TRACE(fmt::format("the twin gun over the hero at x 10, a girder 5 long under it from x {}", girderX - 2.5f));
    auto& boss = Build<ObjectBossChallenge5>("challenge-boss-5", 20, 10);
    Make(fmt::format(kGirder, girderX, 4 - 0.15, 5));
    Wake();
    ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge5::State::Jump; }, 20));
    const std::int64_t leapt = Clock::Frame();
    ASSERT_TRUE(RunUntil([&] { return FirstStart("at1_jump6", leapt) >= 0; }, 20));
    EXPECT_NEAR(boss.Position().y, 0, 0.3) << "it lands, blasts and all, on the floor";
    EXPECT_TRUE(RunUntil([&] { return FirstStart(ObjectBossChallenge5::ANIM_READY_ATTACK, leapt) >= 0; }, 20))
        << "the next volley";
    EXPECT_NEAR(boss.Position().y, 0, 0.1) << "down on the floor";
    Reset();
  }
  {
    SCOPED_TRACE("the flyer, turning at x 3 over a girder under its flight");
    auto& boss = Build<ObjectBossChallenge6>("challenge-boss-6", 20, 5);
    Make(fmt::format(kGirder, 3, 1.5 - 0.15, 6));
    Wake();
    EXPECT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge6::State::Stun; }, 25)) << "it lands";
    EXPECT_NEAR(boss.Position().y, 1.5, 0.1) << "on the girder";
  }
}

// A girder above the flight's height is no floor to the flyer: when it comes down from a flight that ended, or was
// cut short by the hero's fall, with that girder reaching into its body, it drops through to the floor. Thrust up
// onto the girder instead, it once took off from there for flights that ran behind the boss bar and out of view.
TEST_F(ChallengeBossTest, TheFlyerComesDownThroughAGirderAboveItsFlightOntoTheFloor) {
  // A girder 0.3 thick with its top at y 3.5, a unit over the flight, from x 0 to 12: under the left turn and the
  // path there.
  constexpr auto kGirder =
      R"({"layer": "platform", "position": [6, 3.35], "BoxCollider": {"size": [12, 0.3]}, "OneWayPlatform": {}})";
  struct Case {
    const char* name;
    bool fall;  // the hero falls while the boss is over the girder
  };
  for (const Case c : {Case{"the flight ends over it", false}, Case{"the hero falls while it flies over it", true}}) {
    SCOPED_TRACE(c.name);
    Reset();
    auto& boss = Build<ObjectBossChallenge6>("challenge-boss-6", 20, 15);
    Make(kGirder);
    Wake();
    ASSERT_TRUE(
        RunUntil([&] { return boss.state() == ObjectBossChallenge6::State::Fly && boss.Position().x < 10; }, 25));
    ASSERT_LT(boss.Position().y, 3.5f) << "the flight passes under the girder";
    if (c.fall) DieAndRevive(0.3f);
    ASSERT_TRUE(RunUntil([&] { return boss.state() != ObjectBossChallenge6::State::Fly; }, 12));
    RunSeconds(1.5f);
    EXPECT_NEAR(boss.Position().y, 0, 0.1) << "down on the floor";
    // Its next flight is as high above the floor as the first.
    ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge6::State::Fly; }, 12));
    float highest = 0;
    RunUntil(
        [&] {
          highest = std::max(highest, boss.Position().y);
          return boss.state() != ObjectBossChallenge6::State::Fly;
        },
        12);
    EXPECT_LT(highest, 3) << "no higher than its first flight";
  }
}

// The fist lands where the hero stood a second before. With no grounded place on record there is nowhere to strike:
// the strike is skipped and the cycle goes on.
TEST_F(ChallengeBossTest, TheStrikerSkipsAStrikeWithNoPlaceOfTheHeroOnRecord) {
  MainModel::health = 0;  // a hero that is down leaves no place behind
  auto& boss = Build<ObjectBossChallenge3>("challenge-boss-3", 20, 8);
  Wake();
  ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge3::State::Stun; }, 20));
  EXPECT_TRUE(boss.playerPositions().empty());
  EXPECT_EQ(boss.handsOut(), 0u);

  MainModel::health = MainModel::S_MAX_HEALTH;
  ASSERT_TRUE(RunUntil([&] { return boss.handsOut() > 0; }, 10)) << "the next cycle strikes again";
  Object* hand = room->Children().back();
  EXPECT_NEAR(hand->Position().x, 8, 0.01) << "under the hero";
}

TEST_F(ChallengeBossTest, TheJumperLeapsAtMostFiveUnitsAndLandsWhereItWasPlaced) {
  struct Case {
    float heroDx;
    float landDx;
  };
  for (const Case c : {Case{3, 3}, Case{-8, -5}, Case{0, 0}, Case{0.1f, 0.1f}}) {
    SCOPED_TRACE(c.heroDx);
    auto& boss = Build<ObjectBossChallenge1>("challenge-boss-1", 15, 15 + c.heroDx);
    Wake();
    ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge1::State::Jump; }, 5));
    ASSERT_TRUE(RunUntil([&] { return boss.state() != ObjectBossChallenge1::State::Jump; }, 3));
    EXPECT_NEAR(boss.Position().x, 15 + c.landDx, 0.01);
    EXPECT_NEAR(boss.Position().y, 0, 0.01);
    Reset();
  }
}

}  // namespace

namespace {

// After its landing the brawler runs at its speed to two units short of where the hero stood when the run began.
TEST_F(ChallengeBossTest, TheBrawlerRunsUpToTheHeroAndPunches) {
  auto& boss = Build<ObjectBossChallenge4>("challenge-boss-4", 10, 10);
  Wake();
  ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge4::State::Jump; }, 5));
  ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge4::State::Idle; }, 5));
  EXPECT_NEAR(boss.Position().x, 10, 0.01) << "it landed on the marked spot";
  hero->SetPosition({20, 0});
  ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge4::State::Run; }, 2));
  const double ran = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return boss.state() == ObjectBossChallenge4::State::Attack; }, 5));
  EXPECT_NEAR(Clock::Now() - ran, 8.0 / 3, 0.05) << "8 units at 3 a second";
  EXPECT_NEAR(boss.Position().x, 18, 0.05);
}

// A calm flight drops bursts of six bombs 0.2 s apart with a second's rest between them, from half a second on.
TEST_F(ChallengeBossTest, TheFlyerDropsItsBombsInBurstsOfSix) {
  Build("challenge-boss-6", 20, 5);
  Wake();
  // By the object's id: a bomb that has gone may leave its memory to the next one.
  std::vector<std::uint64_t> seen;
  std::vector<double> drops;
  const std::int64_t from = Clock::Frame();
  RunUntil(
      [&] {
        for (const ObjectBoss6Bomb* bomb : Scene::FindAll<ObjectBoss6Bomb>()) {
          const auto id = static_cast<std::uint64_t>(bomb->object().Id());
          if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
          seen.push_back(id);
          drops.push_back(Clock::Now());
        }
        return drops.size() >= 8;
      },
      20);
  ASSERT_GE(drops.size(), 8u);
  const double flying = FirstStart("fly2", from);
  ASSERT_GE(flying, 0);
  EXPECT_NEAR(drops[0] - (static_cast<double>(from) * Clock::kPhysicsStep + flying), 0.5, 0.05);
  for (std::size_t i = 1; i < 6; ++i) EXPECT_NEAR(drops[i] - drops[i - 1], 0.2, 0.03) << i;
  EXPECT_NEAR(drops[6] - drops[5], 1, 0.03) << "the rest after a burst";
  EXPECT_NEAR(drops[7] - drops[6], 0.2, 0.03);
}

}  // namespace

namespace {

// The twin gun's landing rows burst close by: each blast is heard from five units, where a level boss's carry twenty.
TEST_F(ChallengeBossTest, TheTwinGunsBlastsAreHeardFromFiveUnits) {
  Audio::OpenSilent();
  Make(R"({"template": "sound-manager"})");
  Build("challenge-boss-5");
  std::vector<float> ranges;
  GameController::DoTrigger("boss", true);
  // The intro's landing sets the rows off; every blast sound is caught while it plays.
  RunUntil(
      [&] {
        for (const AudioSource* source : Scene::FindAll<AudioSource>()) {
          if (!source->Clip() || source->Clip()->Name() != "boss5-blast") continue;
          const float range = source->Range();
          if (std::find(ranges.begin(), ranges.end(), range) == ranges.end()) ranges.push_back(range);
        }
        return hub.activeBoss > 0;
      },
      12);
  EXPECT_EQ(ranges, std::vector<float>{5});
}

}  // namespace
