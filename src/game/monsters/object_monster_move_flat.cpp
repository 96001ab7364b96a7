/*
 * Walks a monster along its platform and lets add-ons reshape its copies. Each physics step faces
 * the body along m_direction, asks GroundProbe whether to reverse, then sets the horizontal
 * velocity from m_speed. That speed is the shared switch: hit slowdowns halve it, and the entrance
 * routine zeroes it, which makes the step return early. The Init methods are registered as named
 * actions so that copies can be configured by message.
 */
#include "game/monsters/object_monster_move_flat.h"

#include <cmath>

#include "game/core/hubs/game_controller.h"
#include "game/monsters/ground_probe.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectMonsterMoveFlat);

void ObjectMonsterMoveFlat::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_healthReduce", m_healthReduce)("m_speed", m_speed)("m_direction", m_direction)("m_wallLayer", m_wallLayer)(
      "m_scaleEffectDead", m_scaleEffectDead)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider)
      .Required("m_body", m_body)
      .Required("m_effectDead", m_effectDead)
      .Required("m_dropCoinMonster", m_dropCoinMonster)("m_baseScale", m_baseScale);
  f.Action("InitPower", &ObjectMonsterMoveFlat::InitPower)
      .Action("InitScale", &ObjectMonsterMoveFlat::InitScale)
      .Action("InitSpineScale", &ObjectMonsterMoveFlat::InitSpineScale)
      .Action("InitDirection", &ObjectMonsterMoveFlat::InitDirection)
      .Action("InitAnimation", &ObjectMonsterMoveFlat::InitAnimation);
}

void ObjectMonsterMoveFlat::OnCreate() {
  ObjectBase::OnCreate();
  // A base scale left near zero counts as unset and takes the object's own scale. A later
  // InitScale still overrides it.
  if (m_baseScale.Length() < kStill) m_baseScale = object().LocalScale();
  // Slowdowns are computed from this stored speed, so repeated hits do not stack: 5 drops to 2.5
  // and stays there until the resume puts back 5.
  m_baseSpeed = m_speed;
}

void ObjectMonsterMoveFlat::OnPhysicsStep() {
  if (isDead() || std::abs(m_speed) < kStill || HoldsStill()) return;
  const auto sign = static_cast<float>(m_direction);
  object().SetLocalScale({std::abs(m_baseScale.x) * sign, m_baseScale.y});
  if (GroundProbe::MustTurn(*m_collider, m_direction, m_wallLayer)) m_direction = Reverse(m_direction);
  Move();
}

void ObjectMonsterMoveFlat::Move() {
  m_rigidbody->SetVelocity({m_speed * static_cast<float>(m_direction), m_rigidbody->Velocity().y});
}

// Damage is dealt when contact begins, so a player who keeps leaning on the walker loses health
// once per contact.
void ObjectMonsterMoveFlat::OnCollisionEnter(const Collision& collision) {
  if (isDead() || !PlayerContact::IsPlayer(*collision.other)) return;
  GameController::UpdateHealth(-m_healthReduce);
}

void ObjectMonsterMoveFlat::Dead() {
  ObjectBase::Dead();
  MonsterDeath::Walker(*this, {.collider = m_collider.Get(),
                               .rigidbody = m_rigidbody.Get(),
                               .body = m_body.Get(),
                               .effect = m_effectDead.Get(),
                               .effectScale = m_scaleEffectDead,
                               .dropCoin = m_dropCoinMonster.Get()});
}

void ObjectMonsterMoveFlat::DOSlowSpeed() {
  if (!isDead()) m_speed = m_baseSpeed * kHitSlowdown;
}

void ObjectMonsterMoveFlat::DoResumeSpeed() {
  if (!isDead()) m_speed = m_baseSpeed;
}

// Scales the present values and truncates: at ratio 0.5, a damage of 25 becomes 12. A second call
// compounds with the first.
void ObjectMonsterMoveFlat::InitPower(float ratio) {
  health = static_cast<int>(static_cast<float>(health) * ratio);
  m_currentHp = health;
  m_healthReduce = static_cast<int>(static_cast<float>(m_healthReduce) * ratio);
}

void ObjectMonsterMoveFlat::InitDirection(int direction) {
  m_direction = direction < 0 ? MoveDirection::Left : MoveDirection::Right;
}

Routine ObjectMonsterMoveFlat::IDelayStart(std::string name) {
  if (baseSpineScale()) spine->object().SetLocalScale(*baseSpineScale());
  // The clip's name is copied before SetAnimation replaces the track, so the walk can be put back
  // afterwards.
  std::string last;
  if (TrackEntry* playing = spine->Current(0)) last = std::string(playing->Name());
  // The entrance shows from this frame on; the next plays it through once.
  spine->SetAnimation(0, name, true);
  const float speed = m_speed;
  // Zero speed makes OnPhysicsStep return before it faces, probes or moves.
  m_speed = 0;
  ignoreHit = true;
  co_await NextFrame();
  if (Ref<TrackEntry> entrance = spine->SetAnimation(0, name, false)) co_await Seconds(entrance->EndTime());
  ignoreHit = false;
  m_speed = speed;
  // A copy killed during its entrance keeps its death clip instead of going back to the earlier
  // one.
  if (!isDead() && !last.empty()) spine->SetAnimation(0, last, true);
}
