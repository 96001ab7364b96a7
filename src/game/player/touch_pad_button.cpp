/*
 * Turns pointer events into one enter and one exit callback per hold, since a lift followed by an
 * exit changes m_held once.
 */
#include "game/player/touch_pad_button.h"

REGISTER_COMPONENT(TouchPadButton);

void TouchPadButton::Press(bool pressed) {
  if (m_held == pressed) return;
  m_held = pressed;
  if (m_image && m_pressed) {
    // The resting sprite is captured before the first swap replaces it.
    if (!m_normal) m_normal = m_image->sprite;
    m_image->SetSprite(pressed ? m_pressed : m_normal);
  }
  if (pressed) {
    m_onEnter();
  } else {
    m_onExit();
  }
}

void TouchPadButton::OnPointerEnter(const PointerEvent&) { Press(true); }

void TouchPadButton::OnPointerExit(const PointerEvent&) { Press(false); }

void TouchPadButton::OnPointerUp(const PointerEvent&) { Press(false); }

void TouchPadButton::OnDisable() { Press(false); }
