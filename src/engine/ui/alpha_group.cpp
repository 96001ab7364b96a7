/*
 * Combines the enabled groups on an object and its ancestors by walking up the parents on each
 * call, so nothing is cached.
 */
#include "engine/ui/alpha_group.h"

namespace {

template <class Visit>
void ForGroups(const Object& object, Visit visit) {
  for (const Object* at = &object; at; at = at->Parent()) {
    for (Component* component : at->Components()) {
      if (auto* group = dynamic_cast<AlphaGroup*>(component); group && group->IsEnabled()) visit(*group);
    }
  }
}

}  // namespace

float AlphaGroup::AlphaAt(const Object& object) {
  float alpha = 1;
  // Groups multiply: 0.5 inside 0.5 gives 0.25, and no group leaves 1.
  ForGroups(object, [&](const AlphaGroup& group) { alpha *= group.alpha; });
  return alpha;
}

bool AlphaGroup::InteractableAt(const Object& object) {
  bool interactable = true;
  ForGroups(object, [&](const AlphaGroup& group) { interactable = interactable && group.interactable; });
  return interactable;
}

REGISTER_COMPONENT(AlphaGroup);
