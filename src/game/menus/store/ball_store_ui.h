#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"

/// Keeps a character of the store screens alive: it idles, and after each idle spell plays one of its clips once.
class BallStoreUi : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_idleTime", m_idleTime).Required("m_spine", m_spine)("m_animations", m_animations);
  }

  const std::vector<std::string>& Animations() const { return m_animsHome; }

 private:
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kFight = "fight_1_mix";
  static constexpr int kUpperTrack = 1;

  void OnStart() override;
  void OnComplete(TrackEntry& entry);
  void PlayNormal();
  Routine RandomAnim();

  float m_idleTime = 2;  // seconds
  Ref<SkeletonAnimation> m_spine;
  std::vector<std::string> m_animations;
  std::vector<std::string> m_animsHome;
};
