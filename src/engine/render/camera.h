#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The engine camera: what the window shows. Orthographic, with `height` world units from the bottom of the window to
/// the top and as much width as the window's shape gives. Virtual cameras steer it.
class Camera : public Component {
 public:
  void Describe(Fields& f) override { f("height", height)("background", background); }

  /// The camera that draws: the newest awake one.
  static Camera* Main();

  /// The world box seen this frame.
  Bounds View() const;
  /// Window pixels, from the top left, to world units, and back.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

  float height = 14;
  Color background = kBlack;
};

/// The window's size in pixels, or the picture size when there is no window (1280x720).
class Screen {
 public:
  static Vec2 Size();
  static void SetSize(Vec2 pixels);
};
