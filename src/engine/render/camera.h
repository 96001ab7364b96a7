#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The engine camera: what the window shows. Orthographic, with `height` world units from the bottom of the picture
/// to the top and as much width as the window's shape gives, centred on its object. Windows wider than 21:9 or
/// narrower than 4:3 show that limit's shape, with bars on the sides or above and below. Virtual cameras steer it.
class Camera : public Component {
 public:
  static constexpr float kNarrowest = 4.0f / 3;
  static constexpr float kWidest = 21.0f / 9;

  void Describe(Fields& f) override { f("height", height)("background", background); }

  /// The camera that draws: the newest awake one.
  static Camera* Main();

  /// The world box seen this frame.
  Bounds View() const;
  /// Window pixels, from the top left, to world units, and back.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  /// The part of the window that shows the world, in pixels from the top left.
  static Bounds Viewport();

  // For whatever steers the camera each frame.
  Vec2 Center() const { return Position(); }
  void SetCenter(Vec2 center) { SetPosition(center); }
  void SetHeight(float units) { height = units; }

  float height = 14;
  Color background = kBlack;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The window's size in pixels, or the picture size when there is no window (1280x720). With high DPI the window's
/// own size, in the points that the system's events use, is smaller than its size in pixels.
class Screen {
 public:
  static Vec2 Size();
  static void SetSize(Vec2 pixels);
  /// In points; the pixel size unless set.
  static Vec2 LogicalSize();
  static void SetLogicalSize(Vec2 points);
  /// From points, as events give them, to pixels, as the camera takes them.
  static Vec2 FromLogical(Vec2 points);
};
