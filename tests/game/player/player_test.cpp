/*
 * Plays the packed hero on the fixture's roof and checks what keys, touches, health changes and
 * boosts do to him. The tests feed Input or call the static hubs, step the game with RunFrames or
 * RunSeconds, then read the outcome from the hero's components, the scene or MainModel. Input acts
 * only as frames run, so the order of press, step and release matters. The boosts share one test
 * body, run over a table that pairs an effect's name with the action that brings it.
 */
#include "game/player/player.h"

#include <functional>
#include <map>
#include <string>

#include "engine/assets/assets.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/core/config_assets.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/player/input_controller.h"
#include "game/player/player_target.h"
#include "player_fixture.h"

namespace {

using PlayerTest = HeroTest;

TEST_F(PlayerTest, StandsOnTheRoofAndRunsAtEightUnitsASecond) {
  EXPECT_TRUE(player().isGround());
  EXPECT_NEAR(m_player->Position().y, 0, 0.05f);
  Input::KeyDown("Right");
  RunSeconds(0.5f);
  EXPECT_NEAR(body().Velocity().x, 8, 0.01f);
  EXPECT_EQ(player().Direction(), 1);
  Input::KeyUp("Right");
  Input::KeyDown("Left");
  RunFrames(2);
  EXPECT_EQ(player().Direction(), -1);
  Input::KeyUp("Left");
  // One frame lets the release take effect before the position is sampled. At 8 units a second
  // even a sixtieth of a second of running covers about 0.13 units, more than the 0.05 allowed
  // below.
  RunFrames(1);
  const float x = m_player->Position().x;
  RunSeconds(0.5f);
  EXPECT_NEAR(m_player->Position().x, x, 0.05f) << "a released move stops at once";
}

TEST_F(PlayerTest, JumpsAboutThreePointSevenUnitsHigh) {
  float top = 0;
  Input::KeyDown("Space");
  RunFrames(1);
  Input::KeyUp("Space");
  // The height is sampled every frame to catch the peak, and the 90 frames also cover the fall, so
  // the hero must be standing again afterwards.
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    top = std::max(top, m_player->Position().y);
  }
  EXPECT_NEAR(top, 3.7f, 0.2f);
  EXPECT_TRUE(player().isGround());
}

TEST_F(PlayerTest, KeysAndTouchGiveTheSameMoves) {
  Input::KeyDown("Right");
  RunSeconds(0.3f);
  Input::KeyUp("Right");
  // Read before another frame runs, so this is still the running speed although the key is already
  // up.
  const float byKey = body().Velocity().x;
  // The hero comes to rest here, so the touch has to build up the speed by itself.
  RunSeconds(0.3f);
  Input::FingerDown(1, {10, 10});
  m_pad->OnRightPointerEnter();
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(body().Velocity().x, byKey);
  m_pad->OnRightPointerExit();
  Input::FingerUp(1, {10, 10});
}

TEST_F(PlayerTest, FiringSpendsOneShotAVolleyAtTheWeaponsRate) {
  const int full = MainModel::currentAmmoWeapon.Get(1);
  ASSERT_EQ(full, 14);
  Input::KeyDown("S");
  // Volleys at 0, 1/3, 2/3 and 1 second make four; the tolerance of one allows for the last
  // falling just outside the second.
  RunSeconds(1);
  Input::KeyUp("S");
  RunSeconds(0.5f);
  // Three volleys a second for the rivet pistol, the first at once.
  EXPECT_NEAR(full - MainModel::currentAmmoWeapon.Get(1), 4, 1);
}

TEST_F(PlayerTest, AHurtGivesHalfASecondOfImmortalityAndASecondOnTheIgnoreHurtLayer) {
  GameController::UpdateHealth(-10);
  EXPECT_EQ(MainModel::health, 90);
  EXPECT_TRUE(player().Immortal());
  RunFrames(1);
  EXPECT_EQ(Layers::Name(m_player->Layer()), "ignore-hurt");
  // No more than a frame has passed since the first hit, well inside the half second, so the
  // health must stay at 90.
  GameController::UpdateHealth(-10);
  EXPECT_EQ(MainModel::health, 90) << "refused while immortal";
  // Long enough to outlast both the immortality and the longer stay on the other layer.
  RunSeconds(1.1f);
  EXPECT_EQ(Layers::Name(m_player->Layer()), "player");
  EXPECT_FALSE(player().Immortal());
}

TEST_F(PlayerTest, DiesWhenTheHealthRunsOutAndRespawnsBelowTheSavePoint) {
  GameController::UpdateHealth(-100);
  EXPECT_TRUE(player().isDead());
  // The fall, the death effect to its end and the half second after it.
  RunSeconds(4);
  MainModel::health = MainModel::S_MAX_HEALTH;
  // The save point is at y = 3 and the hero is put at y = 2, checked before a frame runs so that
  // no fall is mixed in.
  GameController::loadSavePointEvent.Raise(Vec2{4, 3});
  EXPECT_THAT(m_player->Position(), IsNear({4, 2}, 0.01f));
  RunSeconds(1.5f);
  EXPECT_TRUE(player().isGround()) << "resumed, it falls back onto the roof";
}

