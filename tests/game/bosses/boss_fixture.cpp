#include "boss_fixture.h"

REGISTER_COMPONENT(BossTestPlayer);
