// An arena room's shut door, from the packed game: the way on for nobody until the wave is down.
#include <fmt/format.h>

#include "../core/game_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace {

constexpr float kDoorX = 10;
constexpr float kDoorTop = 4;  // units over the floor
constexpr float kWalk = 8;     // the hero's running speed, units a second

class ArenaDoor : public GameTest {
 protected:
  ArenaDoor() {
    EXPECT_EQ(MountPackedContent(), "");
    Make(R"({"layer": "ground", "position": [0, -0.5], "BoxCollider": {"size": [60, 1]}})");
    Make(fmt::format(R"({{"template": "arena-door", "position": [{}, 0]}})", kDoorX));
  }
  ~ArenaDoor() override { Scene::Clear(); }

  /// A body of the hero's size on `layer` with its feet at `at`.
  static Rigidbody& Body(std::string_view layer, Vec2 at, Vec2 size = {0.8f, 2}) {
    return *Make(fmt::format(R"({{"layer": "{}", "position": [{}, {}], "Rigidbody": {{"freezeRotation": true}},
        "BoxCollider": {{"size": [{}, {}], "offset": [0, {}], "friction": 0}}}})",
                             layer, at.x, at.y, size.x, size.y, size.y / 2))
                .Require<Rigidbody>();
  }
};

// A girder at the height of the door's top runs up to it: the hero runs along it and does not cross the door, as he
// once did, into the next room with no way back.
TEST_F(ArenaDoor, AHeroOnAGirderByTheDoorDoesNotCrossIt) {
  Make(fmt::format(R"({{"layer": "platform", "position": [{}, {}], "BoxCollider": {{"size": [6, 0.3]}},
      "OneWayPlatform": {{}}}})",
                   kDoorX - 0.5f - 3, kDoorTop - 0.15f));
  Rigidbody& hero = Body("player", {kDoorX - 3, kDoorTop});
  for (int frame = 0; frame < 180; ++frame) {
    hero.SetVelocity({kWalk, hero.Velocity().y});
    RunFrames(1);
  }
  EXPECT_LT(hero.object().Position().x, kDoorX - 0.5f) << "held on this side of the door";
}

// A leaping boss that lets go right over the door, as the twin gun does over the hero, is no more left standing on its
// top out of the hero's reach.
TEST_F(ArenaDoor, ABossLettingGoOverTheDoorDoesNotStayOnItsTop) {
  Rigidbody& boss = Body("enemy", {kDoorX, kDoorTop + 1}, {3.4f, 6.2f});
  RunSeconds(3);
  EXPECT_LT(boss.object().Position().y, kDoorTop - 0.5f) << "on the floor beside it";
}

}  // namespace
