/*
 * Runs one scenario against each carrier in a table: the hero lands, rides, jumps off, dies and is
 * revived on the deck. The table supplies the carrier's JSON, the child that serves as deck, the
 * way to set it going and the least distance to cover. Heights are measured against the deck's
 * current surface, so the same limits fit carriers that rise, slide or are steered. The steps
 * depend on each other: the hero must stand still on the deck before the ride is started, and must
 * have left it before the physics step is checked.
 */
#include <cmath>
#include <functional>

#include "carrier_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace {

/// One carrier the hero rides: how it is placed, where its deck is, and what sets it going.
struct Ride {
  // Also becomes the test's name suffix, so it must be unique in the table and hold only letters,
  // digits, underscores and spaces.
  const char* name;
  std::string definition;
  std::string under;  // what the carrier itself rides, if anything
  // A path below the carrier; empty means the carrier itself.
  const char* deck;   // the child whose collider's top the hero stands on
  Vec2 board;         // where the hero is dropped, from the carrier's origin
  // Null for carriers that set off by themselves or are steered by the held key.
  std::function<void()> start;
  const char* hold;  // a key held while riding, if the ride is steered
  float seconds;
  float travel;  // units the hero must cover with it at least
};

// GoogleTest finds this by its name and argument type and uses it when it prints a parameter, in
// place of a dump of the struct's bytes.
void PrintTo(const Ride& ride, std::ostream* out) { *out << ride.name; }

void Trigger(const char* key) { GameController::DoTrigger(key, true); }

const Ride kRides[] = {
    {"platform",
     R"({"template": "platform-moving", "position": [5, 1.5], "MovingPlatform": {"speed": 2,
        "localNodes": [[0, 0], [6, 0]], "waitTimes": [0.5, 1]}})",
     "",
     "",
     {0, 0.2f},
     nullptr,
     nullptr,
     2.5f,
     3},
    {"keyed platform",
     R"({"template": "platform-keyed", "position": [5, 1.5], "MovingPlatformByKey": {"speed": 30}})",
     "",
     "",
     {0, 0.2f},
     [] { Trigger("platform-1"); },
     nullptr,
     1.2f,
     2},
    {"lift course",
     R"({"template": "platform-lift", "position": [5, 1.5]})",
     "",
     "",
     {0, 0.2f},
     [] { Trigger("lift-1"); },
     nullptr,
     1.5f,
     2.5f},
    {"lift",
     R"({"template": "elevator", "position": [5, -0.5]})",
     "",
     "floor/deck",
     {0, 0.2f},
     [] { Trigger("lift-1"); },
     nullptr,
     2.5f,
     2.5f},
    {"path lift",
     R"({"template": "elevator-path", "position": [5, 1.5], "ObjectElevatorPath": {"m_path": [[5, 1.5], [11, 3.5]]}})",
     "",
     "deck",
     {0, 0.2f},
     [] { Trigger("path-1"); },
     nullptr,
     3,
     4},
    {"island",
     R"({"template": "island", "ObjectIsland": {"paths": [{"position": [5, 1.5], "moveTime": 2, "idleTime": 0.8},
        {"position": [10, 3], "moveTime": 2, "idleTime": 1}]}})",
     "",
     "deck",
     {0, 0.2f},
     nullptr,
     nullptr,
     2.3f,
     3},
    {"box on a platform",
     R"({"template": "box-fixed", "position": [11, 1.5]})",
     R"({"template": "platform-moving", "position": [5, 1.5], "MovingPlatform": {"speed": 2,
        "localNodes": [[0, 0], [6, 0]], "waitTimes": [1.2, 1]}})",
     "body",
     {0, 0.2f},
     nullptr,
     nullptr,
     2,
     2},
    {"trolley",
     R"({"template": "rail", "position": [4, 1], "ObjectCar": {"m_endPoint": [10, 0]}})",
     "",
     "trolley/deck",
     {1.15f, 0.95f},
     nullptr,
     "Right",
     2,
     3},
    {"cart", R"({"template": "cart", "position": [6, 1.15]})", "", "deck", {1.2f, 0.1f}, nullptr, "Right", 1.5f, 4},
};

class RideTest : public CarrierTest, public testing::WithParamInterface<Ride> {
 protected:
  /// The top of the surface the hero stands on.
  float Surface() const {
    // A value below any deck used here; it is what comes back if no solid collider is found.
    float top = -1000;
    for (Collider* collider : m_deck->GetAllInChildren<Collider>()) {
      // A riding hero hangs below the carrier in the object tree, so his own colliders can turn up
      // in this search. Counting them would put the surface at his head. Triggers are skipped
      // because nothing stands on them.
      if (!collider->IsTrigger() && !collider->object().GetInParents<Player>()) {
        top = std::max(top, collider->GetBounds().max.y);
      }
    }
    return top;
  }
  // A carrier takes the hero aboard by making him its child, so any parent other than his usual
  // one means he is being carried.
  bool Riding(const Player& hero) const { return hero.object().Parent() != hero.parent.Get(); }

