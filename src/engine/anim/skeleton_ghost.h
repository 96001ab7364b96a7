#pragma once

#include <deque>

#include "engine/anim/skeleton_animation.h"

/// An after-image: while on, it leaves fading copies of the skeleton's pose behind it, drawn under the skeleton.
///
/// Data: {"skeleton": ".", "on": false, "interval": 0.05, "lifetime": 0.3, "color": "#22a79c99"}.
class SkeletonGhost : public Drawable {
 public:
  void Describe(Fields& f) override;
  int Order() const override { return SkeletonAnimation::kOrder + 1; }

  /// Copies already left go on fading when it is switched off.
  void SetOn(bool on) { m_on = on; }
  bool IsOn() const { return m_on; }
  /// The tint of the copies left from now on.
  void SetColor(Color color) { m_color = color; }
  std::size_t CopyCount() const { return m_copies.size(); }

  Bounds DrawBounds() const override;
  void Draw(DrawList& list) override;

  Ref<SkeletonAnimation> skeleton;

 private:
  struct Copy {
    std::vector<SkeletonImage> images;
    float age = 0;
  };

  void OnCreate() override;
  void OnAnimate() override;

  bool m_on = false;
  float m_interval = 0.05f;  // seconds between copies
  float m_lifetime = 0.3f;   // seconds for a copy to fade out
  Color m_color = kWhite.WithAlpha(0.6f);
  float m_sinceCopy = 0;
  std::deque<Copy> m_copies;
};
