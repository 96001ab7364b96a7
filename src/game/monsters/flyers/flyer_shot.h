#pragma once

#include "engine/scene/component.h"

/// Makes a copy of a flyer's shot under the flyer's parent, switches it on and launches it from its muzzle: a fireball
/// (the rooftop flyers) or a vehicle-mode shot.
void FireFlyerShot(Component& shooter, Object* shot, int damage, float speed, int direction);
