/*
 * Computes a mask's world box afresh from its object's placement.
 */
#include "engine/render/sprite_mask.h"

REGISTER_COMPONENT(SpriteMask);

Bounds SpriteMask::Area() const { return object().World().Box(sprite ? sprite->Local() : Bounds::Around({}, size)); }
