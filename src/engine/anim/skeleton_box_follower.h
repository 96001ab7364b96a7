#pragma once

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// Keeps its object, and the trigger collider on it, on a box of a rig as the clips pose it: a fist or a blade that
/// hurts only while it is switched on. The collider keeps its own size; the object sits at the box's middle.
///
/// Data: {"skeleton": "../skeleton", "box": "hand", "collider": "."}.
class SkeletonBoxFollower : public Component {
 public:
  void Describe(Fields& f) override { f.Required("skeleton", skeleton)("box", box).Required("collider", collider); }

  /// Switches the collider on or off; it follows the box either way.
  void Switch(bool on);
  bool IsOn() const { return collider && collider->IsEnabled(); }

  Ref<SkeletonAnimation> skeleton;
  std::string box;
  Ref<Collider> collider;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  /// Puts the object on the box as posed now.
  void Follow();
};
