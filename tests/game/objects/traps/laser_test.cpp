/*
 * Checks a laser emitter by what it draws and whom it hurts: the width of the "ray" sprite is the
 * beam's length, and the hero's health tells whether the beam struck. Most tests build the same
 * fixed emitter over a floor and vary only its switching or its muzzle. The last one places a bare
 * emitter that turns. Switching is driven by the clock or by the key "beam".
 */
#include "engine/render/sprite_renderer.h"
#include "game/objects/traps/object_laser.h"
#include "trap_fixture.h"

namespace {

/// A still emitter at 3 units up whose one beam points down at the floor.
class LaserTest : public TrapTest {
 protected:
  // `settings` is pasted in after the last field of ObjectLaser, so it is either empty or starts
  // with a comma. The beam runs from the emitter's origin through `muzzle`, which therefore sets
  // its direction: {0, -0.5} points down, {0, 0.5} up.
  Object& Emitter(std::string_view settings, Vec2 muzzle = {0, -0.5f}) {
    Floor();
    return Place(fmt::format(R"({{"position": [0, 3], "ObjectLaser": {{"m_lines": ["ray"], "m_startPoint": ".",
        "m_endPoints": ["muzzle"], "m_layerMask": ["ground", "player"], "m_fx": "spark", "m_lockRotate": true,
        "m_keyTrigger": "beam"{}}},
        "children": {{"ray": {{"SpriteRenderer": {{"drawMode": "Tiled", "size": [0, 0.3]}}}},
          "muzzle": {{"position": [{}, {}]}},
          "spark": {{"active": false, "ParticleSystem": {{"looping": true, "playOnAwake": false, "rate": 10}}}}}}}})",
                             settings, muzzle.x, muzzle.y));
  }
  static bool IsOn(Object& emitter) { return emitter.Get<ObjectLaser>()->m_isActiveLaser(); }
  static float Length(Object& emitter) { return emitter.Find("ray")->Get<SpriteRenderer>()->size.x; }
};

TEST_F(LaserTest, ABeamEndsAtTheFirstThingInItsWayWithSparksThere) {
  Object& emitter = Emitter("");
  RunFrames(2);
  // The muzzle is at 3 - 0.5 = 2.5 units and the floor's top at 0.
  EXPECT_NEAR(Length(emitter), 2.5f, 1e-3f) << "from the muzzle down to the floor";
  EXPECT_NEAR(emitter.Find("ray")->Rotation(), -90, 1e-3f);
  int sparks = 0;
  // Goes through all children instead of looking up "spark" by name, so a second one emitting
  // would be counted too.
  for (Object* child : emitter.Children()) {
    if (auto* spark = child->Get<ParticleSystem>(); spark && child->IsActiveSelf() && spark->IsEmitting()) {
      ++sparks;
      EXPECT_THAT(child->Position(), IsNear({0, 0}));
    }
  }
  EXPECT_EQ(sparks, 1);
}

TEST_F(LaserTest, ABeamThatMeetsNothingIsDrawnAHundredUnitsLong) {
  // With the muzzle above the origin the beam points away from the floor.
  Object& emitter = Emitter("", {0, 0.5f});
  RunFrames(2);
  EXPECT_FLOAT_EQ(Length(emitter), 100);
}

TEST_F(LaserTest, TheHeroInTheBeamLosesAllHealthAtOnce) {
  Emitter("");
  MainModel::health = 70;
  MoveHero({0, 0});
  EXPECT_EQ(MainModel::health, 0);
}

TEST_F(LaserTest, TimedSwitchingKeepsItsOnAndOffTimes) {
  Object& emitter = Emitter(R"(, "m_switchState": "Time", "m_timeStateOn": 2, "m_timeStateOff": 1)");
  // The checks fall at 1.9, 2.1, 2.4 and 3.1 s, around the switch off at 2 s and on again at 3 s.
  RunSeconds(1.9f);
  EXPECT_TRUE(IsOn(emitter));
  RunSeconds(0.2f);
  EXPECT_FALSE(IsOn(emitter));
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Length(emitter), 0) << "faded out, then collapsed";
  RunSeconds(0.7f);
  EXPECT_TRUE(IsOn(emitter)) << "off for 1 s";
  RunFrames(2);
  EXPECT_NEAR(Length(emitter), 2.5f, 1e-3f) << "its length back in the same frame";
}

TEST_F(LaserTest, TheKeyTogglesWhateverItsStateAndAnEmptyKeyDoesNothing) {
  Object& emitter = Emitter("");
  RunSeconds(3);
  EXPECT_TRUE(IsOn(emitter)) << "Auto with no time stays on";
  // The state passed with the key is not what the beam takes on: `true` turns it off here and
  // `false` turns it on again.
  GameController::DoTrigger("beam", true);
  EXPECT_FALSE(IsOn(emitter));
  GameController::DoTrigger("beam", false);
  EXPECT_TRUE(IsOn(emitter));
  GameController::DoTrigger("", true);
  EXPECT_TRUE(IsOn(emitter));
  MainModel::health = 100;
  // The beam goes off before the hero steps in, since a lit one would take all his health.
  GameController::DoTrigger("beam", true);
  MoveHero({0, 0});
  EXPECT_EQ(MainModel::health, 100) << "an off beam hurts nobody";
}

TEST_F(LaserTest, ASweepingEmitterTurnsBetweenItsTwoPoints) {
  // The two "angles" are points in the world that the emitter faces. From {0, 3}, the point {3, 3}
  // lies at 0 degrees and {0, 6} at 90, with 1 s for the turn each way. The tolerance of 3 degrees
  // covers the frames that the checks are off the exact ends.
  Floor();
  Object& emitter = Place(R"({"position": [0, 3], "ObjectLaser": {"m_startPoint": ".", "m_timeRotate": 1,
      "m_minAngle": [3, 3], "m_maxAngle": [0, 6]}})");
  RunFrames(1);
  EXPECT_NEAR(emitter.Rotation(), 0, 3);
  RunSeconds(1);
  EXPECT_NEAR(emitter.Rotation(), 90, 3);
  RunSeconds(1);
  EXPECT_NEAR(emitter.Rotation(), 0, 3) << "and back";
}

}  // namespace
