#include "game/core/config_assets.h"
#include "trap_fixture.h"

namespace {

/// A weapon demo whose gun shows weapon 9: three bullets a volley over 30 degrees, four volleys a second.
class DemoWeaponTest : public TrapTest {
 protected:
  DemoWeaponTest() {
    Content::Add("rig/test-gun", "bone root\nskin gun_9\nclip idle length=1\n");
    effects = &Place(R"({"tag": "effect"})");
    m_previous = ConfigLoader::instance;
    ConfigLoader::instance = Place(R"({"ConfigLoader": {}})").Get<ConfigLoader>();
    WeaponInfo weapon;
    weapon.id = 9;
    weapon.rays = 3;
    weapon.angle = 30;
    weapon.fireSpeed = 4;
    weapon.moveSpeed = 2;  // each flight lasts 2.5 s
    weapon.range = 5;
    weapon.bulletSize = 1;
    ConfigLoader::instance->games.weapons = {weapon};
    Object& bullet = Place(R"({"active": false})");
    bullet.SetName("bullet-9");
    ConfigLoader::instance->games.m_weaponTemplates = {&bullet};
    Place(R"({"position": [0, 0], "layer": "zone", "BoxCollider": {"size": [2, 2], "offset": [0, 1], "trigger": true},
        "ObjectDemoWeapon": {"m_skin": 9, "m_distance": 5, "m_duration": 0.3, "m_spine": "gun", "m_gunHead": "gun/head",
          "m_boxCollider": ".", "m_boxGun": "box", "m_flyCam": "cam"},
        "children": {"gun": {"position": [0, 1], "SkeletonAnimation": {"rig": "test-gun"},
          "children": {"head": {"position": [0.5, 0]}}},
          "box": {"SpriteRenderer": {}}, "cam": {"SpriteRenderer": {}}}})");
    RunFrames(1);
  }
  ~DemoWeaponTest() override { ConfigLoader::instance = m_previous; }

  /// The angles of the bullets in flight.
  std::vector<float> Bullets() const {
    // Angles are listed in child order, so comparing them checks the order within a volley too.
    std::vector<float> angles;
    for (const Object* child : effects->Children()) angles.push_back(child->LocalRotation());
    return angles;
  }

  Ref<Object> effects;

 private:
  ConfigLoader* m_previous = nullptr;
};

TEST_F(DemoWeaponTest, TheGunFadesInThenFiresFannedVolleysUntilTheHeroLeaves) {
  MoveHero({0, 0});
  RunSeconds(0.28f);
  EXPECT_TRUE(Bullets().empty()) << "nothing while it fades in";
  RunSeconds(0.1f);
  EXPECT_EQ(Bullets(), (std::vector<float>{15, 0, -15})) << "the fan from the top down";
  // Four volleys a second are 0.25 s apart, so this wait spans one more: 3 + 3 = 6 bullets.
  RunSeconds(0.25f);
  EXPECT_EQ(Bullets().size(), 6u) << "four volleys a second";
  MoveHero({-15, 0});
  // Longer than the 0.25 s between volleys, so a gun still firing would show up here.
  RunSeconds(0.3f);
  EXPECT_EQ(Bullets().size(), 6u) << "no volley after the hero left; those in flight fly on";
  // With the 0.3 s above this makes 2.6 s, just past the 2.5 s flight (range 5 at speed 2) of the
  // last volley.
  RunSeconds(2.3f);
  EXPECT_TRUE(Bullets().empty()) << "each gone at the end of its flight";
}

}  // namespace
