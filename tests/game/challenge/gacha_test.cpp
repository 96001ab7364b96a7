/*
 * Plays the gacha panel with the real booster and weapon tables: opened through the hub, its
 * columns spin, and a claim pays boosters or a weapon back through the hub, where the fixture
 * records them. The first two columns are free; the third holds weapons and costs coins or a
 * video. Opening holds the game, so the waits here are in real seconds. A claim can be pressed
 * only once its column has stopped, and one opening pays a single claim, whichever comes first.
 */
#include <map>

#include "../level/wheel/popup_fixture.h"
#include "game/challenge/gacha_items.h"
#include "game/challenge/panel_gacha_challenge.h"
#include "game/challenge/roll_booster_challenge.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"

namespace {

using Boosters = std::map<BoosterType, float>;
/// The arena screen's gacha on a canvas, with the real tables; what it hands out is recorded.
class Gacha : public PopupTest {
 protected:
  Gacha() {
    ConfigLoader::LoadTable(ConfigLoader::instance->challenges, "config/challenge");
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::paused = false;
    Object& screen = Make(R"({"Canvas": {}, "Rect": {}})");
    panel = Instantiate(*Templates::Find("panel-gacha-challenge"), &screen).Get<PanelGachaChallenge>();
    // The event carries a std::any, and only a map of boosters is recorded; a payload of another
    // type is passed over.
    ChallengeController::onDetailGachaEvent.Subscribe(&screen, [this](const std::any& won) {
      if (const auto* boosters = std::any_cast<Boosters>(&won)) given.push_back(*boosters);
    });
    ChallengeController::onChangeWeaponEvent.Subscribe(&screen, [this](int, int weapon) { weapons.push_back(weapon); });
    // No arena screen runs here to answer the pause signal, so the fixture turns it into the
    // clock's scale itself.
    GameController::pauseAllProcessEvent.Subscribe(&screen, [](bool pause) { Clock::SetTimeScale(pause ? 0 : 1); });
    RunFrames(1);
  }
  // The flag is static and would reach the next test if one ended before a panel had used it up.
  ~Gacha() override { PanelGachaChallenge::rollWeapon = false; }

  RollBoosterChallenge& Column(int index) { return *panel->Columns()[static_cast<std::size_t>(index)]; }
  void OpenWith(std::any weapons) {
    ChallengeController::ActiveGacha(true, weapons);
    RunSeconds(0.3f);
  }
  static float Percent(BoosterType type) { return FindBoosterInfo(type)->percent; }

