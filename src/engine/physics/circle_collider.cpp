/*
 * Registers the circle collider, whose behaviour is in its header.
 */
#include "engine/physics/circle_collider.h"

REGISTER_COMPONENT(CircleCollider);
