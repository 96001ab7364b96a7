/*
 * Checks the player profile, whose state is held in MainModel's static members and in the store.
 * Profile tests boot from two small JSON tables, change the model or plant raw text in the store,
 * then usually call LoadUserInfo again. That reload tells a value that reached the store from one
 * that lived only in memory. The PetMining and LevelState tests boot nothing and set the clock or
 * the fields they need by hand.
 */
#include "game/core/main_model.h"

#include "engine/core/clock.h"
#include "game/core/game_constant.h"
#include "game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// CurrenciesAndPieces collects for skin 9, whose row asks for a collection of 5. Skin 11, with 0,
// must not keep the piece check true once 9 is bought.
constexpr std::string_view kStore = R"({"coin_skins": [{"id": 1, "price": 500, "skin": 3, "level": -1}],
  "coin_weapons": [{"id": 4, "skin": 9, "collection": 5}, {"id": 5, "skin": 11, "collection": 0}]})";
// The pet row supplies the fresh profile's mining_coin of 2 and step_time of 10. The ads values
// decide how many UnlockPetSkill calls a skill takes.
constexpr std::string_view kPets = R"({"skins": [{"id": 1, "skin": 1, "coin": 2, "time": 10}],
  "skills": [{"id": 0, "ads": 0}, {"id": 1, "ads": 1}, {"id": 2, "ads": 3}]})";

class Profile : public GameTest {
 protected:
  void Boot() { MainModel::LoadConfig(kStore, kPets); }
};

