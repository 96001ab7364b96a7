#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"

/// The animator parameters that the characters' code sets; every character's animator defines them.
struct StateParam {
  static constexpr std::string_view SPEED_X = "SpeedX";
  static constexpr std::string_view SPEED_Y = "SpeedY";
  static constexpr std::string_view IS_GROUNDED = "IsGrounded";
  static constexpr std::string_view IS_PUSH = "IsPush";
  static constexpr std::string_view JUMP = "Jump";  // a trigger
  static constexpr std::string_view IS_FIRE = "IsFire";
  static constexpr std::string_view IS_RELOAD = "IsReload";
  static constexpr std::string_view HIT = "Hit";  // a trigger
  static constexpr std::string_view IS_DEAD = "IsDead";
  static constexpr std::string_view IS_MAGNET = "IsMagnet";
  static constexpr std::string_view IS_FINISH = "IsFinish";
  static constexpr std::string_view OPEN_DOOR = "OpenDoor";   // a trigger
  static constexpr std::string_view PARACHUTE = "Parachute";  // a trigger
};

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
    f.Required("m_spine", m_spine)
        .Required("m_animator", m_animator)("m_statesAndAnimations", m_statesAndAnimations)("m_stateTransitions",
                                                                                            m_stateTransitions);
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

  /// Hears the animator enter a state and has the handler play that state's clips.
  struct StateMachineHandler {
    AnimationHandler* m_animationHandler;
    void OnStateEnter(const AnimatorState& state, int layerIndex) const {
      m_animationHandler->PlayAnimationForState(state.name, layerIndex);
    }
  };

  Ref<SkeletonAnimation> m_spine;
  Ref<Animator> m_animator;
  std::vector<StateNameToAnimationReference> m_statesAndAnimations;
  std::vector<AnimationTransition> m_stateTransitions;
};
