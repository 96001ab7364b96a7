#pragma once

#include <vector>

#include "engine/render/draw.h"
#include "engine/ui/rect.h"

/// The top of an interface: 1920x1080 canvas units that cover the main camera's view in world space, so that
/// interface and level share world positions. Screens wider than 16:9 keep the height and gain width; narrower ones
/// keep the width and gain height. Its drawables sort on its layer and order.
///
/// A canvas inside another element lays out like any element and only gives its part of the tree its own sorting.
class Canvas : public Rect {
 public:
  static constexpr Vec2 kReference{1920, 1080};

  void Describe(Fields& f) override {
    Rect::Describe(f);
    f("sortingLayer", sortingLayer)("order", order);
  }

  bool IsRoot() const { return ParentRect() == nullptr; }
  void Place() override;

  /// The awake canvases, oldest first.
  static const std::vector<Canvas*>& All();
  /// Puts the top canvases over the camera's view again if the camera has moved since they were placed: cameras
  /// steer late in the frame, and drawing must not lag a frame behind.
  static void FollowCamera();

  SortingLayer sortingLayer;
  int order = 0;

 private:
  static constexpr int kBeforeEverything = -1000;

  int Order() const override { return kBeforeEverything; }
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  Bounds m_fittedView;
};
