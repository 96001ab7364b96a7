#include "carriers/carrier_fixture.h"
#include "game/core/enums.h"
#include "game/objects/object_pet.h"

namespace {

class PetTest : public CarrierTest {
 protected:
  ~PetTest() override {
    MainModel::currentPetSkin = 1;
    MainModel::currentPetSkill = 0;
  }

  ObjectPet& Pet(Vec2 at) {
    return *Place(fmt::format(R"({{"template": "pet", "position": [{}, {}]}})", at.x, at.y)).Get<ObjectPet>();
  }
};

// Each skill plays its own flight, and only the magnet skill lets a coin that meets the pet be taken.
TEST_F(PetTest, OnlyTheMagnetSkillCollectsTheCoinsThePetMeets) {
  const struct {
    PetSkill skill;
    const char* clip;
    bool collects;
  } kSkills[] = {
      {PetSkill::Default, "fly", false}, {PetSkill::Magnet, "fly_magnet", true}, {PetSkill::Heart, "fly_heart", false}};
  for (const auto& skill : kSkills) {
    MainModel::currentPetSkill = static_cast<int>(skill.skill);
    MainModel::levelCoin = 0;
    const std::size_t before = PlacedCount();
    Hero({0, 0.05f});
    ObjectPet& pet = Pet({0, 0});
    RunFrames(2);
    EXPECT_EQ(pet.isMagnet(), skill.collects) << skill.clip;
    EXPECT_EQ(pet.m_spine->Current(0)->Name(), skill.clip);
    // A placed coin where the bird flies, well above the hero's reach.
    Place(fmt::format(R"({{"template": "coin", "position": [{}, {}]}})", pet.m_spine->Position().x,
                      pet.m_spine->Position().y));
    GameController::ReadyPlay();
    RunFrames(3);
    EXPECT_EQ(MainModel::levelCoin, skill.collects ? 1 : 0) << skill.clip;
    // The next skill gets a hero, pet and coin of its own on the same roof.
    RemovePlaced(before);
  }
}

TEST_F(PetTest, ItTrailsTheHeroAndWaitsWhereItIsWhenTheHeroTurnsBackTowardsIt) {
  Player& hero = Hero({10, 0.05f});
  ObjectPet& pet = Pet({8, 0});
  RunFrames(2);
  Input::KeyDown("Right");
  RunSeconds(1);
  Input::KeyUp("Right");
  EXPECT_LT(pet.Position().x, hero.Position().x) << "behind the hero";
  EXPECT_GT(pet.Position().x, 12) << "but following it";
  RunSeconds(1.5f);
  EXPECT_NEAR(pet.Position().x, hero.Position().x, 0.1f) << "it catches up once the hero stands";

  // The hero runs on, then turns back while the pet is still behind it: the pet holds its x until passed.
  Input::KeyDown("Right");
  RunSeconds(0.6f);
  Input::KeyUp("Right");
  ASSERT_LT(pet.Position().x, hero.Position().x - 0.5f);
  const float turnedAt = pet.Position().x;
  Input::KeyDown("Left");
  RunFrames(8);
  ASSERT_GT(hero.Position().x, pet.Position().x) << "not passed yet";
  EXPECT_LT(pet.Position().x - turnedAt, 0.6f) << "it only drifts to a stop, not on to meet the hero";
  RunSeconds(1);
  Input::KeyUp("Left");
  RunSeconds(1.5f);
  EXPECT_NEAR(pet.Position().x, hero.Position().x, 0.2f) << "and follows again once passed";
}

TEST_F(PetTest, ARevivalFliesItToTheCheckpointAndRecordsWhereItIs) {
  Hero({10, 0.05f});
  Pet({10, 0});
  RunFrames(2);
  MainModel::levelResult.emplace();
  GameController::updateRevivalCameraEvent.Raise(Vec2{4, 3});
  RunSeconds(0.25f);
  ASSERT_TRUE(MainModel::levelResult);
  EXPECT_GT(MainModel::levelResult->petPosition.x, 4.2f) << "written on every step of the way";
  EXPECT_LT(MainModel::levelResult->petPosition.x, 9.8f);
  RunSeconds(0.3f);
  EXPECT_NEAR(MainModel::levelResult->petPosition.x, 4, 0.01f);
  EXPECT_NEAR(MainModel::levelResult->petPosition.y, 3, 0.01f);
}

}  // namespace
