/*
 * Kills the monster on this object when a level trigger with the matching key fires, listening
 * only while enabled.
 */
#include "game/monsters/object_monster_execute_death.h"

#include "game/core/hubs/game_controller.h"

REGISTER_COMPONENT(ObjectMonsterExecuteDeath);

void ObjectMonsterExecuteDeath::OnEnable() {
  GameController::triggerEvent.Subscribe(this, &ObjectMonsterExecuteDeath::OnTrigger);
}

void ObjectMonsterExecuteDeath::OnDisable() {
  GameController::triggerEvent.Unsubscribe(this, &ObjectMonsterExecuteDeath::OnTrigger);
}

void ObjectMonsterExecuteDeath::OnStart() {
  m_objMonster = Get<ObjectBase>();
  m_opened = false;
}

void ObjectMonsterExecuteDeath::OnTrigger(const std::string& key, bool /*state*/) {
  // Until OnStart has found the monster, a matching key is ignored without using up the single
  // kill.
  if (keyExplosion.empty() || !m_objMonster || key != keyExplosion || m_opened) return;
  m_opened = true;
  m_objMonster->Hurt(m_objMonster->health);
}
