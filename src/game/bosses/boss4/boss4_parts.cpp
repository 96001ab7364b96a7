/*
 * Registers the fourth boss's part components and hands the fist's trigger contacts to its boss.
 */
#include "game/bosses/boss4/boss4_parts.h"

REGISTER_COMPONENT(ObjectBoss4Hand);
REGISTER_COMPONENT(ObjectBoss4Trail);
REGISTER_COMPONENT(ObjectBoss4Dust);

void ObjectBoss4Hand::OnTriggerEnter(Collider& other) { m_boss->OnHandTouch(other); }
