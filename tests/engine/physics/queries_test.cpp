#include "engine/core/content.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/tile_collider.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A floor whose top is at y 0 and a box standing on it at x 3.
class Queries : public testing::Test {
 protected:
  Object& floor = Make(R"({"position": [0, -0.5], "BoxCollider": {"size": [20, 1]}})");
  Object& box = Make(R"({"position": [3, 0.5], "BoxCollider": {}})");
  Collider& floorCollider = *floor.Get<Collider>();
  Collider& boxCollider = *box.Get<Collider>();
};

TEST_F(Queries, RaysFindTheFirstOrAllAndMissFromInside) {
  RaycastHit hit = Physics::Raycast({0, 0.5f}, kRight);
  EXPECT_EQ(hit.collider, &boxCollider);
  EXPECT_THAT(hit.point, IsNear({2.5f, 0.5f}));
  EXPECT_THAT(hit.normal, IsNear(kLeft));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);

  EXPECT_FALSE(Physics::Raycast({0, 0.5f}, kRight, 2));
  EXPECT_FALSE(Physics::Raycast({3, 0.5f}, kRight));  // starts inside the box
  EXPECT_FALSE(Physics::Raycast({0, 0.5f}, {}, 5));   // no direction
  EXPECT_FALSE(Physics::Raycast({0, 0.5f}, kRight, 0));
  EXPECT_FALSE(Physics::Raycast({0, 0.5f}, kRight, Physics::kUnlimited, LayerMask{}));

  const std::vector<RaycastHit> all = Physics::RaycastAll({3, 5}, kDown);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, &boxCollider);
  EXPECT_EQ(all[1].collider, &floorCollider);
  EXPECT_NEAR(all[1].distance, 5, 1e-4f);
}

TEST_F(Queries, CastsReportAnInitialOverlapWithAPoint) {
  // Standing on the floor: a cast from inside it reports it at once.
  RaycastHit hit = Physics::BoxCast({0, 0.4f}, {1, 1}, 0, kDown, 0.1f);
  EXPECT_EQ(hit.collider, &floorCollider);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_THAT(hit.normal, IsNear(kUp));
  EXPECT_NEAR(hit.point.y, 0, 0.11f);

  hit = Physics::BoxCast({0, 0.55f}, {1, 1}, 0, kDown, 0.1f);
  EXPECT_EQ(hit.collider, &floorCollider);
  EXPECT_NEAR(hit.distance, 0.05f, 0.01f);
  EXPECT_THAT(hit.normal, IsNear(kUp));

  EXPECT_FALSE(Physics::BoxCast({0, 0.7f}, {1, 1}, 0, kDown, 0.1f));
  hit = Physics::CircleCast({0, 0.5f}, 0.25f, kRight, 10);
  EXPECT_EQ(hit.collider, &boxCollider);
  EXPECT_NEAR(hit.distance, 2.25f, 0.01f);
  EXPECT_FALSE(Physics::CircleCast({0, 0.5f}, 0.25f, {}, 10));
}

TEST_F(Queries, OverlapsSeeTransformChangesWithoutAStep) {
  EXPECT_EQ(Physics::OverlapPoint({3, 0.5f}), &boxCollider);
  box.SetPosition({-3, 0.5f});
  EXPECT_EQ(Physics::OverlapPoint({3, 0.5f}), nullptr);
  EXPECT_EQ(Physics::OverlapCircle({-3, 1.2f}, 0.3f), &boxCollider);
  EXPECT_THAT(Physics::OverlapBoxAll({0, 0}, {100, 100}, 0), ElementsAre(&floorCollider, &boxCollider));
  EXPECT_THAT(Physics::OverlapBoxAll({0, 0}, {100, 100}, 0, LayerMask{}), IsEmpty());
  EXPECT_EQ(boxCollider.GetBounds(), (Bounds{{-3.5f, 0}, {-2.5f, 1}}));
}

