#pragma once

#include "engine/scene/component.h"

/// One transparency for an element and everything below it, and a switch for their input.
class AlphaGroup : public Component {
 public:
  void Describe(Fields& f) override {
    f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
  }

  /// The product of the groups' alphas from `object` up.
  static float AlphaAt(const Object& object);
  /// No group from `object` up has switched input off.
  static bool InteractableAt(const Object& object);

  float alpha = 1;
  bool interactable = true;
  /// Off: pointers pass through everything below, as if it were not there.
  bool blocksRaycasts = true;
};
