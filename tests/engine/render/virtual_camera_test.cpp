/*
 * Checks how a brain picks one virtual camera and carries its view over to the engine camera. The
 * fixture's tests set up virtual cameras, step frames, then read the engine camera, since a change
 * of priority, target or area shows there only once a frame has run. They share one brain with a
 * one-second linear blend, so the time passed gives a blend's weight directly, and a log of
 * live-camera changes as (to, from) pairs. The last test uses no brain and asks an area to check
 * its own shape.
 */
#include "engine/render/virtual_camera.h"

#include "engine/render/camera_area.h"
#include "engine/render/camera_brain.h"
#include "engine/render/camera_confiner.h"
#include "engine/render/camera_impulse.h"
#include "support/harness.h"

namespace {

class Cameras : public testing::Test {
 protected:
  Cameras() {
    brain.SetDefaultBlend({1, Ease::Linear});
    brain.liveChanged.Subscribe(&brain,
                                [this](VirtualCamera* to, VirtualCamera* from) { changes.emplace_back(to, from); });
  }

  // Each test's cameras, brain and handlers go with it.
  void TearDown() override {
    Scene::Clear();
    CameraImpulse::ResetAll();
  }

  // Position is set after the component is added, and callers step a frame before they read the
  // view. A camera that is given a follow target takes its place from that target instead.
  VirtualCamera& Virtual(std::string name, int priority, Vec2 at, float height = 10) {
    auto& camera = Object::Create(std::move(name)).Add<VirtualCamera>([&](VirtualCamera& v) {
      v.SetPriority(priority);
      v.SetHeight(height);
    });
    camera.SetPosition(at);
    return camera;
  }

  bool ViewInside(const Bounds& area) const {
    const Bounds view = camera.View();
    // A view pushed against the area's edge may overshoot by float rounding, so the comparison
    // allows a thousandth of a unit.
    constexpr float kSlack = 1e-3f;
    return view.min.x >= area.min.x - kSlack && view.min.y >= area.min.y - kSlack &&
           view.max.x <= area.max.x + kSlack && view.max.y <= area.max.y + kSlack;
  }

