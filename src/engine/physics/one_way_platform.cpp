/*
 * Sets or clears one-way behaviour on each collider among its object's components.
 */
#include "engine/physics/one_way_platform.h"

#include "engine/physics/collider.h"

REGISTER_COMPONENT(OneWayPlatform);

void OneWayPlatform::Mark(bool oneWay) {
  for (Component* component : object().Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component)) collider->SetOneWay(oneWay);
  }
}
