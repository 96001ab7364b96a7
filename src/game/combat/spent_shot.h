#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

/// A shot that has landed or run out touches nothing more: its collider, where it has one, becomes a switched-off
/// trigger, so that the explosion it leaves behind neither blocks nor hurts.
inline void SwitchOffContact(Object& shot) {
  if (auto* collider = shot.Get<Collider>()) {
    collider->SetTrigger(true);
    collider->SetEnabled(false);
  }
}
