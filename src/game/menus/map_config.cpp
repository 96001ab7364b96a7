/*
 * Registers the component; its single setting is declared in the header.
 */
#include "game/menus/map_config.h"

REGISTER_COMPONENT(MapConfig);
