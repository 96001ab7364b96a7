#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"

/// Plays the clips that stand for the animator's states: the base of the characters. A state may list several clips,
/// one picked at random each time, and a pair of clips may have an in-between clip played once.
class AnimationHandler : public Component {
 public:
  struct StateNameToAnimationReference {
    std::string stateName;
    std::vector<std::string> animations;
    bool loop = true;
    void Describe(Fields& f) { f("stateName", stateName)("animations", animations)("loop", loop); }
  };
  struct AnimationTransition {
    std::string from;
    std::string to;
    std::string transition;
    void Describe(Fields& f) { f("from", from)("to", to)("transition", transition); }
  };

  void Describe(Fields& f) override {
    f("m_spine", m_spine)("m_animator", m_animator)("m_statesAndAnimations", m_statesAndAnimations)(
        "m_stateTransitions", m_stateTransitions);
  }

  void PlayAnimationForState(std::string_view stateName, int layerIndex);
  const StateNameToAnimationReference* GetAnimationForState(std::string_view stateName) const;
  void PlayNewAnimation(const std::string& target, int layerIndex, bool loop);
  /// The clip playing on the track, or none.
  const RigClip* GetCurrentAnimation(int layerIndex) const;
  /// Empty when the pair has no in-between clip.
  std::string TryGetTransition(std::string_view from, std::string_view to) const;

 protected:
  static constexpr float kMixOut = 0.2f;  // seconds a state without clips takes to fade its track

  /// Listens to the animator's states; a subclass that has its own `OnCreate` calls this one.
  void OnCreate() override;

  Ref<SkeletonAnimation> m_spine;
  Ref<Animator> m_animator;
  std::vector<StateNameToAnimationReference> m_statesAndAnimations;
  std::vector<AnimationTransition> m_stateTransitions;
};
