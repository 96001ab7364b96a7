/*
 * Checks the camera that follows the hero without a rig: it eases towards the hero, stops its
 * view's edge at border colliders, and frames a fixed point or zooms when GameController says so.
 * Expected positions are worked out from the collider's edge and the view's current half width.
 */
#include "engine/render/camera.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/game_controller.h"

namespace {

/// The plain follow camera over a stand-in hero, with "inert" border boxes that only its rays see.
class CameraNormalTest : public GameTest {
  // Members are built before the constructor's body, so the layer names exist when the JSON asks
  // for "inert". They also outlive the Scene::Clear in the destructor.
  ScopedEntry m_layers{"config/layers", R"({"default": [], "inert": []})"};

 protected:
  CameraNormalTest() {
    hero = &Make(R"({"tag": "Player", "position": [10, 0]})");
    camera = &Make(R"({"position": [10, 1], "Camera": {"height": 14},
                      "CameraMovementNormal": {"m_borderLayerMask": ["inert"], "smoothTime": 0.05}})");
  }
  ~CameraNormalTest() override { Scene::Clear(); }

  float HalfWidth() const {
    const Bounds view = camera->Get<Camera>()->View();
    return (view.max.x - view.min.x) / 2;
  }

  Object* hero;
  Object* camera;
};

TEST_F(CameraNormalTest, AWallToTheLeftHoldsTheViewWhileTheHeroWalksOn) {
  RunSeconds(0.5f);
  EXPECT_NEAR(camera->Position().x, 10, 0.05f) << "no border: the hero is followed";
  EXPECT_NEAR(camera->Position().y, 1, 0.05f) << "one unit above the ground height";
  Make(R"({"layer": "inert", "position": [7, 10], "BoxCollider": {"size": [2, 40]}})");
  hero->SetPosition({5, 0});
  RunSeconds(1);
  // The wall is 2 wide around x 7, so its right edge is at 8, and the hero at 5 is already beyond
  // it.
  EXPECT_NEAR(camera->Position().x, 8 + HalfWidth(), 0.05f) << "the view's left edge stays on the wall";
}

TEST_F(CameraNormalTest, ARiseUnderFourUnitsLeavesTheHeightAndAFixedPointTakesTheView) {
  RunSeconds(0.5f);
  hero->SetPosition({10, 3.9f});
  RunSeconds(0.5f);
  EXPECT_NEAR(camera->Position().y, 1, 0.05f);
  hero->SetPosition({10, 4});
  RunSeconds(0.5f);
  // A rise of exactly 4 is followed: 4 plus the one unit above the ground gives 5.
  EXPECT_NEAR(camera->Position().y, 5, 0.05f);
  GameController::BeginBoss({30, 4});
  GameController::UpdateTargetYCamera(-10);
  RunSeconds(1);
  EXPECT_THAT(camera->Position(), IsNear({30, 5}, 0.05f)) << "height reports wait while a point is framed";
  GameController::ReadyPlay();
  RunSeconds(1);
  EXPECT_NEAR(camera->Position().x, 10, 0.05f);
}

// The smoothing lags behind a widening view: the view's edge still never passes the wall, frame by frame.
TEST_F(CameraNormalTest, AZoomThatWidensTheViewByAWallKeepsItsEdgeOnTheWall) {
  Make(R"({"layer": "inert", "position": [7, 10], "BoxCollider": {"size": [2, 40]}})");
  hero->SetPosition({5, 0});
  RunSeconds(1);
  GameController::ZoomCamera(1.5f, 0.5f);
  float leftmost = camera->Get<Camera>()->View().min.x;
  for (int frame = 0; frame < 60; ++frame) {
    // Looks after every single frame, since a check at the end would miss an edge that passed the
    // wall briefly and came back.
    RunFrames(1);
    leftmost = std::min(leftmost, camera->Get<Camera>()->View().min.x);
  }
  EXPECT_GE(leftmost, 8 - 1e-3f);
  EXPECT_GT(camera->Get<Camera>()->height, 20) << "the zoom ran";
}

TEST_F(CameraNormalTest, AZoomGrowsTheViewToItsRatioOfTheBaseSize) {
  GameController::ZoomCamera(1.5f, 2);
  RunSeconds(1);
  const float halfway = camera->Get<Camera>()->height;
  EXPECT_GT(halfway, 14);
  EXPECT_LT(halfway, 21);
  RunSeconds(1.1f);
  // 14 * 1.5 = 21.
  EXPECT_NEAR(camera->Get<Camera>()->height, 21, 1e-3f);
}

}  // namespace
