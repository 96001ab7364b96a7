#pragma once

#include "engine/render/draw.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

/// A button of the control pad that is held rather than clicked: it says when a finger comes onto it and when it
/// leaves, so a finger sliding from one button to the next lets go of the first and holds the second.
class TouchPadButton : public Component, public PointerHandler {
 public:
  void Describe(Fields& f) override {
    f("onEnter", m_onEnter)("onExit", m_onExit).Optional("m_image", m_image).Optional("m_pressed", m_pressed);
  }

 private:
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnDisable() override;
  void Press(bool pressed);

  Callback m_onEnter;
  Callback m_onExit;
  Ref<Image> m_image;
  const Sprite* m_pressed = nullptr;
  const Sprite* m_normal = nullptr;
  bool m_held = false;
};
