#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"

/// Keeps a character on the home screen busy: it idles, and every few seconds plays one of its show-off clips once.
class BallUi : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_spine", m_spine); }

  /// Plays one clip in a loop for good, in place of the idle cycle.
  void SetAnimation(const std::string& animation);

 private:
  static constexpr float S_MAX_TIME_IDLE = 5;  // seconds of idle before a show-off
  static constexpr const char* kIdle = "idle";

  void OnStart() override;
  void PlayNormal();
  void OnComplete(TrackEntry& entry);
  Routine RandomAnim();

  Ref<SkeletonAnimation> m_spine;
  std::vector<std::string> m_animsHome;
  bool m_customAnim = false;
};
