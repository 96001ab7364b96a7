/*
 * Registers the key icon's marker, whose code is in its header.
 */
#include "game/objects/key_target.h"

REGISTER_COMPONENT(KeyTarget);
