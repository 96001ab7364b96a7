// The pet chosen on the home screen comes along into every level the hero walks, and into none that it rides; the
// Medic brings a spare heart along.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "playthrough.h"
#include "support/harness.h"

namespace {

struct Outing {
  std::string_view name;
  std::string_view start;  // the script words that open the level
  int skin;
  int skill;
  std::string_view clip;  // what the pet flies with, by its skill
};

/// The objects of the line whose path ends in `tail`.
std::vector<nlohmann::json> Ending(const nlohmann::json& objects, std::string_view tail) {
  std::vector<nlohmann::json> found;
  for (const nlohmann::json& object : objects) {
    if (object["path"].get<std::string>().ends_with(tail)) found.push_back(object);
  }
  return found;
}

TEST(Pet, EveryLevelOnFootHoldsThePetInTheChosenSkinAndSkill) {
  const Outing outings[] = {
      {"tutorial", "level 0\n", 1, 0, "fly"},
      {"roof", "level roof-2\n", 2, 1, "fly_magnet"},
      {"boss", "next roof-boss_1\nboot\nwait 6\n", 3, 2, "fly_heart"},
      {"bonus", "level foundry-bonus\n", 2, 0, "fly"},
      {"skin", "level roof-skin\n", 1, 2, "fly_heart"},
      {"arena", "challenge 0\n", 3, 1, "fly_magnet"},
  };
  for (const Outing& outing : outings) {
    SCOPED_TRACE(outing.name);
    const Outcome played = Play(fmt::format("set current-pet-skin {}\nset current-pet-type {}\n{}wait 1\nobjects\n",
                                            outing.skin, outing.skill, outing.start),
                                std::string(outing.name));
    ASSERT_EQ(played.status, 0) << played.log;
    ASSERT_EQ(played.objects.size(), 1u);
    const nlohmann::json& objects = played.objects[0];
    const std::vector<nlohmann::json> pets = Ending(objects, "/pet");
    ASSERT_EQ(pets.size(), 1u) << "one pet, in the level";
    const std::vector<nlohmann::json> bodies = Ending(objects, "/pet/body");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["skins"], nlohmann::json::array({std::to_string(outing.skin)}));
    EXPECT_EQ(bodies[0]["clip"], outing.clip);
    EXPECT_EQ(Ending(objects, "/pet/body/magnet").size(), outing.skill == 1 ? 1u : 0u) << "the magnet, by its skill";
    const std::vector<nlohmann::json> heroes = Ending(objects, "/player");
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_NEAR(pets[0]["x"].get<double>(), heroes[0]["x"].get<double>(), 1) << "it starts beside the hero";
  }
}

TEST(Pet, TheMedicsSpareHeartPaysForTheFirstReviveOfALevelOnFoot) {
  // A rolling kettle set beside the hero wears it down where it stands. Before any checkpoint a death starts the
  // level again, kettle and all, so a second one comes for the second death; past a checkpoint the camera flies the
  // hero back to it, the pet's heart flying along, and the kettle rolls after it.
  constexpr const char* kRestart =
      "level 1\nspawn monster-kettle 5 4.8\nwait 14\nstate\nspawn monster-kettle 5 4.8\nwait 14\nstate\n";
  constexpr const char* kCheckpoint =
      "level roof-6\nhold Right 2.2\nwait 0.5\nspawn monster-kettle 26 11.8\nwait 10\nstate\nwait 10\nstate\n";
  const struct {
    const char* name;
    const char* deaths;
    int skill;
    int heartsAfterFirst;
    int heartsAfterSecond;
  } cases[] = {
      {"medic, restart", kRestart, 2, 3, 2},
      {"buddy, restart", kRestart, 0, 2, 1},
      {"medic, checkpoint", kCheckpoint, 2, 3, 2},
      {"buddy, checkpoint", kCheckpoint, 0, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome played =
        Play(fmt::format("set current-pet-type {}\nset unlock-pet-skills \"0,1,2\"\n{}", c.skill, c.deaths), c.name);
    ASSERT_EQ(played.status, 0) << played.log;
    ASSERT_EQ(played.states.size(), 2u);
    for (const nlohmann::json& after : played.states) EXPECT_EQ(after["scene"], "Game") << "revived in the level";
    EXPECT_EQ(played.states[0]["store"]["user-heart"], c.heartsAfterFirst);
    EXPECT_EQ(played.states[1]["store"]["user-heart"], c.heartsAfterSecond) << "one spare heart a level";
  }
}

TEST(Pet, TheRiddenLevelsHaveNone) {
  for (const std::string_view level : {"roof-helicopter", "foundry-moto"}) {
    SCOPED_TRACE(level);
    const Outcome played = Play(fmt::format("level {}\nwait 1\nobjects ObjectPet\n", level), std::string(level));
    ASSERT_EQ(played.status, 0) << played.log;
    ASSERT_EQ(played.objects.size(), 1u);
    EXPECT_TRUE(played.objects[0].empty());
  }
}

}  // namespace