  // These three must stay in this order: members are initialised as declared, and the camera and
  // brain are both added to engineCamera. The constructor's body then finds the brain ready.
  Object& engineCamera = Object::Create("camera");
  Camera& camera = engineCamera.Add<Camera>();
  CameraBrain& brain = engineCamera.Add<CameraBrain>();
  std::vector<std::pair<VirtualCamera*, VirtualCamera*>> changes;
};

TEST_F(Cameras, TheHighestPriorityAwakeCameraIsLiveNewestFirstWithAnEventForEachChange) {
  VirtualCamera& older = Virtual("older", 10, {0, 0});
  VirtualCamera& newer = Virtual("newer", 10, {5, 0});
  RunFrames();
  EXPECT_EQ(brain.Live(), &newer);
  EXPECT_THAT(changes, testing::ElementsAre(std::pair{&newer, nullptr}));
  EXPECT_FALSE(brain.IsBlending());  // nothing to blend from at the start
  EXPECT_THAT(camera.Position(), IsNear({5, 0}));

  older.SetPriority(20);
  RunFrames(3);
  // Putting the camera to sleep is enough to lose the view, though its priority of 20 is still the
  // highest.
  older.object().SetActive(false);
  RunFrames(3);
  EXPECT_THAT(changes,
              testing::ElementsAre(std::pair{&newer, nullptr}, std::pair{&older, &newer}, std::pair{&newer, &older}));
  // Waking again makes it the newest of its priority.
  older.SetPriority(10);
  older.object().SetActive(true);
  RunFrames();
  EXPECT_EQ(brain.Live(), &older);
}

TEST_F(Cameras, ABlendIsReadableWhileItMovesTheViewAndAPairRuleOverridesTheDefault) {
  Virtual("wide", 10, {0, 0}, 10);
  VirtualCamera& boss = Virtual("boss", 5, {10, 4}, 20);
  RunFrames();
  boss.SetPriority(30);
  std::vector<float> blends;
  // Subscribed after the first camera went live, so it records just the two later changes. A cut
  // is written down as 0.
  brain.liveChanged.Subscribe(&brain,
                              [&] { blends.push_back(brain.IsBlending() ? brain.ActiveBlend()->duration : 0); });
  RunSeconds(0.5f);
  ASSERT_TRUE(brain.IsBlending());
  EXPECT_EQ(brain.ActiveBlend()->to, &boss);
  EXPECT_NEAR(brain.ActiveBlend()->Weight(), 0.5f, 1e-3);
  // Halfway through the linear second the weight is 0.5, so (0, 0) to (10, 4) gives (5, 2), and
  // height 10 to 20 gives 15.
  EXPECT_THAT(camera.Position(), IsNear({5, 2}));
  EXPECT_NEAR(camera.height, 15, 1e-3);
  RunSeconds(0.5f);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_THAT(camera.Position(), IsNear({10, 4}));
  EXPECT_FLOAT_EQ(camera.height, 20);

  // The rule is for going from boss to wide, in that order. Its zero length replaces the default
  // second, so a single frame completes the change.
  brain.SetBlend("boss", "wide", {0, Ease::Linear});
  boss.SetPriority(0);
  RunFrames();
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_THAT(camera.Position(), IsNear({0, 0}));
  // Each handler sees the blend that has just begun.
  EXPECT_THAT(blends, testing::ElementsAre(1, 0));
}

TEST_F(Cameras, AFollowingCameraKeepsItsOffsetAndDampsTowardsTheTarget) {
  Object& hero = Object::Create("hero");
  VirtualCamera& follow = Virtual("follow", 10, {0, 0});
  follow.SetFollow(&hero);
  follow.SetOffset({0, 2});
  RunFrames();
  EXPECT_THAT(camera.Position(), IsNear({0, 2}));  // a camera that wakes starts on its target
  VirtualCamera& damped = Virtual("damped", 20, {});
  damped.SetFollow(&hero);
  // The fields are reached by the names they are described under, and the pointers write straight
  // into the live camera.
  Fields fields;
  damped.Describe(fields);
  *fields.Get<Vec2>("damping") = {1, 0};
  RunFrames();
  hero.SetPosition({10, 3});
  // One second also outlasts the default blend from the first camera, so what is left to measure
  // is the damping alone.
  RunSeconds(1);
  // With x damping of 1, a second covers 99% of the 10 units, giving 9.9. The y damping is 0, so y
  // is already at 3.
  EXPECT_THAT(camera.Position(), IsNear({9.9f, 3}, 1e-2f));

  // Inside the dead zone the target moves the view not at all; beyond it, the view keeps it on the zone's edge.
  *fields.Get<Vec2>("damping") = {};
  *fields.Get<Vec2>("deadZone") = {4, 4};
  RunFrames();
  hero.SetPosition({11.5f, 3});
  RunFrames();
  // The zone is 4 wide, so it reaches 2 to each side of the view's centre. The hero is 11.5 - 9.9
  // = 1.6 away and the view stays.
  EXPECT_THAT(camera.Position(), IsNear({9.9f, 3}, 1e-2f));
  hero.SetPosition({15, 0});
  RunFrames();
  // The view moves just far enough to leave the hero 2 units off on each axis: 15 - 2 = 13 and 0 +
  // 2 = 2.
  EXPECT_THAT(camera.Position(), IsNear({13, 2}));
}

TEST_F(Cameras, AConfinerKeepsTheViewInsideABoxOrAConvexArea) {
  Object& hero = Object::Create("hero");
  VirtualCamera& follow = Virtual("follow", 10, {0, 0});
  follow.SetFollow(&hero);
  auto& confiner = follow.object().Add<CameraConfiner>();
  auto& area = Object::Create("border").Add<CameraArea>([](CameraArea& a) { a.SetBox({{-20, -10}, {40, 10}}); });
  confiner.SetArea(&area);

  for (const Vec2 at : {Vec2{100, 0}, Vec2{-100, -50}, Vec2{10, 3}}) {
    hero.SetPosition(at);
    RunFrames();
    EXPECT_TRUE(ViewInside(area.WorldBounds())) << at.x << ", " << at.y;
  }
  // The last target, (10, 3), already keeps the view within the box, so the confiner must leave it
  // exactly there.
  EXPECT_THAT(camera.Position(), IsNear({10, 3}));

  // A moved area needs its cache rebuilt; a view taller than the area is centred on it.
  area.SetPosition({0, 100});
  follow.SetHeight(30);
  confiner.InvalidateCache();
  RunFrames();
  // The moved box spans y 90 to 110, 20 units, and cannot hold a view 30 high. Its middle is 100.
  EXPECT_NEAR(camera.Position().y, 100, 1e-3);

  // A diamond: the view's corners stay on or inside its edges.
  area.SetPosition({});
  area.SetPoints({{0, -20}, {40, 0}, {0, 20}, {-40, 0}});
  follow.SetHeight(10);
  confiner.InvalidateCache();
  // At 30/40 + 15/20 = 1.5 the target is outside the diamond, whose edge is where the sum is 1, so
  // the confiner has to act.
  hero.SetPosition({30, 15});
  RunFrames();
  const Bounds view = camera.View();
  for (const Vec2 corner : {view.min, view.max, Vec2{view.min.x, view.max.y}, Vec2{view.max.x, view.min.y}}) {
    EXPECT_LE(std::abs(corner.x) / 40 + std::abs(corner.y) / 20, 1 + 1e-3f) << corner.x << ", " << corner.y;
  }

  confiner.SetEnabled(false);
  RunFrames();
  EXPECT_THAT(camera.Position(), IsNear({30, 15}));
}

TEST_F(Cameras, ImpulsesShakeTheViewThenLeaveItAndAResetStopsThemAll) {
  Virtual("still", 10, {3, 3});
  auto& shaker = Object::Create("shaker").Add<CameraImpulse>();
  RunFrames();
  struct Case {
    CameraImpulse::Shape shape;
    std::vector<Vec2> curve;
  };
  for (const Case& c :
       {Case{CameraImpulse::Shape::Explosion, {}}, Case{CameraImpulse::Shape::Rumble, {}},
        Case{CameraImpulse::Shape::Bump, {}}, Case{CameraImpulse::Shape::Curve, {{0, 0}, {0.5f, 2}, {1, 0}}}}) {
    shaker.SetShape(c.shape);
    shaker.SetCurve(c.curve);
    shaker.SetDuration(0.5f);
    shaker.Emit(2);
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames();
      // The largest distance is kept because a shake may pass through its resting point on a given
      // frame.
      furthest = std::max(furthest, Distance(camera.Position(), {3, 3}));
    }
    EXPECT_GT(furthest, 0.05f) << EnumName(c.shape);
    // Thirty frames use up the half second. One more lets the finished impulse drop out before the
    // count is read.
    RunFrames();
    EXPECT_EQ(CameraImpulse::Running(), 0);
    EXPECT_THAT(camera.Position(), IsNear({3, 3}, 1e-6f)) << EnumName(c.shape);
  }

