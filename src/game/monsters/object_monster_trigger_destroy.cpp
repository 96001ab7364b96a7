/*
 * Passes its key and state to GameController, and does nothing when the key is empty.
 */
#include "game/monsters/object_monster_trigger_destroy.h"

#include "game/core/hubs/game_controller.h"

REGISTER_COMPONENT(ObjectMonsterTriggerDestroy);

void ObjectMonsterTriggerDestroy::DoTrigger() {
  if (!m_key.empty()) GameController::DoTrigger(m_key, m_state);
}
