#pragma once

#include "engine/scene/component.h"

/// Pushes every body inside its object's trigger, each physics step, along a direction of the object's own space.
class FlaxPushEffector : public Component {
 public:
  void Describe(Fields& f) override { f("forceAngle", forceAngle)("forceMagnitude", forceMagnitude); }

  /// Degrees counter-clockwise from the object's right.
  float forceAngle = 0;
  float forceMagnitude = 0;

 private:
  void OnTriggerStay(Collider& other) override;
};
