/*
 * Drives the level's follow camera through whole frames. CameraMovement moves a follow point after
 * the hero, a virtual camera tracks that point, and a confiner keeps the view inside a border
 * area. Tests move the hero or call GameController, let frames run and read the result from the
 * rig; where an effect is immediate, it is read without a frame between.
 */
#include "game/level/camera_movement.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "level_fixture.h"

namespace {

// A hero at the origin and one camera rig. Paths in the JSON start at the object that holds the
// component, so ../follow is a sibling of the camera.
class Rig : public LevelTest {
 protected:
  Rig() {
    player = &Make(R"({"tag": "Player", "position": [0, 0]})");
    rig = &Make(R"({"children": {
      "camera": {"Camera": {}, "CameraBrain": {}, "CameraImpulse": {},
                 "CameraMovement": {"m_cameraFollowTarget": "../follow", "m_camera": "../player-camera", "m_shaker": "."}},
      "follow": {},
      "player-camera": {"VirtualCamera": {"follow": "../follow"}, "CameraConfiner": {"area": "../border"}},
      "border": {"CameraArea": {"box": [-50, -10, 50, 40]}},
      "border-2": {"CameraArea": {"box": [100, -10, 200, 40]}}}})");
    movement = rig->Find("camera")->Get<CameraMovement>();
    // The JSON gives the confiner one area only; the list that a teleport chooses from is filled
    // here.
    movement->borders = {rig->Find("border")->Get<CameraArea>(), rig->Find("border-2")->Get<CameraArea>()};
    RunFrames(3);
  }
  Vec2 Follow() { return rig->Find("follow")->Position(); }
  CameraConfiner& Confiner() { return *rig->Find("player-camera")->Get<CameraConfiner>(); }

  Object* player;
  Object* rig;
  CameraMovement* movement;
};

// A rise counts from the height last followed: 3.9 above 0 is ignored, while kRiseToFollow is
// taken. Going from there to 3.9 is a drop, so it becomes the target height within one frame.
TEST_F(Rig, FollowsADropAtOnceButARiseOnlyFromFourUnits) {
  EXPECT_EQ(movement->Target(), player);
  player->SetPosition({0, 3.9f});
  RunSeconds(1);
  EXPECT_NEAR(Follow().y, 0, 1e-3f);
  player->SetPosition({2, CameraMovement::kRiseToFollow});
  RunSeconds(1.5f);
  EXPECT_THAT(Follow(), IsNear({2, CameraMovement::kRiseToFollow}, 0.05f));
  player->SetPosition({2, 3.9f});
  RunFrames(1);
  EXPECT_FLOAT_EQ(movement->TargetY(), 3.9f);
}

// The authored border is far larger than a level; loading one fits it to the terrain, and the level's own cameras
// whose confiner names no area are kept in it as well. A hero at the top right corner is framed inside the level.
TEST_F(Rig, ALoadedLevelFitsTheBorderToItsTerrainAndLendsItToItsOwnCameras) {
  // 8 by 5 empty cells of 5 units: 40 by 25 units from (-20, -5).
  std::string cells = "0";
  // Starts at 1 because the string already holds the first cell, which gives 40 values for the
  // grid.
  for (int cell = 1; cell < 8 * 5; ++cell) cells += ", 0";
  Object& level = Make(R"({"children": {
    "ground": {"position": [-20, -5], "TileLayer": {"size": [8, 5], "cellSize": 5, "cells": [)" +
                       cells + R"(]}},
    "intro": {"active": false, "VirtualCamera": {"priority": 30, "height": 14}, "CameraConfiner": {}},
    "door": {"active": false, "VirtualCamera": {"priority": 30, "height": 14},
             "CameraConfiner": {"area": "../own"}},
    "own": {"CameraArea": {"box": [0, 0, 5, 5]}}}})");
  movement->FitLevel(level);
  EXPECT_EQ(Confiner().Area()->WorldBounds(), (Bounds{{-20, -5}, {20, 20}}));
  EXPECT_EQ(level.Find("intro")->Get<CameraConfiner>()->Area(), Confiner().Area());
  EXPECT_EQ(level.Find("door")->Get<CameraConfiner>()->Area(), level.Find("own")->Get<CameraArea>())
      << "an area of its own stays";
  player->SetPosition({19, 19});
  RunSeconds(2);
  const Bounds view = Camera::Main()->View();
  EXPECT_LE(view.max.x, 20 + 1e-3f);
  EXPECT_LE(view.max.y, 20 + 1e-3f);
  // FitLevel lent the area while this camera was still inactive. Standing on the level's corner,
  // the camera would show space outside the level if the area did not hold it.
  level.Find("intro")->SetActive(true);
  level.Find("intro")->SetPosition({-20, -5});
  RunSeconds(2);
  EXPECT_GE(Camera::Main()->View().min.x, -20 - 1e-3f) << "the intro camera, live now, is confined too";
  EXPECT_GE(Camera::Main()->View().min.y, -5 - 1e-3f);
}