  Ref<Object> m_carrier;
  Ref<Object> m_deck;
};

TEST_P(RideTest, TheHeroRidesSteadilyJumpsOffAndDiesAndRevivesOnIt) {
  const Ride& ride = GetParam();
  // Placed two frames ahead of the carrier, so the box finds its platform already there. That
  // platform begins at its far node, 5 + 6 = 11, which is the x the box is given.
  if (!ride.under.empty()) Place(ride.under);
  RunFrames(2);
  m_carrier = &Place(ride.definition);
  m_deck = *ride.deck ? m_carrier->Find(ride.deck) : m_carrier.Get();
  ASSERT_TRUE(m_deck);
  Object* origin = m_deck.Get();
  RunFrames(30);
  // The boarding offset is added to the deck's x and to the top of its surface, so {0, 0.2} drops
  // the hero from 0.2 above it.
  const Vec2 deck{origin->Position().x, Surface()};
  Player& hero = Hero(deck + ride.board);
  ASSERT_TRUE(RunUntil([&] { return hero.isGround(); }, 2))
      << ride.name << " " << testing::PrintToString(hero.Position()) << " " << testing::PrintToString(deck);
  RunSeconds(0.3f);
  ASSERT_LT(std::abs(hero.Position().y - Surface()), 0.06f) << ride.name << ": the hero stands on it before it moves";

  if (ride.start) ride.start();
  if (ride.hold) Input::KeyDown(ride.hold);
  const Vec2 before = hero.Position();
  float worst = 0;
  float shake = 0;
  bool rode = false;
  float lastOffset = hero.Position().x - origin->Position().x;
  // Sixty frames make a second, so a ride of 2.5 s is checked on 150 frames. Stepping one at a
  // time catches a jolt that a check at the end would miss.
  for (int frame = 0; frame < ride.seconds * 60; ++frame) {
    RunFrames(1);
    worst = std::max(worst, std::abs(hero.Position().y - Surface()));
    const float offset = hero.Position().x - origin->Position().x;
    // Compares the offset with that of the previous frame, not with the first one, so it measures
    // jerks rather than where on the deck the hero stands.
    shake = std::max(shake, std::abs(offset - lastOffset));
    lastOffset = offset;
    rode = rode || Riding(hero);
  }
  if (ride.hold) Input::KeyUp(ride.hold);
  EXPECT_TRUE(rode) << ride.name << ": the hero was carried";
  EXPECT_GT(Distance(before, hero.Position()), ride.travel) << ride.name;
  EXPECT_LT(worst, 0.06f) << ride.name << ": the feet stay on the deck, neither sinking nor bouncing";
  EXPECT_LT(shake, 0.02f) << ride.name << ": the hero keeps its place on the deck from frame to frame";

  RunFrames(2);
  Press("Space");
  RunSeconds(0.3f);
  EXPECT_GT(hero.Position().y, Surface() + 1) << ride.name << ": the hero jumps off";
  EXPECT_FALSE(Riding(hero)) << ride.name;
  EXPECT_FALSE(Physics::IsSteppedPerFrame()) << ride.name << ": the physics is back on its fixed step";
  RunSeconds(1.5f);

  // Dropped back onto the deck, the hero dies there and comes back on it.
  hero.object().SetPosition({origin->Position().x + ride.board.x * 0.5f, Surface() + 0.3f});
  ASSERT_TRUE(RunUntil([&] { return hero.isGround(); }, 2)) << ride.name;
  RunSeconds(0.2f);
  MainModel::totalHeart = 3;
  GameController::UpdateHealth(-200);
  // The fall, the death effect to its end and the half second after it.
  RunSeconds(4);
  // The level screen refills the health when it brings the hero back.
  MainModel::health = MainModel::S_MAX_HEALTH;
  // The carrier may have moved during the four seconds, so the save point is taken from where the
  // deck is now, just before the revival uses it.
  GameController::SavePoint({origin->Position().x, Surface() + 1.5f});
  GameController::DoRevival();
  RunSeconds(1.5f);
  EXPECT_TRUE(hero.isGround()) << ride.name;
  EXPECT_LT(std::abs(hero.Position().y - Surface()), 0.06f) << ride.name << ": revived standing on it";
  EXPECT_TRUE(Riding(hero)) << ride.name << ": the revived hero is carried again";
  Press("Right", 20);
  RunSeconds(0.2f);
  // Stepping the physics per frame is accepted only while the hero is aboard. Whether the walk to
  // the right took him off the deck or not, one of the two outcomes passes.
  EXPECT_FALSE(Physics::IsSteppedPerFrame() && !Riding(hero)) << ride.name;
}

// GoogleTest does not accept spaces in parameter names, so "box on a platform" becomes
// "box_on_a_platform".
INSTANTIATE_TEST_SUITE_P(Carriers, RideTest, testing::ValuesIn(kRides), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
});

}  // namespace
