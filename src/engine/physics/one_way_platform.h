#pragma once

#include "engine/scene/component.h"

/// Makes the solid colliders of its object let things through from below and from the sides: a contact holds only
/// when it begins on the object's top side (its world up). Something already passing stays free until it is clear.
class OneWayPlatform : public Component {
 private:
  void OnEnable() override { Mark(true); }
  void OnDisable() override { Mark(false); }
  void Mark(bool oneWay);
};
