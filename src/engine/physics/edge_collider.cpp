/*
 * Registers EdgeCollider as a component type; the file holds nothing else.
 */
#include "engine/physics/edge_collider.h"

REGISTER_COMPONENT(EdgeCollider);
