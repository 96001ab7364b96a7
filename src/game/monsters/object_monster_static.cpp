/*
 * Hurts the player's character on touch and optionally counts those touches towards its own death.
 * Dead can therefore be reached from the trigger handler as well as from outside, and m_dead stops
 * later touches from hurting or counting.
 */
#include "game/monsters/object_monster_static.h"

#include "engine/physics/collider.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectMonsterStatic);

void ObjectMonsterStatic::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_healthReduce", m_healthReduce)("m_ballHitTimes", m_ballHitTimes).Required("m_effectDead", m_effectDead);
}

void ObjectMonsterStatic::OnTriggerEnter(Collider& other) {
  if (m_dead || !PlayerContact::IsPlayerCharacter(other)) return;
  GameController::UpdateHealth(-m_healthReduce);
  if (m_ballHitTimes < 0) return;
  // The touch that reaches the limit still hurts: with a limit of 3, the third touch takes health
  // and then kills the monster.
  if (++m_count >= m_ballHitTimes) Dead();
}

void ObjectMonsterStatic::Dead() {
  // Worn out by touches it still has health: its wave must find it dead when it hears of the death.
  m_currentHp = 0;
  ChallengeController::BoostHealOnKill();
  ChallengeController::UpdateMonstersWave();
  MonsterDeath::PlayCry(Position(), MonsterDeath::kQuietDistance);
  m_dead = true;
  for (Collider* collider : object().GetAllInChildren<Collider>()) {
    // Limits the switch-off to colliders on this very object; those on its children are left as
    // they are.
    if (&collider->object() == &object()) collider->SetEnabled(false);
  }
  const Vec2 at = center->Position();
  MonsterDeath::PlaceEffect(m_effectDead.Get(), object(), at, {1, 1});
  if (object().Parent()) PopCoins(coin, *object().Parent());
  object().Destroy();
}
