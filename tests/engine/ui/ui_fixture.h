#pragma once

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "support/harness.h"

/// A headless camera 10 units high at the origin, a window of the given shape and a canvas over it.
class UiTest : public testing::Test {
 protected:
  static constexpr Vec2 kWindow{1920, 1080};
  static constexpr float kCameraHeight = 10;

  void SetUp() override {
    Screen::SetSize(kWindow);
    camera = &Object::Create("camera");
    camera->Add<Camera>([](Camera& added) { added.height = kCameraHeight; });
  }
  void TearDown() override {
    Input::ReleaseAll();
    Ui::Reset();
    Clock::SetTimeScale(1);
    Scene::Clear();
    RunFrames();
  }

  /// The canvas with `children`, a JSON map of element definitions.
  Object& MakeCanvas(const std::string& children) {
    Object& canvas = Make(R"({"Canvas": {}, "children": )" + children + "}");
    RunFrames();
    return canvas;
  }

  /// The window point over canvas coordinates, counted from the canvas centre.
  Vec2 ScreenAt(Object& canvas, Vec2 canvasPoint) const {
    return Camera::Main()->WorldToScreen(canvas.World().Point(canvasPoint));
  }

  static void Down(int id, Vec2 screen) {
    Input::FingerDown(id, screen);
    Frame();
  }
  static void Move(int id, Vec2 screen) {
    Input::FingerMove(id, screen);
    Frame();
  }
  static void Up(int id, Vec2 screen) {
    Input::FingerUp(id, screen);
    Frame();
  }
  static void Tap(Vec2 screen) {
    Down(0, screen);
    Up(0, screen);
  }
  /// The frame takes in the fingers' news.
  static void Frame() { RunFrames(); }

  Object* camera = nullptr;
};
