#pragma once

#include "engine/core/math.h"

/// What a finger is doing to an interface element.
struct PointerEvent {
  int id = 0;
  Vec2 screen;
  Vec2 world;
  /// World movement since the last event of this finger.
  Vec2 delta;
  /// Where the finger went down, in the world.
  Vec2 pressWorld;
};

/// A component that fingers act on. The element a finger lands on, or the nearest one above it that takes the kind of
/// event, receives it: presses go to a button even when they land on its label, drags to the list that holds it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool TakesPress() const { return true; }
  virtual bool TakesDrag() const { return false; }

  /// A finger came onto it, or went down on it.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The finger that went down on it was lifted, wherever it is now, or a drag took it over.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Lifted over the element it went down on, without dragging.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
};