TEST_F(Rig, StopsFollowingAtTheFinish) {
  GameController::Finish({}, {});
  player->SetPosition({10, 0});
  RunSeconds(1);
  EXPECT_THAT(Follow(), IsNear({0, 0}));
}

// Ratios apply to StartSize, not to the current height. A time of 0 changes the height within the
// call. The last zoom interrupts the one to 0.7 halfway and must still land on the start size.
TEST_F(Rig, ZoomsFromTheStartSize) {
  GameController::ZoomCamera(0.5f, 0);
  EXPECT_FLOAT_EQ(rig->Find("player-camera")->Get<VirtualCamera>()->Height(), movement->StartSize() * 0.5f);
  GameController::ZoomCamera(0.7f, 1);
  RunSeconds(0.5f);
  GameController::ZoomCamera(1, 1);
  RunSeconds(1.6f);
  EXPECT_NEAR(rig->Find("player-camera")->Get<VirtualCamera>()->Height(), movement->StartSize(), 1e-3f);
}

// x 150 lies in border-2, which starts at 100. x 1000 lies in neither area, so the confiner
// returns to the authored one and stays enabled.
TEST_F(Rig, ATeleportPicksTheBorderAtItsDestinationThreeFramesLater) {
  CameraArea* authored = Confiner().Area();
  GameController::MaskTeleClosed({150, 5});
  RunFrames(2);
  EXPECT_EQ(Confiner().Area(), authored);
  RunFrames(2);
  EXPECT_EQ(Confiner().Area(), rig->Find("border-2")->Get<CameraArea>());
  GameController::MaskTeleClosed({1000, 5});
  RunFrames(5);
  EXPECT_EQ(Confiner().Area(), authored);
  EXPECT_TRUE(Confiner().IsEnabled());
}

TEST_F(Rig, ShakesRunAndARespawnEndsThem) {
  GameController::ShakeCamera();
  GameController::ShakeCameraWeak();
  GameController::VibrateCamera(1);
  EXPECT_EQ(CameraImpulse::Running(), 3);
  GameController::DoRevival();
  EXPECT_EQ(CameraImpulse::Running(), 0);
  GameController::ShakeCameraLoop(1);
  RunSeconds(1.2f);
  EXPECT_EQ(CameraImpulse::Running(), 0);
}

// With no save point the heart event still comes, between 0.3 and 0.7 seconds after the call.
TEST_F(Rig, ARevivalWithoutACheckpointStillBringsTheHeart) {
  int hearts = 0;
  GameController::buffHeartEvent.Subscribe(recorder, [&hearts](Vec2) { ++hearts; });
  MainModel::savePoint.reset();
  movement->OnUpdateTarget({3, 2});
  RunSeconds(0.3f);
  EXPECT_EQ(hearts, 0);
  RunSeconds(0.4f);
  EXPECT_EQ(hearts, 1);
}

// On a display faster than the physics, a run is followed in even steps: the view moves every frame by about the
// same amount, never standing still for a frame and then catching up.
TEST_F(Rig, FollowsARunWithoutJudderAtAHighFrameRate) {
  constexpr float kFrame = 1.0f / 144;
  constexpr float kRun = 8;  // units a second
  Rigidbody& body = player->Add<Rigidbody>([](Rigidbody& added) {
    added.SetType(BodyType::Kinematic);
    added.SetInterpolates(true);
  });
  body.SetVelocity({kRun, 0});
  const Object& camera = *rig->Find("camera");
  // One second of warm-up keeps the camera's start from rest out of the measured steps.
  for (int frame = 0; frame < 144; ++frame) Engine::RunFrame(kFrame);
  float smallest = kRun;
  float largest = 0;
  float last = camera.Position().x;
  for (int frame = 0; frame < 144; ++frame) {
    Engine::RunFrame(kFrame);
    const float step = camera.Position().x - last;
    last = camera.Position().x;
    smallest = std::min(smallest, step);
    largest = std::max(largest, step);
  }
  // An even step is 8 / 144, about 0.056 units, so steps from 0.028 to 0.083 pass. A frame that
  // stood still would give 0 and fail here.
  EXPECT_GT(smallest, kRun * kFrame * 0.5f);
  EXPECT_LT(largest, kRun * kFrame * 1.5f);
}

}  // namespace
