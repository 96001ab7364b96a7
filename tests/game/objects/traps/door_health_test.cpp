/*
 * Checks a breakable wall by its clips, its two health bars and its collider. Damage comes either
 * from a real bullet that flies into the wall or straight from a "Broken" message, which leaves no
 * flight time to allow for when the bars are timed. The fixture notes the name of each clip the
 * wall starts, and the tests compare that list with the blows dealt.
 */
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/player/player_bullet.h"
#include "trap_fixture.h"

namespace {

/// A breakable wall at x = 4 on the floor, as the level builds it, and shots from the hero's own gun.
class DoorHealthTest : public TrapTest {
 protected:
  DoorHealthTest() {
    Content::Add("rig/test-wall", R"(bone root
clip dong_idle length=1
clip hit length=0.3
clip pha length=0.8
)");
    door = &Place(R"({"position": [4, 0], "tag": "door-health", "layer": "ground",
        "BoxCollider": {"size": [1, 3], "offset": [0, 1.5]},
        "ObjectDoorHealth": {"_health": 100, "_healthProgress": "bar/red", "_healthBlack": "bar/white",
          "_spine": "wall", "_collider": "."},
        "children": {"wall": {"SkeletonAnimation": {"rig": "test-wall", "clip": "dong_idle", "loop": true}},
          "bar": {"active": false, "children": {
            "white": {"SpriteRenderer": {"drawMode": "Sliced", "size": [0.78125, 0.1]}},
            "red": {"SpriteRenderer": {"drawMode": "Sliced", "size": [0.78125, 0.1]}}}}}})");
    // The first frame runs before the subscription, and the tests count on `clips` holding only
    // what starts after it: the opening "dong_idle" is not in their lists.
    RunFrames(1);
    door->Find("wall")->Get<SkeletonAnimation>()->Tracks().onStart.Subscribe(
        &m_listener, [this](TrackEntry& entry) { clips.emplace_back(entry.Name()); });
  }

  /// A shot of the hero's for `damage`, fired from the left at the wall's height.
  void Shoot(int damage) {
    Object& shot = Place(R"({"layer": "player-bullet", "position": [0, 1], "Rigidbody": {"type": "Kinematic"},
        "CircleCollider": {"radius": 0.1, "trigger": true}, "PlayerBullet": {}})");
    WeaponInfo weapon;
    weapon.damage = damage;
    weapon.moveSpeed = 20;
    weapon.range = 10;
    weapon.bulletSize = 1;
    shot.Get<PlayerBullet>()->Init({1, 0}, nullptr, nullptr, weapon);
    // The bullet covers the 3.5 units to the wall's face in about 0.18 s and "hit" lasts 0.3 s, so
    // the wall is back in "dong_idle" before the next shot.
    RunSeconds(0.6f);
  }
  float Red() const { return door->Find("bar/red")->Get<SpriteRenderer>()->size.x; }

  Ref<Object> door;
  std::vector<std::string> clips;
};

TEST_F(DoorHealthTest, FourShotsOfThirtyShakeItThreeTimesAndBreakItAtTheFourth) {
  for (int i = 0; i < 3; ++i) Shoot(30);
  EXPECT_EQ(clips, (std::vector<std::string>{"hit", "dong_idle", "hit", "dong_idle", "hit", "dong_idle"}));
  // Three shots of 30 leave 10 of 100 health, so a tenth of the full width.
  EXPECT_NEAR(Red(), 0.78125f * 0.1f, 1e-4f);
  EXPECT_TRUE(door->Find("bar")->IsActiveSelf()) << "shown after each hit";
  EXPECT_TRUE(door->Get<BoxCollider>()->IsEnabled());
  // The total is now 120 against 100 health; the bar must stop at 0 and not go negative.
  Shoot(30);
  EXPECT_EQ(clips.back(), "pha");
  EXPECT_FALSE(door->Get<BoxCollider>()->IsEnabled()) << "the way is open at once";
  EXPECT_FLOAT_EQ(Red(), 0);
  // Longer than the 0.8 s of "pha", which has to end before the wall goes inactive.
  RunSeconds(1);
  EXPECT_FALSE(door->IsActiveSelf()) << "gone once it has burst";
}

TEST_F(DoorHealthTest, TheTrailingBarFollowsAfterAMomentAndTheBarHidesLater) {
  door->Send("Broken", 25);
  const auto* white = door->Find("bar/white")->Get<SpriteRenderer>();
  // 75 of 100 health left: 0.78125 * 0.75 = 0.5859375.
  EXPECT_NEAR(Red(), 0.5859375f, 1e-5f) << "the red bar at once";
  // Still inside the 0.3 s hold; the next wait ends at 0.55 s, past hold and shrink together (0.5
  // s).
  RunSeconds(0.25f);
  EXPECT_NEAR(white->size.x, 0.78125f, 1e-5f);
  RunSeconds(0.3f);
  EXPECT_NEAR(white->size.x, 0.5859375f, 1e-5f) << "the white one 0.3 s later, over 0.2 s";
  RunSeconds(1);
  EXPECT_FALSE(door->Find("bar")->IsActiveSelf()) << "hidden 1.5 s after the hit";
}

TEST_F(DoorHealthTest, DamageAfterItBrokeIsIgnored) {
  door->Send("Broken", 100);
  // Counted after the breaking blow, so that the clip it starts is already included.
  const std::size_t played = clips.size();
  door->Send("Broken", 10);
  EXPECT_EQ(clips.size(), played);
}

}  // namespace
