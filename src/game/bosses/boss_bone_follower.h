#pragma once

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/component.h"

/// Keeps its object on a bone of a skeleton, after the skeleton has posed: how a boss's hitbox rides its fist.
class BossBoneFollower : public Component {
 public:
  void Describe(Fields& f) override { f.Required("skeleton", m_skeleton)("bone", m_boneName); }

 private:
  void OnLateUpdate() override;

  Ref<SkeletonAnimation> m_skeleton;
  std::string m_boneName;
  SkeletonBone m_bone;
};