  shaker.SetShape(CameraImpulse::Shape::Rumble);
  shaker.SetDuration(5);
  shaker.Emit();
  shaker.Emit();
  RunSeconds(0.3f);
  EXPECT_GT(Distance(camera.Position(), {3, 3}), 0.01f);
  // Both impulses still have over four seconds to run, so only the reset can explain the still
  // view that follows.
  CameraImpulse::ResetAll();
  RunFrames();
  EXPECT_EQ(CameraImpulse::Running(), 0);
  EXPECT_THAT(camera.Position(), IsNear({3, 3}, 1e-6f));
}

}  // namespace

TEST(CameraAreas, ThePackerRefusesAConcavePolygonOrAnEmptyBox) {
  auto& area = Object::Create("area").Add<CameraArea>();
  // Starts a new list on each call, so a count covers the area's present shape and no earlier one.
  const auto problems = [&area] {
    std::vector<std::string> found;
    FieldReader report("area", &area.object(), &found);
    area.Verify(report);
    return found.size();
  };
  EXPECT_EQ(problems(), 0u);
  area.SetPoints({{0, 0}, {0, 4}, {4, 4}, {4, 0}});  // clockwise is fine
  EXPECT_EQ(problems(), 0u);
  // The corner at (1, 1) lies inside the triangle of the other three, so the outline turns the
  // other way there.
  area.SetPoints({{0, 0}, {4, 0}, {1, 1}, {0, 4}});
  EXPECT_EQ(problems(), 1u);
  area.SetBox({{0, 0}, {0, 5}});
  EXPECT_EQ(problems(), 1u);
}
