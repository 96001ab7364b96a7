#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/toggle_group.h"

/// A switch that a tap turns on and off. It shows `graphic` while on. In a group, turning one on turns the others
/// off.
class Toggle : public Component, public PointerHandler {
 public:
  void Describe(Fields& f) override {
    f("isOn", m_on)("graphic", graphic)("group", group)("onChange", onChange)("interactable", interactable);
  }

  bool IsOn() const { return m_on; }
  /// Tells `changedEvent` and `onChange` only of a real change, unless `quietly`.
  void SetOn(bool on, bool quietly = false);
  bool IsInteractable() const;

  Event<bool> changedEvent;
  Callback onChange;
  Ref<Object> graphic;
  Ref<ToggleGroup> group;
  bool interactable = true;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPointerClick(const PointerEvent&) override;
  void Show() const;

  bool m_on = false;
};
