#pragma once

#include "engine/anim/skeleton_animation.h"

/// Turns a rig white for a moment when its owner is hit, or whitens it and lets it fade back. The white is the
/// silhouette that the packer bakes for every part.
class HurtFlashEffect : public Component {
 public:
  static constexpr int DefaultFlashCount = 3;

  void Describe(Fields& f) override { f("flashCount", flashCount)("interval", interval).Required("m_spine", m_spine); }

  void Flash() { Run(IFlash()); }
  void Fade(float time) { Run(IFade(time)); }

  int flashCount = DefaultFlashCount;
  float interval = 1.0f / 60;  // seconds of each flash and each gap

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine IFlash();
  Routine IFade(float time);

  Ref<SkeletonAnimation> m_spine;
};