TEST_F(Queries, SteppingPerFrameLastsUntilTheSceneChanges) {
  Physics::SetSteppedPerFrame(true);
  Object& ball = Make(R"({"position": [0, 5], "Rigidbody": {"gravityScale": 0}, "CircleCollider": {}})");
  ball.Get<Rigidbody>()->SetVelocity({1, 0});
  Engine::RunFrame(Clock::kPhysicsStep / 2);  // one step of half the length
  EXPECT_NEAR(ball.Position().x, Clock::kPhysicsStep / 2, 1e-5f);
  Scene::Change("next", Json("{}"));
  RunFrames();
  EXPECT_FALSE(Physics::IsSteppedPerFrame());
}

TEST(Tiles, GroundIsTracedIntoLoopsThatCarryBodiesAcrossSeams) {
  const ScopedEntry layers("config/layers", R"({"ground": ["props"], "props": ["props"]})");
  // A flat run over an uneven underside, with a step up at the right.
  Make(R"({"TileCollider": {"size": [8, 3], "cells": [0, 0, 0, 0, 0, 0, 0, 1,
                                                      1, 1, 1, 1, 1, 1, 1, 1,
                                                      1, 1, 1, 1, 1, 0, 0, 0]}})");
  Object& crate =
      Make(R"({"position": [0.5, 2.5], "layer": "props", "Rigidbody": {"gravityScale": 1}, "BoxCollider": {"size": 0.9,
                                                        "friction": 0}})");
  RunSeconds(0.5f);
  EXPECT_NEAR(crate.Position().y, 2.45f, 0.02f);
  // The ground probe of a walker: a box of its bounds cast a little way down.
  const Bounds bounds = crate.Get<Collider>()->GetBounds();
  const LayerMask ground = LayerMask::Of("ground");
  EXPECT_TRUE(Physics::BoxCast(bounds.Center(), bounds.Size(), 0, kDown, 0.1f, ground));
  EXPECT_FALSE(Physics::BoxCast(bounds.Center() + Vec2{0, 0.2f}, bounds.Size(), 0, kDown, 0.1f, ground));

  crate.Get<Rigidbody>()->SetVelocity({4, 0});
  RunSeconds(2);
  // It slid over every seam and stopped at the step up.
  EXPECT_NEAR(crate.Position().x, 6.55f, 0.02f);
  EXPECT_NEAR(crate.Position().y, 2.45f, 0.02f);
}

TEST(Tiles, ABodyPlacedJustInsideIsPushedBackUp) {
  Object& ground = Make(R"({"TileCollider": {"size": [4, 2], "cells": [1, 1, 1, 1, 1, 1, 1, 1]}})");
  EXPECT_EQ(Physics::OverlapPoint({1.5f, 1.5f}), ground.Get<Collider>());  // the inside counts
  EXPECT_FALSE(Physics::Raycast({1.5f, 1.5f}, kUp));                       // but rays from it miss
  Object& hero =
      Make(R"({"position": [2, 1.5], "Rigidbody": {}, "BoxCollider": {"size": [0.5, 1], "offset": [0, 0.5]}})");
  RunSeconds(0.5f);
  EXPECT_NEAR(hero.Position().y, 2, 0.02f);
}

// A one-way ledge of tiles holds a body that falls onto it, and lets one told to pass it fall on to the floor.
TEST(Tiles, AOneWayLedgeLetsABodyToldToPassItFallThrough) {
  for (const bool pass : {false, true}) {
    SCOPED_TRACE(pass ? "told to pass" : "holding");
    Scene::Clear();
    Make(R"({"TileCollider": {"size": [4, 1], "cells": [1, 1, 1, 1]}})");
    // A row of ledge cells from y 3 to 4.
    Object& ledge = Make(R"({"position": [0, 3], "TileCollider": {"size": [4, 1], "cells": [1, 1, 1, 1]},
        "OneWayPlatform": {}})");
    Object& body =
        Make(R"({"position": [2, 6], "Rigidbody": {}, "BoxCollider": {"size": [0.5, 1], "offset": [0, 0.5]}})");
    if (pass) Physics::IgnoreCollision(*body.Get<Collider>(), *ledge.Get<Collider>());
    RunSeconds(1.5f);
    EXPECT_NEAR(body.Position().y, pass ? 1 : 4, 0.02f);
  }
}

}  // namespace
