#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

/// Something to tap: it shrinks a little while a finger holds it and calls `onClick` when the finger is lifted over it.
class Button : public Component, public PointerHandler {
 public:
  void Describe(Fields& f) override {
    f("onClick", onClick)("interactable", interactable)("pressedScale", pressedScale);
  }

  /// Takes input: switched on, enabled and under no alpha group that has switched input off.
  bool IsInteractable() const;
  /// What a tap does, for code that clicks.
  void Click();

  Event<> clickedEvent;
  Callback onClick;
  bool interactable = true;
  /// Of the resting scale, while pressed.
  float pressedScale = 0.9f;

 private:
  static constexpr float kPressSeconds = 0.08f;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;
  void Press(bool down);

  bool m_held = false;
  bool m_pressed = false;
  Vec2 m_restScale = kOne;
};
