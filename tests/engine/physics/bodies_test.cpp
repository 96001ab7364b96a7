/*
 * Builds small scenes from JSON, advances them by fixed steps and compares velocities, positions
 * and bounds with values worked out by hand. An object's transform and its body's simulated
 * position are read separately, because with interpolation the transform is drawn behind the body.
 * Writes to the transform between frames count as teleports, and several tests check that the next
 * step starts from the written place. Two tests step the physics by hand or by half frames to get
 * between a step and its drawing.
 */
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/harness.h"

namespace {

constexpr float kStep = Clock::kPhysicsStep;

TEST(Bodies, GravityAndAForceThatActsForOneStep) {
  Object& ball = Make(R"({"Rigidbody": {"mass": 2, "gravityScale": 0.5}, "CircleCollider": {}})");
  Rigidbody& body = *ball.Get<Rigidbody>();
  RunFrames();
  // Gravity accelerates every mass alike, so the mass of 2 is absent here; it first matters for
  // the force below.
  EXPECT_NEAR(body.Velocity().y, -9.81f * 0.5f * kStep, 1e-4f);

  body.SetGravityScale(0);
  body.SetVelocity({});
  body.AddForce({6, 0});
  RunFrames();
  EXPECT_NEAR(body.Velocity().x, 6 * kStep / 2, 1e-5f);  // dv = F * step / m
  // The force was spent in the first step: three more steps without a new AddForce leave the speed
  // as it was.
  RunFrames(3);
  EXPECT_NEAR(body.Velocity().x, 6 * kStep / 2, 1e-5f);

  // An impulse has no step length in it: dv = 4 / 2 = 2.
  body.AddImpulse({0, 4});
  RunFrames();
  EXPECT_NEAR(body.Velocity().y, 2, 1e-5f);
}

TEST(Bodies, NoStepAtTimeScaleZero) {
  Object& ball = Make(R"({"Rigidbody": {}, "CircleCollider": {}})");
  Clock::SetTimeScale(0);
  RunFrames(5);
  // Compared exactly, since even one step of gravity would move the ball.
  EXPECT_EQ(ball.Position(), Vec2{});
  Clock::SetTimeScale(1);
  RunFrames();
  EXPECT_LT(ball.Position().y, 0);
}

TEST(Bodies, WritingTheTransformTeleportsAndKeepsTheVelocity) {
  Object& ball = Make(R"({"Rigidbody": {"gravityScale": 0}, "CircleCollider": {}})");
  Rigidbody& body = *ball.Get<Rigidbody>();
  body.SetVelocity({6, 0});
  RunFrames();
  ball.SetPosition({20, 5});
  RunFrames();
  // The write replaces the 6 * kStep already travelled, and the kept velocity then adds one step's
  // travel to the new x of 20.
  EXPECT_THAT(ball.Position(), IsNear({20 + 6 * kStep, 5}));
  EXPECT_THAT(body.SimulatedPosition(), IsNear(ball.Position()));
}

TEST(Bodies, ABodyThatCameToRestFallsAgainWhenLiftedByItsTransform) {
  Object& ground = Make(R"({"position": [0, -1], "BoxCollider": {"size": [10, 1]}})");
  Object& crate = Make(R"({"Rigidbody": {}, "BoxCollider": {"size": 0.5}})");
  RunSeconds(3);  // long enough for the solver to put it to sleep
  const float resting = crate.Position().y;
  // The write has to wake the body, or it would hang where it was put. Half a second of free fall
  // covers about 1.2 units, well over the 0.5 asked for below.
  crate.SetPosition({0, resting + 4});
  RunSeconds(0.5f);
  EXPECT_LT(crate.Position().y, resting + 3.5f);
  crate.DestroyNow();
  ground.DestroyNow();
}

TEST(Bodies, InterpolateForDrawingBetweenSteps) {
  Object& ball = Make(R"({"Rigidbody": {"gravityScale": 0, "interpolate": true}, "CircleCollider": {}})");
  Rigidbody& body = *ball.Get<Rigidbody>();
  body.SetVelocity({6, 0});
  Engine::RunFrame(kStep / 2);  // a step ahead of the frame, drawn half way
  EXPECT_NEAR(body.SimulatedPosition().x, 6 * kStep, 1e-5f);
  EXPECT_NEAR(ball.Position().x, 3 * kStep, 1e-5f);
  Engine::RunFrame(kStep / 2);  // caught up with it, and no teleport
  EXPECT_NEAR(ball.Position().x, 6 * kStep, 1e-5f);
  // Three half frames make one and a half steps of time, so a second whole step is taken and the
  // body is ahead of the drawing again.
  Engine::RunFrame(kStep / 2);
  EXPECT_NEAR(body.SimulatedPosition().x, 12 * kStep, 1e-5f);
  EXPECT_NEAR(body.Velocity().x, 6, 1e-5f);
}

// A trigger that moves an object does it inside the step; the frame is then drawn between steps.
TEST(Bodies, ATransformWrittenInAStepSurvivesTheDrawingBetweenSteps) {
  Object& ball = Make(R"({"Rigidbody": {"gravityScale": 0, "interpolate": true}, "CircleCollider": {}})");
  ball.Get<Rigidbody>()->SetVelocity({6, 0});
  Physics::Step(kStep);
  ball.SetPosition({20, 5});
  // Blending the last two simulated positions here would put the ball back near x 0 and lose the
  // write.
  Physics::Interpolate(0.5f);
  EXPECT_THAT(ball.Position(), IsNear({20, 5}));
  Physics::Step(kStep);
  EXPECT_THAT(ball.Position(), IsNear({20 + 6 * kStep, 5}));
}

TEST(Bodies, CarriedByAMovingParentWhileStillSimulating) {
  Object& lift = Make(R"({"Rigidbody": {"type": "Kinematic"}, "BoxCollider": {"size": [4, 0.5]}})");
  Object& crate = Make(R"({"position": [0, 3], "Rigidbody": {"gravityScale": 0}, "BoxCollider": {}})", &lift);
  crate.Get<Rigidbody>()->SetVelocity({0, -6});
  RunFrames();
  EXPECT_THAT(crate.Position(), IsNear({0, 3 - 6 * kStep}));

  lift.SetPosition({10, 0});  // moved by its transform: the child goes along
  RunFrames();
  // The x comes from the lift's move and the y from the crate's own second step of falling.
  EXPECT_THAT(crate.Position(), IsNear({10, 3 - 12 * kStep}));

  lift.Get<Rigidbody>()->MovePosition({10, 1});  // moved by physics: likewise
  RunFrames();
  EXPECT_THAT(lift.Position(), IsNear({10, 1}));
  // The lift rose by 1 and the crate fell for three steps: 3 + 1 - 18 * kStep. Being carried
  // shifts the position only, so the crate's velocity is still -6.
  EXPECT_THAT(crate.Position(), IsNear({10, 4 - 18 * kStep}));
  EXPECT_NEAR(crate.Get<Rigidbody>()->Velocity().y, -6, 1e-4f);
}

TEST(Bodies, FrozenAxesAndNonSimulatedBodiesStayPut) {
  Object& ball = Make(R"({"Rigidbody": {"freezeY": true}, "CircleCollider": {}})");
  Rigidbody& body = *ball.Get<Rigidbody>();
  body.SetVelocity({3, 0});
  RunFrames(10);
  EXPECT_NEAR(ball.Position().y, 0, 1e-6f);
  // Ten steps at speed 3 cover about 0.5, so the free axis still moves.
  EXPECT_GT(ball.Position().x, 0.4f);

  body.SetSimulated(false);
  const Vec2 where = ball.Position();
  RunFrames(10);
  EXPECT_EQ(ball.Position(), where);
  // Switching simulation off also takes the collider out of queries: even the ball's own centre
  // finds nothing.
  EXPECT_EQ(Physics::OverlapPoint(where), nullptr);
}

TEST(Bodies, ExplicitMassWhateverTheShape) {
  Object& big = Make(R"({"Rigidbody": {"mass": 3, "gravityScale": 0}, "BoxCollider": {"size": [5, 5]}})");
  Object& small = Make(R"({"position": [10, 0], "Rigidbody": {"mass": 3, "gravityScale": 0}, "BoxCollider": {}})");
  // The areas differ 25 to 1, but the given mass decides: 3 / 3 = 1 for both.
  big.Get<Rigidbody>()->AddImpulse({3, 0});
  small.Get<Rigidbody>()->AddImpulse({3, 0});
  RunFrames();
  EXPECT_NEAR(big.Get<Rigidbody>()->Velocity().x, 1, 1e-5f);
  EXPECT_NEAR(small.Get<Rigidbody>()->Velocity().x, 1, 1e-5f);
}

TEST(Colliders, FollowScaleAndMirroringOfTheirObjects) {
  Object& parent = Make(R"({"position": [5, 0], "scale": [-2, 1]})");
  Object& box = Make(R"({"position": [1, 0], "BoxCollider": {"size": [1, 1], "offset": [0.5, 0]}})", &parent);
  // The offset is in the object's own space, so the mirror flips it too.
  Bounds bounds = box.Get<Collider>()->GetBounds();
  // The box's origin lies at 5 - 2 * 1 = 3. Its local span in x, 0 to 1, is doubled and mirrored
  // to run from 3 down to 1, and min still holds the smaller end.
  EXPECT_THAT(bounds.min, IsNear({1, -0.5f}));
  EXPECT_THAT(bounds.max, IsNear({3, 0.5f}));

  parent.SetLocalScale({1, 3});  // seen without a step
  bounds = box.Get<Collider>()->GetBounds();
  EXPECT_THAT(bounds.min, IsNear({6, -1.5f}));
  EXPECT_THAT(bounds.max, IsNear({7, 1.5f}));
  // A height of 1.4 is inside only at the new scale, so the query sees the change without a step
  // as well.
  EXPECT_EQ(Physics::OverlapPoint({6.5f, 1.4f}), box.Get<Collider>());

  parent.SetLocalScale({0, 1});  // degenerate: no shape, no complaint
  EXPECT_EQ(Physics::OverlapPoint({5, 0}), nullptr);
}

TEST(Colliders, ShapesOfEveryKindCollide) {
  struct Case {
    const char* name;
    const char* ground;
  };
  // Each ground has its top at y 0.5 (the circle's is -4.5 + 5), so a crate of half height 0.5
  // comes to rest at 1 on all of them.
  const Case cases[] = {
      {"box", R"({"BoxCollider": {"size": [10, 1]}})"},
      {"circle", R"({"position": [0, -4.5], "CircleCollider": {"radius": 5}})"},
      {"capsule", R"({"CapsuleCollider": {"size": [10, 1], "direction": "Horizontal"}})"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Object& ground = Make(test.ground);
    Object& crate = Make(R"({"position": [0, 2], "Rigidbody": {}, "BoxCollider": {}})");
    RunSeconds(1.5f);
    EXPECT_NEAR(crate.Position().y, 1, 0.03f);
    ground.DestroyNow();
    crate.DestroyNow();
  }
}

TEST(Colliders, OneWayPlatformsLetThingsUpFromBelow) {
  Make(R"({"BoxCollider": {"size": [4, 0.5]}, "OneWayPlatform": {}})");
  Object& jumper = Make(R"({"position": [0, -2], "Rigidbody": {}, "BoxCollider": {"size": 0.5}})");
  // Enough to climb about 7 units, so the box clears the platform before it falls back.
  jumper.Get<Rigidbody>()->SetVelocity({0, 12});
  RunSeconds(3);
  EXPECT_NEAR(jumper.Position().y, 0.5f, 0.03f);  // through, and then resting on top
}

TEST(Colliders, HingesSwingWithinTheirLimits) {
  Object& door = Make(R"({"position": [1, 0], "Rigidbody": {"gravityScale": 0}, "BoxCollider": {"size": [2, 0.2]},
                          "HingeJoint": {"anchor": [-1, 0], "useLimits": true, "lowerAngle": 0, "upperAngle": 45,
                                         "useMotor": true, "motorSpeed": 90, "maxMotorTorque": 100}})");
  // Unlimited, the motor would turn the door 180 degrees in this time; the limit holds it at 45.
  RunSeconds(2);
  EXPECT_NEAR(door.Get<HingeJoint>()->Angle(), 45, 1);
  EXPECT_NEAR(door.Rotation(), 45, 1);
  // The anchor puts the hinge at the world's origin, one unit from the door's centre, so the
  // centre moves along the unit circle.
  EXPECT_THAT(door.Position(), IsNear(Vec2::FromAngle(45), 0.02f));
}

}  // namespace