  PanelGachaChallenge* panel;
  std::vector<Boosters> given;
  std::vector<int> weapons;
};

TEST_F(Gacha, AFreeBoosterClosesThePanelAndASecondClaimBesideItDoesNothing) {
  OpenWith(std::vector<int>{21});
  EXPECT_EQ(Clock::TimeScale(), 0);
  // The clock's scale is 0 at this point, so the columns have to spin on real time to be claimable
  // after this wait.
  RunSeconds(3.2f);
  ASSERT_TRUE(Column(0).ClaimPressable());
  const BoosterType won = Column(0).Reward.first;
  Column(0).ClaimOnclick();
  Column(1).ClaimOnclick();
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(given[0], (Boosters{{won, Percent(won)}}));
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(Gacha, GetAllWaitsFiveSecondsAndPaysOnlyIfNoOtherClaimPaidFirst) {
  OpenWith(std::vector<int>{21});
  // Pressed 0.3 seconds after the opening, while the button is still locked: even watching to the
  // end pays nothing.
  panel->ClaimAllBoosterOnclick();
  WatchToTheEnd();
  EXPECT_TRUE(given.empty());
  // Unlocked now: the video starts, and a free claim pays while it plays.
  panel->ClaimAllBoosterOnclick();
  Column(1).ClaimOnclick();
  WatchToTheEnd();
  EXPECT_EQ(given.size(), 1u);
}

// Rewards are set straight into the columns, so no spin or chance is involved. In a pair, Unknown
// means no booster and -1 means no weapon.
TEST_F(Gacha, GetAllAddsDamageKeepsTheFirstRepairAndSumsTheHealsAsOne) {
  struct Case {
    std::pair<BoosterType, int> first, second, third;
    Boosters expected;
    std::vector<int> weapons;
  };
  const std::pair<BoosterType, int> none{BoosterType::Unknown, -1};
  // Two Heal50 become one Heal20 entry with twice Heal50's percent: heals of different kinds are
  // summed under that one key. A second HealOnKill adds nothing, while a second DamageUp doubles
  // the percent.
  const Case cases[] = {
      {{BoosterType::Heal50, -1},
       {BoosterType::Heal50, -1},
       none,
       {{BoosterType::Heal20, 2 * Percent(BoosterType::Heal50)}},
       {}},
      {{BoosterType::HealOnKill, -1},
       {BoosterType::HealOnKill, -1},
       none,
       {{BoosterType::HealOnKill, Percent(BoosterType::HealOnKill)}},
       {}},
      {{BoosterType::DamageUp, -1},
       {BoosterType::HealFull, -1},
       {BoosterType::Unknown, 21},
       {{BoosterType::DamageUp, Percent(BoosterType::DamageUp)}, {BoosterType::Heal20, Percent(BoosterType::HealFull)}},
       {21}},
      {{BoosterType::DamageUp, -1},
       {BoosterType::DamageUp, -1},
       none,
       {{BoosterType::DamageUp, 2 * Percent(BoosterType::DamageUp)}},
       {}},
  };
  for (const Case& c : cases) {
    // The recorder keeps adding across the cases, so it is emptied before each one.
    weapons.clear();
    Column(0).Reward = c.first;
    Column(1).Reward = c.second;
    Column(2).Reward = c.third;
    // The boosters come back as the result, while a weapon goes out through the hub's event.
    EXPECT_EQ(panel->ClaimRewardAll(), c.expected);
    EXPECT_EQ(weapons, c.weapons);
  }
}

// The same button does two jobs: the first press pays the coins and starts the spin, the second,
// once it has stopped, starts the video that pays the weapon.
TEST_F(Gacha, TheWeaponColumnSpinsForFiftyCoinsAndItsWeaponIsTakenForAVideo) {
  MainModel::totalCoin = 50;
  OpenWith(std::vector<int>{21, 22, 23});
  Column(2).ClaimOnclick();
  EXPECT_EQ(MainModel::totalCoin, 0);
  EXPECT_TRUE(Column(2).Rolling());
  RunSeconds(3.2f);
  ASSERT_TRUE(Column(2).ClaimPressable());
  const int weapon = Column(2).Reward.second;
  EXPECT_GE(weapon, 21);
  Column(2).ClaimOnclick();
  WatchToTheEnd();
  EXPECT_EQ(weapons, std::vector<int>{weapon});
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(Gacha, WithoutWeaponsOrCoinsThePaidSpinCostsNothing) {
  // 49 coins are one short with a weapon on offer, and the button can still be pressed but does
  // nothing. 500 coins are plenty, but an empty std::any offers no weapon, and the button is dead.
  for (const int coins : {49, 500}) {
    MainModel::totalCoin = coins;
    OpenWith(coins == 49 ? std::any(std::vector<int>{21}) : std::any());
    EXPECT_EQ(Column(2).ClaimPressable(), coins == 49);
    Column(2).ClaimOnclick();
    EXPECT_EQ(MainModel::totalCoin, coins);
    EXPECT_FALSE(Column(2).Rolling());
    ChallengeController::ActiveGacha(false, {});
    RunSeconds(0.5f);
  }
}

TEST_F(Gacha, TheReviveBonusSpinsTheWeaponColumnAtOnceAndItsVideoPaysTheWeaponOnce) {
  PanelGachaChallenge::rollWeapon = true;
  OpenWith(std::vector<int>{21, 22});
  EXPECT_TRUE(Column(2).Rolling());
  // Opening uses the flag up, so a later gacha does not get the free spin again.
  EXPECT_FALSE(PanelGachaChallenge::rollWeapon);
  EXPECT_EQ(Column(2).ClaimMode(), RollBoosterChallenge::Claim::BonusWeaponVideo);
  // This is a second longer than the wait given to the other spins.
  RunSeconds(4.2f);
  ASSERT_TRUE(Column(2).ClaimPressable());
  const int weapon = Column(2).Reward.second;
  // A second tap while the video plays starts nothing more.
  Column(2).ClaimOnclick();
  Column(2).ClaimOnclick();
  WatchToTheEnd();
  EXPECT_EQ(weapons, std::vector<int>{weapon});
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(Gacha, TheListOfWhatWasWonGoesAwayEvenWhenThePauseHoldsTheGameAsItShrinks) {
  OpenWith(std::vector<int>{21});
  RunSeconds(3.2f);
  ASSERT_TRUE(Column(0).ClaimPressable());
  Column(0).ClaimOnclick();
  const Object* result = panel->object().Find("result");
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->IsActive());
  // The player pauses just as the list starts to shrink: the pause panel lies under it.
  RunSeconds(PanelGachaChallenge::kResultSeconds + 0.05f);
  // The shrinking has to run on real time; on the game's clock it would stop here and leave the
  // list standing.
  Clock::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_FALSE(result->IsActive()) << "the list would cover the pause panel for good";
  Clock::SetTimeScale(1);
}

TEST_F(Gacha, TheListOfWhatWasWonFillsItsPlaceholder) {
  EXPECT_EQ(ItemDetailChallenge::DetailText(BoosterType::Heal20, "Heal {0}% HP", 12.5f), "Heal 12.5% HP");
  EXPECT_EQ(ItemDetailChallenge::DetailText(BoosterType::DamageUp, "Damage +{0}%", 20), "Damage +20%");
  // For HealOnKill the text comes back as it was given, with its placeholder still in it. The
  // other two take the number without trailing zeros: 12.5 stays, 20 gets no decimals.
  EXPECT_EQ(ItemDetailChallenge::DetailText(BoosterType::HealOnKill, "Repair {0}", 5), "Repair {0}");
}

}  // namespace
