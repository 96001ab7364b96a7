// What a killed enemy leaves for the hero, with the shipped monsters, coins and hero.

#include <algorithm>

#include "carriers/carrier_fixture.h"
#include "engine/core/clock.h"
#include "game/combat/object_base.h"
#include "game/core/main_model.h"
#include "game/level/level_effects.h"
#include "game/objects/coin_monster.h"

namespace {

class MonsterCoinsTest : public CarrierTest {
 protected:
  MonsterCoinsTest() { MainModel::levelCoin = 0; }

  /// A monster of the shipped kind under the level's object, its origin at `at`, killed once it has settled.
  ObjectBase& Kill(const char* kind, Vec2 at) {
    Object& monster = Spawn(*Templates::Find(kind), &level, at);
    RunFrames(5);
    auto& damageable = *monster.Get<ObjectBase>();
    damageable.Hurt(damageable.health);
    return damageable;
  }

  std::vector<Object*> Coins() const {
    std::vector<Object*> coins;
    for (Object* child : level.Children()) {
      if (child->Get<CoinMonster>()) coins.push_back(child);
    }
    return coins;
  }

  Object& level = Place("{}");
};

// The beetle is worth 3 pickups of 5 units. They burst out beside it, stay low enough to be seen from where the hero
// fights, outlive the beetle, and pay when the hero runs over them.
TEST_F(MonsterCoinsTest, AKilledBeetlesCoinsFallWithinReachOutliveItAndPay) {
  Player& hero = Hero({0, 0.05f});
  RunSeconds(0.5f);
  Ref<Object> beetle = &Kill("monster-beetle", {6, 0.05f}).object();
  const Vec2 died = beetle->Position();
  float highest = 0;
  float widest = 0;
  constexpr int kFrames = 150;  // two and a half seconds
  for (int frame = 0; frame < kFrames; ++frame) {
    RunFrames(1);
    for (Object* coin : Coins()) {
      highest = std::max(highest, coin->Position().y - died.y);
      widest = std::max(widest, std::abs(coin->Position().x - died.x));
    }
  }
  EXPECT_FALSE(beetle) << "the beetle is gone";
  ASSERT_EQ(Coins().size(), 3u) << "its coins are not";
  // The view is about 9.4 units tall with the hero low in it: a coin higher than 4 units over his feet is lost.
  EXPECT_LT(highest, 4) << "units over the beetle's feet";
  EXPECT_LT(widest, 6) << "units either side";
  for (Object* coin : Coins()) EXPECT_NEAR(coin->Position().y, 0, 0.3f) << "lying on the roof";
  EXPECT_EQ(MainModel::levelCoin, 0);
  Input::KeyDown("Right");
  while (hero.Position().x < died.x + widest + 1) RunFrames(1);
  Input::KeyUp("Right");
  EXPECT_EQ(MainModel::levelCoin, 15);
  EXPECT_TRUE(Coins().empty());
}

// Coins come to rest on a wooden ledge as they do on the roof, and the hero running along it takes them.
TEST_F(MonsterCoinsTest, CoinsOnAWoodenLedgeAreTakenToo) {
  constexpr float kTop = 2;  // the ledge's top, over the roof
  // As the maps lay the ledges: a one-way strip tagged "wood", its top at its origin.
  Place(R"({"layer": "platform", "tag": "wood", "position": [6, 2],
            "BoxCollider": {"size": [16, 0.44], "offset": [0, -0.22]}, "OneWayPlatform": {}})");
  Player& hero = Hero({-1.5f, kTop + 0.05f});
  RunSeconds(0.5f);
  Kill("monster-beetle", {6, kTop + 0.05f});
  RunSeconds(2.5f);
  ASSERT_EQ(Coins().size(), 3u);
  for (Object* coin : Coins()) EXPECT_NEAR(coin->Position().y, kTop, 0.3f) << "lying on the ledge";
  Input::KeyDown("Right");
  while (hero.Position().x < 13) RunFrames(1);
  Input::KeyUp("Right");
  EXPECT_EQ(MainModel::levelCoin, 15);
}

// An enemy that pays through the floating "+N" shows it over itself, wherever it dies in the level.
TEST_F(MonsterCoinsTest, TheCoinLabelRisesOverTheKettleThatDied) {
  // The kettle's origin is the middle of its ball.
  const Vec2 centre = Kill("monster-kettle", {14, 0.85f}).center->Position();
  RunSeconds(0.25f);
  const std::vector<CoinEffect*> labels = Scene::FindAll<CoinEffect>();
  ASSERT_EQ(labels.size(), 1u);
  const Object& label = labels.front()->object();
  EXPECT_EQ(label.Parent(), &level) << "it outlives the kettle";
  EXPECT_NEAR(label.Position().x, centre.x, 0.01f);
  EXPECT_GT(label.Position().y, centre.y) << "on its way up";
  EXPECT_LT(label.Position().y, centre.y + 1.01f);
  EXPECT_GT(MainModel::levelCoin, 0);
}

// A dead kettle no longer touches anything, yet it stays where it died while its last clip plays, so that its
// explosion goes off there and not under the roof.
TEST_F(MonsterCoinsTest, ADeadKettleStaysPutUntilItBursts) {
  Ref<Object> kettle = &Kill("monster-kettle", {14, 0.85f}).object();
  const Vec2 died = kettle->Position();
  float lowest = died.y;
  while (kettle) {
    lowest = std::min(lowest, kettle->Position().y);
    RunFrames(1);
  }
  EXPECT_NEAR(lowest, died.y, 0.05f);
}

// On the motorbike and in the helicopter the hero goes on and cannot turn back: a gunship he shoots down gives its
// coins there and then, while it is still going down where he saw it, and they fly after him and pay as they reach
// him.
TEST_F(MonsterCoinsTest, AGunshipShotDownFromAVehicleSendsItsCoinsAfterTheHero) {
  for (const ModeType mode : {ModeType::Moto, ModeType::Helicopter}) {
    SCOPED_TRACE(static_cast<int>(mode));
    MainModel::levelCoin = 0;
    MainModel::modePlaying = mode;
    // The hero as the coins meet him: a body the size of the bike's, carried on at a racing pace.
    Object& rider = Place(R"({"layer": "player", "tag": "Player", "position": [0, 0.05],
                              "Rigidbody": {"type": "Kinematic"},
                              "BoxCollider": {"size": [2.2, 2.3], "offset": [0.1, 1.25], "trigger": true}})");
    constexpr float kPace = 12;  // units a second
    const auto ride = [&](int frames) {
      for (int frame = 0; frame < frames; ++frame) {
        rider.SetPosition(rider.Position() + Vec2{kPace * Clock::kPhysicsStep, 0});
        RunFrames(1);
      }
    };
    Ref<Object> gunship = &Kill("monster-gunship", {6, 3}).object();
    ride(3);
    EXPECT_TRUE(gunship) << "still going down";
    EXPECT_EQ(Coins().size(), 3u) << "the coins are out while the gunship is in sight";
    constexpr int kSecond = 60;
    ride(kSecond);
    MainModel::modePlaying = ModeType::Normal;
    EXPECT_GT(rider.Position().x, 12) << "the hero has gone on past where it fell";
    EXPECT_TRUE(Coins().empty()) << "none left behind";
    EXPECT_EQ(MainModel::levelCoin, 15);
    rider.DestroyNow();
    RunFrames(1);
  }
}

}  // namespace
