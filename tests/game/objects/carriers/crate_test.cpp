#include "carrier_fixture.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"

namespace {

using CrateTest = CarrierTest;

// Running into a crate slows the hero to half the run and plays the push; a loose crate goes along at that pace, a
// fixed one stays put.
TEST_F(CrateTest, TheHeroLeansOnACrateAtHalfTheRunAndOnlyALooseOneGives) {
  struct Case {
    const char* kind;
    float crateSpeed;  // units a second while pushed: half of the run's 8, less what the crate's friction takes
  };
  for (const Case& each : {Case{"box", 4}, Case{"box-fixed", 0}}) {
    SCOPED_TRACE(each.kind);
    Object& crate = Place(fmt::format(R"({{"template": "{}", "position": [4, 0]}})", each.kind));
    Object& body = *crate.Find("body");
    Player& hero = Hero({0, 0.05f});
    RunSeconds(0.5f);
    Input::KeyDown("Right");
    RunSeconds(0.8f);
    const float heroFrom = hero.Position().x;
    const float crateFrom = body.Position().x;
    constexpr float kWatch = 0.5f;
    RunSeconds(kWatch);
    EXPECT_NEAR((body.Position().x - crateFrom) / kWatch, each.crateSpeed, 0.25f);
    EXPECT_NEAR((hero.Position().x - heroFrom) / kWatch, each.crateSpeed, 0.25f) << "the hero goes with it";
    EXPECT_TRUE(hero.object().Find("skeleton")->Get<Animator>()->GetBool("IsPush"));
    Input::KeyUp("Right");
    RunFrames(2);
    hero.object().DestroyNow();
    crate.DestroyNow();
  }
}

}  // namespace