TEST_F(PlayerTest, AnEnemyIsOnlyAimedAtWhenAShotFromTheGunCouldReachIt) {
  // Its centre is high above its feet: a roof's edge can hide it from the gun while its feet look clear.
  Object& enemy = Make(R"({"position": [6, 2], "layer": "enemy", "BoxCollider": {"size": [1, 6], "offset": [0, 3]},
                           "ObjectBase": {"health": 50, "center": "centre", "spine": "skeleton", "m_effectBlood": "@effect-hit",
                                          "m_effectDamage": "@effect-damage"},
                           "children": {"centre": {"position": [0, 3]},
                                        "skeleton": {"SkeletonAnimation": {"rig": "monster-beetle"}}}})");
  // A line from one unit above the hero's feet to the enemy's centre at (6, 5) crosses x = 4.5 at
  // y = 4, the middle of this block. The line to its feet at (6, 2) crosses there at y = 1.75,
  // clear below the block's underside at 3.5.
  Object& edge =
      Make(R"({"position": [4.5, 4], "layer": "ground", "tag": "ground", "BoxCollider": {"size": [0.6, 1]}})");
  PlayerTarget& targeting = *m_player->GetInChildren<PlayerTarget>();
  RunFrames(10);
  EXPECT_EQ(targeting.Target(), nullptr);

  // Only the block changes, so a target found now proves that the block was what hid the enemy,
  // not its distance or setup.
  edge.DestroyNow();
  RunFrames(10);
  EXPECT_EQ(targeting.Target(), enemy.Get<ObjectBase>());
}

// The heart is spent, or the revive offered, half a second after the death effect has played out, never while it
// still shows.
TEST_F(PlayerTest, TheReviveWaitsForTheDeathEffectToEnd) {
  MainModel::totalHeart = 0;
  // The callback writes here by reference, so this is declared before the listener and outlives
  // it.
  std::optional<double> offered;
  Tracked listener;
  GameController::reviveEvent.Subscribe(&listener, [&offered](int) { offered = Clock::Now(); });
  GameController::UpdateHealth(-100);
  // Looks the effect up afresh on each call, since a kept pointer could dangle once the effect is
  // destroyed; null means it is not in the scene.
  auto effect = [] {
    const auto& top = Scene::TopObjects();
    const auto found = std::ranges::find_if(top, [](Object* o) { return o->Name() == "player-effect-dead"; });
    return found == top.end() ? nullptr : *found;
  };
  std::optional<double> shown;
  std::optional<double> ended;
  // A limit on the wait: if the revive never comes, the assertions fail instead of the loop
  // running forever.
  const double giveUp = Clock::Now() + 10;
  while (!offered && Clock::Now() < giveUp) {
    RunFrames(1);
    if (!shown && effect()) shown = Clock::Now();
    // An end counts only after the effect was seen; otherwise the frames before it appears would
    // pass for its end.
    if (shown && !ended && !effect()) ended = Clock::Now();
  }
  ASSERT_TRUE(shown) << "the death effect came";
  ASSERT_TRUE(ended) << "and went before the revive";
  ASSERT_TRUE(offered);
  EXPECT_NEAR(*offered - *ended, 0.5, 2.0 / 60);
}

// Every boost the hero takes shows on him while its sequence runs: the boss boosts bought before a fight, and the
// arena's boosters and shield.
struct BoostCase {
  std::string effect;
  // Kept as a function because the table is built before any fixture exists; the test calls it
  // once the hero is in the level.
  std::function<void()> take;
};

class BoostEffectTest : public HeroTest, public testing::WithParamInterface<BoostCase> {
 protected:
  /// The effect by its name, on the hero or where the sequence left it, when it is shown.
  Object* Shown(const std::string& name) const {
    // The hero's own children come first. An inactive match there ends the search, and the result
    // is null, as it is when nothing matches.
    Object* found = m_player->Find(name);
    for (Object* top : Scene::TopObjects()) {
      if (!found && top->Name() == name) found = top;
    }
    return found && found->IsActive() ? found : nullptr;
  }
};

void BossBoost(const std::string& kind) {
  GameController::UseBoostItem(kind);
  GameController::BoostItem();
}

void Booster(BoosterType type, float amount) {
  // Starts from a newly built record, so the one booster passed below is all that this case adds.
  MainModel::boosterChallenge.emplace();
  ChallengeController::DetailGacha(std::map<BoosterType, float>{{type, amount}});
}

TEST_P(BoostEffectTest, ShowsItsEffectOnTheHero) {
  EXPECT_EQ(Shown(GetParam().effect), nullptr) << "hidden until taken";
  GetParam().take();
  RunSeconds(1);
  EXPECT_NE(Shown(GetParam().effect), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Boosts, BoostEffectTest,
                         testing::Values(BoostCase{"boost-damage", [] { BossBoost("BoostDamageItem"); }},
                                         BoostCase{"boost-health", [] { BossBoost("BoostHealthItem"); }},
                                         BoostCase{"damage-up", [] { Booster(BoosterType::DamageUp, 10); }},
                                         BoostCase{"heal-on-kill", [] { Booster(BoosterType::HealOnKill, 5); }},
                                         BoostCase{"heal", [] { Booster(BoosterType::Heal20, 20); }},
                                         BoostCase{"shield", [] { ChallengeController::ActiveEffectShield(true); }}),
                         [](const testing::TestParamInfo<BoostCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "boost-damage" becomes "boostdamage".
                           std::string name = info.param.effect;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
