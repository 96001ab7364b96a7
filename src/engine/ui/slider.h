#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

/// A value from `min` to `max` that a finger sets by pressing or dragging along the slider's width. It shows the
/// value as the fill of `fill` and the place of `handle`.
class Slider : public Component, public PointerHandler {
 public:
  void Describe(Fields& f) override {
    f("value", m_value)("min", min)("max", max)("wholeNumbers", wholeNumbers)("fill", fill)("handle", handle)(
        "onChange", onChange)("interactable", interactable);
  }

  bool TakesDrag() const override { return true; }

  float Value() const { return m_value; }
  /// Kept within range and rounded when asked; tells of a real change unless `quietly`.
  void SetValue(float value, bool quietly = false);
  /// 0 to 1 across the range.
  float Share() const { return max > min ? (m_value - min) / (max - min) : 0; }

  Event<float> changedEvent;
  Callback onChange;
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;
  Ref<Rect> handle;
  bool interactable = true;

 private:
  void OnCreate() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  void Follow(const PointerEvent& event);
  void Show();

  float m_value = 0;
};
