/*
 * Turns pointer events into a pressed look and a click, with `Press` as the one place that changes
 * the scale.
 */
#include "engine/ui/button.h"

#include "engine/ui/ui.h"

bool Button::IsInteractable() const { return interactable && IsEnabled() && Ui::Interactable(object()); }

void Button::Click() {
  if (!IsInteractable()) return;
  clickedEvent.Raise();
  if (onClick) onClick();
}

void Button::OnPointerDown(const PointerEvent&) {
  m_held = true;
  Press(true);
}

// A finger that went down here and slides back presses again; one that went down elsewhere does
// not.
void Button::OnPointerEnter(const PointerEvent&) { Press(m_held); }

void Button::OnPointerExit(const PointerEvent&) { Press(false); }

void Button::OnPointerUp(const PointerEvent&) {
  m_held = false;
  Press(false);
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnDisable() {
  m_held = false;
  Press(false);
}

void Button::Press(bool down) {
  down = down && IsInteractable();
  // Repeated calls for the same state must not start the animation anew.
  if (down == m_pressed) return;
  m_pressed = down;
  if (down) m_restScale = object().LocalScale();
  // The interface goes on while the game is paused.
  Animate().Scale(down ? m_restScale * pressedScale : m_restScale, kPressSeconds).InRealTime();
}

REGISTER_COMPONENT(Button);
