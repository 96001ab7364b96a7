/*
 * Flips a toggle on taps, shows its graphic to match and has its group switch the others off.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"
#include "engine/ui/ui.h"

bool Toggle::IsInteractable() const { return interactable && IsEnabled() && Ui::Interactable(object()); }

void Toggle::SetOn(bool on, bool quietly) {
  if (on == m_on) return;
  m_on = on;
  Show();
  // The others get SetOn(false), which skips this call, so the group is not asked again.
  if (on && group) group->TurnedOn(*this);
  if (quietly) return;
  changedEvent.Raise(on);
  if (onChange) onChange(on);
}

void Toggle::OnCreate() {
  if (group) group->Join(*this);
  Show();
  // Of two in a group that start on, the one created later stays on.
  if (m_on && group) group->TurnedOn(*this);
}

void Toggle::OnDestroy() {
  if (group) group->Leave(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  // A group without an "off" keeps its choice.
  if (m_on && group && !group->allowSwitchOff) return;
  SetOn(!m_on);
}

void Toggle::Show() const {
  if (Object* shown = graphic.Get()) shown->SetActive(m_on);
}

REGISTER_COMPONENT(Toggle);
