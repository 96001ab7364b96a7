/*
 * Handles touches and death for the body, while its holder keeps the damage amount, the dead flag
 * and the bobbing. A touch reads the holder's values; a death tells the holder to stop, plays the
 * death clip, and places the effect when that clip completes. The whole holder is then destroyed,
 * body included.
 */
#include "game/monsters/object_monster_move_up_down_child.h"

#include "engine/physics/collider.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/object_monster_move_up_down.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectMonsterMoveUpDownChild);

void ObjectMonsterMoveUpDownChild::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f.Optional("m_body", m_body).Required("m_effectDead", m_effectDead);
}

void ObjectMonsterMoveUpDownChild::OnCreate() {
  ObjectBase::OnCreate();
  // Stays empty when the parent has no such component; touches then do nothing, and Dead falls
  // back to the plain parent object.
  if (Object* holder = object().Parent()) m_monster = holder->Get<ObjectMonsterMoveUpDown>();
}

void ObjectMonsterMoveUpDownChild::OnTriggerEnter(Collider& other) {
  if (!m_monster || m_monster->m_dead || !PlayerContact::IsPlayerCharacter(other)) return;
  GameController::UpdateHealth(-m_monster->m_healthReduce);
}

void ObjectMonsterMoveUpDownChild::Dead() {
  ChallengeController::BoostHealOnKill();
  ChallengeController::UpdateMonstersWave();
  MonsterDeath::PlayCry(Position(), MonsterDeath::kQuietDistance);
  Object* holder = m_monster ? &m_monster->object() : object().Parent();
  // Coins go to the holder's parent because the holder itself is about to be destroyed.
  if (holder && holder->Parent()) PopCoins(coin, *holder->Parent());
  if (holder) {
    if (auto* collider = holder->Get<Collider>()) collider->SetEnabled(false);
  }
  if (auto* collider = Get<Collider>()) collider->SetEnabled(false);
  if (m_body) m_body->SetActive(false);
  // Sets the holder's m_dead, which ends touch damage.
  if (m_monster) m_monster->Dead();
  float length = 0;
  if (Ref<TrackEntry> dead = spine->SetAnimation(0, kDeadClip, false)) {
    length = dead->EndTime();
    dead->onComplete.Subscribe(this, &ObjectMonsterMoveUpDownChild::OnDeadEnd);
  }
  // The margin past the clip's end leaves time for OnDeadEnd to run first. Without a death clip
  // the length is 0 and only the margin remains.
  if (holder) holder->Destroy(length + MonsterDeath::kDestroyMargin);
}

void ObjectMonsterMoveUpDownChild::OnDeadEnd() {
  MonsterDeath::PlayExplosion(Position(), MonsterDeath::kNearExplodeDistance);
  const Vec2 at = center->Position();
  MonsterDeath::PlaceEffect(m_effectDead.Get(), object(), at, {1, 1});
}
