#pragma once

#include "engine/anim/skeleton_animation.h"

/// Draws a range of a skeleton's slots on its own sorting layer and order, for a part that must pass in front of or
/// behind other things than the rest of the rig does: a gun arm over a wall, a cape behind a door.
///
/// Data: {"skeleton": "..", "from": "arm_back", "to": "gun", "sortingLayer": "front", "order": 5}. Without
/// "skeleton", the one on its own object.
class SkeletonPart : public Drawable {
 public:
  void Describe(Fields& f) override;

  Bounds DrawBounds() const override;
  void Draw(DrawList& list) override;

  Ref<SkeletonAnimation> skeleton;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string m_from;
  std::string m_to;
  int m_first = -1;
  int m_last = -1;
};
