#include <algorithm>

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/level/cutscene/bullet_dummy.h"
#include "game/level/cutscene/cut_scene_timeline.h"

namespace {

/// The cut scenes' stand-in hero from the packed templates, aiming at a point that a timeline switches its aim on for.
class DummiesTest : public GameTest {
 protected:
  // The packed game has to be loaded before anything is made from the "dummy-hero" template. The
  // weapon fields are static, so they are set anew for each test.
  DummiesTest() {
    LoadPackedGame();
    effects = &Make(R"({"tag": "effect"})");
    MainModel::m_currentWeapon = 1;
    MainModel::m_tryWeapon = -1;
  }
  ~DummiesTest() override { Scene::Clear(); }

  /// A stand-in with `weapon` aiming level with its gun, `reach` units ahead; it starts firing once dressed.
  Object& Figure(int weapon, float reach) {
    Object& scene = Make(R"({"CutSceneTimeline": {"tracks": [
      {"kind": "Field", "target": "figure", "field": "PlayerDummy.m_aim", "keys": [[0, false], [0.2, true]]}]},
      "children": {"point": {}, "figure": {"template": "dummy-hero", "PlayerDummy": {"m_weapon": )" +
                         std::to_string(weapon) + R"(, "m_aimTarget": "point"}}}})");
    // The gun bone is read only after these frames. The point is then placed at the bone's own
    // height, which makes the aim level, and this has to happen before the timeline switches the
    // aim on.
    RunFrames(4);
    gunAt = scene.Find("figure")->Get<SkeletonAnimation>()->FindBone("gun").WorldPosition();
    scene.Find("point")->SetPosition(gunAt + Vec2{reach, 0});
    scene.Get<CutSceneTimeline>()->Play();
    return scene;
  }

  // Blasts share the parent with the shots, so only children with a BulletDummy count.
  std::vector<Object*> Shots() const {
    std::vector<Object*> shots;
    for (Object* child : effects->Children()) {
      if (child->Get<BulletDummy>()) shots.push_back(child);
    }
    return shots;
  }

  Object* effects;
  Vec2 gunAt;
};

TEST_F(DummiesTest, AScattergunVolleySpreadsItsRaysEvenlyFromOneUnitAheadOfTheGun) {
  Figure(11, 5);
  ASSERT_TRUE(RunUntil([this] { return !Shots().empty(); }, 2));
  std::vector<float> angles;
  for (Object* shot : Shots()) {
    angles.push_back(shot->Rotation());
    EXPECT_NEAR(shot->Position().x, gunAt.x + 1, 0.15f) << "fresh shots leave from the muzzle";
  }
  std::ranges::sort(angles);
  // Guards the indexing below. Five rays spread evenly from -4 to 4 degrees lie 2 degrees apart,
  // with the middle one at 0.
  ASSERT_EQ(angles.size(), 5u);
  EXPECT_NEAR(angles.front(), -4, 0.5f);
  EXPECT_NEAR(angles[2], 0, 0.5f);
  EXPECT_NEAR(angles.back(), 4, 0.5f);
}

TEST_F(DummiesTest, AShotWithoutABlastVanishesAtTheEndOfItsRangeAndARocketBursts) {
  Object& pistol = Figure(1, 3);
  ASSERT_TRUE(RunUntil([this] { return !Shots().empty(); }, 2));
  Ref<Object> shot = Shots().front();
  RunSeconds(0.3f);
  EXPECT_FALSE(shot) << "gone after its range, with no effect to show";
  // Keeps the first figure from firing on, so that the next shot found is the rocket.
  pistol.DestroyNow();
  Figure(21, 3);
  ASSERT_TRUE(RunUntil([this] { return !Shots().empty(); }, 2));
  Ref<Object> rocket = Shots().front();
  ASSERT_TRUE(RunUntil([&rocket] { return !rocket; }, 1));
  const auto blasts =
      std::ranges::count_if(effects->Children(), [](Object* child) { return !child->Get<BulletDummy>(); });
  EXPECT_EQ(blasts, 1) << "the rocket's blast stands where it stopped";
}

TEST_F(DummiesTest, AnEffectStandInShowsItsWeaponsImpactAndAZoomStandInZoomsWhileOn) {
  std::vector<Vec2> zooms;
  Tracked listener;
  // Ratio and time are packed into a Vec2 so that IsNear can compare the pair.
  GameController::zoomCameraEvent.Subscribe(&listener, [&zooms](float ratio, float time) {
    zooms.push_back({ratio, time});
  });
  Object& scene = Make(R"({"children": {
    "figure": {"template": "dummy-hero"},
    "effect": {"EffectBulletExplosionDummy": {"m_skin": 11, "m_sync": false, "m_bulletEffects": ["figure/effects/effect-bullet-11"]}},
    "zoom": {"active": false, "ObjectZoomDummy": {}}}})");
  RunFrames(2);
  ASSERT_EQ(scene.Find("effect")->Children().size(), 1u);
  EXPECT_TRUE(scene.Find("effect")->Children().front()->IsActive());
  scene.Find("zoom")->SetActive(true);
  EXPECT_TRUE(MainModel::cameraIsZooming);
  scene.Find("zoom")->SetActive(false);
  EXPECT_FALSE(MainModel::cameraIsZooming);
  // Switching the object on asks for ratio 1.5 over 2 seconds, switching it off for ratio 1 over
  // the same time.
  EXPECT_THAT(zooms, testing::ElementsAre(IsNear({1.5f, 2}), IsNear({1, 2})));
}

}  // namespace
