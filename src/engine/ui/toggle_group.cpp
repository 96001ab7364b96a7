/*
 * Keeps the toggles that joined and turns the others off when one comes on.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

Toggle* ToggleGroup::Active() const {
  for (const Ref<Toggle>& toggle : m_toggles) {
    if (toggle && toggle->IsOn()) return toggle.Get();
  }
  return nullptr;
}

void ToggleGroup::Join(Toggle& toggle) { m_toggles.emplace_back(&toggle); }

void ToggleGroup::Leave(const Toggle& toggle) {
  // Empty references are swept out along with the one that leaves.
  std::erase_if(m_toggles, [&](const Ref<Toggle>& member) { return !member || member.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(const Toggle& toggle) {
  // Works on a copy, since SetOn raises events whose listeners may make toggles join or leave.
  for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(m_toggles)) {
    if (other && other.Get() != &toggle && other->IsOn()) other->SetOn(false);
  }
}

REGISTER_COMPONENT(ToggleGroup);
