/*
 * Adds a force of fixed size to dynamic bodies in the trigger and skips other body types.
 */
#include "game/objects/traps/flax_push_effector.h"

#include <cmath>
#include <numbers>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

REGISTER_COMPONENT(FlaxPushEffector);

void FlaxPushEffector::OnTriggerStay(Collider& other) {
  Rigidbody* body = other.Body();
  if (!body || body->Type() != BodyType::Dynamic) return;
  // The direction turns with the object: forceAngle 30 on an object rotated by 60 pushes at 90
  // degrees, straight up.
  const float radians = (forceAngle + object().Rotation()) * std::numbers::pi_v<float> / 180;
  body->AddForce(Vec2{std::cos(radians), std::sin(radians)} * forceMagnitude);
}
