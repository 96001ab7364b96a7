#include <functional>
#include <vector>

#include "engine/anim/skeleton_animation.h"

/// An effect that removes itself when its animation completes, telling whoever made it.
class EffectDead : public Component {
 public:
  void Describe(Fields& f) override { f("m_spine", m_spine); }

  /// The maker adds to it: the hero's death carries on from here.
  std::vector<std::function<void()>> onComplete;

 private:
  void OnCreate() override {
    if (m_spine) m_spine->Tracks().onComplete.Subscribe(this, [this](TrackEntry&) { Complete(); });
  }
  void Complete() {
    for (const auto& call : onComplete) call();
    object().Destroy();
  }

  Ref<SkeletonAnimation> m_spine;
};
REGISTER_COMPONENT(EffectDead);

/// An effect that removes itself when its animation completes.
class EffectJump : public Component {
 public:
  void Describe(Fields& f) override { f("m_spine", m_spine); }

 private:
  void OnCreate() override {
    if (m_spine) m_spine->Tracks().onComplete.Subscribe(this, [this](TrackEntry&) { object().Destroy(); });
  }

  Ref<SkeletonAnimation> m_spine;
};
REGISTER_COMPONENT(EffectJump);
