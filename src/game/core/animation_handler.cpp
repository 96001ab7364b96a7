/*
 * Turns animator states into skeleton clips: a state being entered is looked up by name, one of
 * its clips is picked, and that clip goes on the track with the same number as the animator's
 * layer. What the track is playing at that moment decides whether an in-between clip comes first.
 */
#include "game/core/animation_handler.h"

#include "engine/core/random.h"

REGISTER_COMPONENT(AnimationHandler);

void AnimationHandler::OnCreate() {
  m_animator->onStateEntered.Subscribe(this,
                                       [handler = StateMachineHandler{this}](const AnimatorState& state, int layer) {
                                         handler.OnStateEnter(state, layer);
                                       });
}

const AnimationHandler::StateNameToAnimationReference* AnimationHandler::GetAnimationForState(
    std::string_view stateName) const {
  for (const StateNameToAnimationReference& entry : m_statesAndAnimations) {
    if (entry.stateName == stateName) return &entry;
  }
  return nullptr;
}

void AnimationHandler::PlayAnimationForState(std::string_view stateName, int layerIndex) {
  const StateNameToAnimationReference* entry = GetAnimationForState(stateName);
  if (!entry) return;
  // A listed state without clips fades its track out over 0.2 s, while an unlisted state leaves
  // the track as it is.
  if (entry->animations.empty()) {
    m_spine->AddEmptyAnimation(layerIndex, kMixOut, 0);
    return;
  }
  PlayNewAnimation(Random::Pick(entry->animations), layerIndex, entry->loop);
}

const RigClip* AnimationHandler::GetCurrentAnimation(int layerIndex) const {
  const TrackEntry* current = m_spine->Current(layerIndex);
  return current ? current->Clip() : nullptr;
}

std::string AnimationHandler::TryGetTransition(std::string_view from, std::string_view to) const {
  for (const AnimationTransition& entry : m_stateTransitions) {
    if (entry.from == from && entry.to == to) return entry.transition;
  }
  return {};
}

void AnimationHandler::PlayNewAnimation(const std::string& target, int layerIndex, bool loop) {
  const RigClip* from = GetCurrentAnimation(layerIndex);
  // With nothing on the track there is no pair to look up, so the target starts directly.
  const std::string transition = from ? TryGetTransition(from->name, target) : std::string();
  if (transition.empty()) {
    m_spine->SetAnimation(layerIndex, target, loop);
  } else {
    // The in-between clip must not loop, since the target is queued to follow its end.
    m_spine->SetAnimation(layerIndex, transition, false);
    m_spine->AddAnimation(layerIndex, target, loop, 0);
  }
}