TEST_F(Profile, AFreshProfileHoldsEveryKeyWithItsDefault) {
  // The clock is set before the boot because the defaults for start_time and time-reset-challenge
  // are taken from the current time.
  Clock::SetUtc(1'800'000'000);
  Boot();
  // This must be the full list: the keys are compared with everything in the store, so a newly
  // saved key fails the test until it is added here.
  const std::vector<std::pair<std::string_view, std::string>> expected{
      {"current-skin", "1"},
      {"unlock-skins", "1"},
      {"current-weapon", "1"},
      {"unlock-weapons", "1"},
      {"current-pet-skin", "1"},
      {"current-pet-type", "0"},
      {"unlock-pet-skins", "1"},
      {"unlock-pet-skills", "1,0"},  // the skill in use, 0, is owned
      {"pet-data", R"({"data":[],"total_coin":0,"mining_coin":2,"step_time":10,"start_time":1800000000})"},
      {"try-weapon-skin", "-1"},
      {"try-weapon-time", "0"},
      {"user-heart", "3"},
      {"user-coin", "0"},
      {"spin-quantity", "1"},
      {"key-quantity", "0"},
      {"daily-rewards-count", "-1"},
      {"daily-rewards-time", "0"},
      {"unlock-new-skins", ""},
      {"current-open-store", "-1"},
      {"current-mega-spin", "0"},
      {"is-first-open-mega-spin", "0"},
      {"current-week-daily-reward", "0"},
      {"random-weapon-daily-reward", ""},
      {"unlock-challenge-levels", "0"},
      {"challenge-data", ""},
      {"passed-challenge", ""},
      {"collection-piece-skin", ""},
      {"time-reset-challenge", std::to_string(MainModel::UtcTicks())},
      {"try-weapon-skin-challenge", "-1"},
      {"try-weapon-time-challenge", "0"},
      {"is-tutorial-challenge-mode", "0"},
      {"has-unlock-level-challenge", "0"},
      {"unlock-teams", "1"},
      {"current-team", "1"},
  };
  std::vector<std::string> keys;
  for (const auto& [key, value] : expected) {
    keys.emplace_back(key);
    EXPECT_EQ(Store::GetText(key), value) << key;
  }
  std::ranges::sort(keys);
  EXPECT_EQ(Store::Keys(), keys);
  // No map-level key is among those just compared, and without one the level is 0, while a saved 0
  // would read as 1.
  EXPECT_EQ(MainModel::GetMapLevel(), 0);
}

TEST_F(Profile, TheMapLevelIsStoredApartAndReadEveryTime) {
  Boot();
  // The store keeps the level handed in and the getter answers one more, so 4 reads back as 5.
  MainModel::SaveMapLevel(4);
  EXPECT_EQ(MainModel::GetMapLevel(), 5);
  EXPECT_EQ(MainModel::mapLevel, 5);
}

TEST_F(Profile, ASavedNumberBeyondWhatItCouldBeReadsAsTheNearestSoundOne) {
  Boot();
  // The saved value is bounded before one is added, since 2147483647 + 1 would overflow an int.
  // Results stay between 0 and 1,000,001.
  const struct {
    long saved;
    int next;
  } levels[] = {{2147483647, 1'000'001}, {9'000'000'000, 1'000'001}, {-5, 0}, {-9'000'000'000, 0}};
  for (const auto& [saved, next] : levels) {
    Store::SetInt("map-level", saved);
    EXPECT_EQ(MainModel::GetMapLevel(), next) << saved;
  }
  // Each planted value breaks a different limit: 9,000,000,000 is too big for an int and reads as
  // 2147483647, 1.8e19 is past what a 64-bit long holds, and the reset time is the lowest such
  // long, which is replaced by about the current time.
  Store::SetInt("user-coin", 9'000'000'000);
  Store::SetText("daily-rewards-time", "1.8e19");
  Store::SetInt("map-level", 10);
  Store::SetText("time-reset-challenge", "-9223372036854775808");
  MainModel::LoadUserInfo();
  EXPECT_NEAR(static_cast<double>(MainModel::timeChallenge), static_cast<double>(MainModel::UtcTicks()), 1e8);
  EXPECT_EQ(MainModel::totalCoin, 2147483647);
  EXPECT_TRUE(MainModel::HasDailyReward()) << "a claim dated far on is no claim today";
}

TEST_F(Profile, ChangesSurviveARestartButChoicesWaitForTheNextSave) {
  Boot();
  MainModel::UpdateTotalCoin(120);
  // The order matters. Here no save follows the choice, so the reload brings back skin 1; below,
  // UpdateHeart comes after SelectSkin and writes the pending skin along with the heart.
  MainModel::SelectSkin(3);
  MainModel::LoadUserInfo();
  EXPECT_EQ(MainModel::totalCoin, 120);
  EXPECT_EQ(MainModel::m_currentSkin, 1);

  MainModel::SelectSkin(3);
  MainModel::UpdateHeart(1);
  MainModel::LoadUserInfo();
  EXPECT_EQ(MainModel::m_currentSkin, 3);
  EXPECT_EQ(MainModel::totalHeart, 4);
}

TEST_F(Profile, ASavedTextThatDoesNotParseReadsAsItsDefaultAndTheRestStands) {
  Boot();
  MainModel::UpdateTotalCoin(70);
  Store::SetText("unlock-skins", "1,x");
  Store::SetText("pet-data", "{not json");
  // The log capture has to exist before the reload, because the complaints about both texts are
  // made while they are parsed.
  CapturedLog log;
  MainModel::LoadUserInfo();
  EXPECT_THAT(MainModel::unlockSkins, ElementsAre(1));
  EXPECT_THAT(MainModel::petInfo.data, IsEmpty());
  EXPECT_EQ(MainModel::totalCoin, 70);
  EXPECT_FALSE(log.lines.empty());
}

TEST_F(Profile, CurrenciesAndPieces) {
  Boot();
  // The two currencies differ: spins start at 1 and stop at 0 instead of reaching -4, while coins
  // may go negative.
  MainModel::UpdateSpin(-5);
  EXPECT_EQ(MainModel::spinQuatity, 0);
  MainModel::UpdateTotalCoin(-50);
  EXPECT_EQ(MainModel::totalCoin, -50);

  // Taking pieces from an empty count leaves no debt. If -4 were kept, the steps below would end
  // at 2 instead of 10 - 4 = 6.
  MainModel::UpdateCollectionPieceSkin(9, -4);
  EXPECT_EQ(MainModel::GetCollectionPieceSkin(9), 0);
  MainModel::UpdateCollectionPieceSkin(9, 10);
  MainModel::UpdateCollectionPieceSkin(9, -4);
  EXPECT_EQ(MainModel::GetCollectionPieceSkin(9), 6);
  EXPECT_TRUE(MainModel::IsCollectionPieceSkin());
  MainModel::BuyWeapon(9);
  EXPECT_FALSE(MainModel::IsCollectionPieceSkin());
  EXPECT_EQ(MainModel::GetUnlockCoinSkin(), 3);
}

TEST_F(Profile, TrialsAndTheirEnds) {
  Boot();
  // Weapon 0 counts as being on trial, so a test for a trial must not treat 0 as none; a fresh
  // profile stores -1.
  MainModel::m_tryWeapon = 0;
  EXPECT_TRUE(MainModel::IsTryWeapon());
  EXPECT_FALSE(MainModel::UpdateTryWeaponLevel().first);

  // With the challenge time at 0, asking for weapon 7 leaves the trial at -1.
  MainModel::timeTryWeaponChallenge = 0;
  MainModel::TryWeaponChallenge(7);
  EXPECT_EQ(MainModel::m_tryWeaponChallenge, -1);
}

TEST_F(Profile, PetSkillsUnlockAfterTheirVideos) {
  Boot();
  // Skill 1 is already in the fresh list "1,0", so unlocking it again adds neither a duplicate nor
  // a progress record.
  MainModel::UnlockPetSkill(1);
  EXPECT_THAT(MainModel::unlockPetSkills, ElementsAre(1, 0));
  EXPECT_THAT(MainModel::petInfo.data, IsEmpty());
  // Skill 2 needs 3 videos. The first two calls only count in a pet-data record, and the third
  // removes that record and appends the skill to the list.
  MainModel::UnlockPetSkill(2);
  MainModel::UnlockPetSkill(2);
  EXPECT_EQ(MainModel::petInfo.GetInfo(2)->current_ads, 2);
  MainModel::UnlockPetSkill(2);
  EXPECT_EQ(MainModel::petInfo.GetInfo(2), nullptr);
  EXPECT_THAT(MainModel::unlockPetSkills, ElementsAre(1, 0, 2));
}

TEST(PetMining, CoinsGrowInWholeStepsUpToTheCapAndNeverBelowZero) {
  // Only whole steps pay: 35 seconds at 10 a step is 3 steps, so 5 + 3 * 2 = 11. A step of 0 adds
  // nothing, and a clock set back by 200 seconds takes off 20 steps, 50 - 40 = 10. The total is
  // held within 0 to 10,000.
  const struct {
    long banked;
    int perStep;
    int step;
    double elapsed;
    int coins;
  } cases[] = {
      {5, 2, 10, 35, 11},
      {5, 2, 10, 60000, 10000},
      {5, 2, 0, 500, 5},
      {50, 2, 10, -200, 10},
      {5, 2, 10, -2000, 0},
      // A start saved in milliseconds, and a rate whose product with the steps no long holds.
      {5, 2, 10, -1.7e12, 0},
      {5, 2'000'000'000, 1, 6e9, 10000},
      {5, -2'000'000'000, 1, 6e9, 0},
  };
  for (const auto& [banked, perStep, step, elapsed, coins] : cases) {
    constexpr double kStart = 1'700'000'000;
    Clock::SetUtc(kStart + elapsed);
    PetInfo info;
    info.total_coin = banked;
    info.mining_coin = perStep;
    info.step_time = step;
    info.start_time = static_cast<long>(kStart);
    EXPECT_EQ(info.CalculateTotalCoin(), coins) << elapsed;
  }
}

TEST(LevelState, HealthIsClampedAndDamageUpRoundsToEven) {
  MainModel::health = 20;
  MainModel::UpdateHealth(-30);
  EXPECT_EQ(MainModel::health, 0);
  MainModel::health = 80;
  MainModel::UpdateHealth(50);
  EXPECT_EQ(MainModel::health, 100);

  // The booster is empty until emplaced, and the loop below writes through it.
  MainModel::boosterChallenge.emplace();
  const struct {
    float percent;
    int base;
    int bonus;
  } cases[] = {{50, 7, 4}, {50, 5, 2}, {25, 6, 2}, {0, 9, 0}};
  for (const auto& [percent, base, bonus] : cases) {
    MainModel::boosterChallenge->damageUp = percent;
    EXPECT_EQ(MainModel::GetDamageUpChallenge(base), bonus) << percent << " of " << base;
  }
}

TEST(LevelState, NothingCanHurtAPlayerWhoIsNotThere) { EXPECT_FALSE(MainModel::IsReduceHealth()); }

}  // namespace
