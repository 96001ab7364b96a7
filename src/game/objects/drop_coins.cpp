/*
 * Registers the coin-throwing component, whose code is all in its header.
 */
#include "game/objects/drop_coins.h"

REGISTER_COMPONENT(DropCoins);
