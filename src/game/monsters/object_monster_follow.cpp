/*
 * Drives a monster that is pushed along x towards the hero and hurts on touch. OnUpdate adds the
 * force, while the collision callbacks take health at first contact and then at intervals through
 * one timer routine. Slowing and resuming change m_force, which the next push uses. Death turns
 * off the physics and lets the end of the clip set off the explosion.
 */
#include "game/monsters/object_monster_follow.h"

#include "engine/physics/physics.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectMonsterFollow);

void ObjectMonsterFollow::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_force", m_force)("m_healthReduce", m_healthReduce)("m_timeWaitToHit", m_timeWaitToHit)("m_coin", m_coin)(
      "m_playerLayer", m_playerLayer)
      .Required("m_collider", m_collider)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_body", m_body)
      .Required("m_effectDead", m_effectDead);
}

void ObjectMonsterFollow::OnStart() {
  m_timer = {};
  m_timerPending = false;
  parent = object().Parent();
  m_scale = object().LocalScale();
  m_baseForce = m_force;
}

void ObjectMonsterFollow::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead()) return;
  // The rays have no length limit and test only m_playerLayer, so distance alone does not end the
  // chase.
  const Vec2 from = m_collider->GetBounds().Center();
  // A continuous push each frame: both sides may push at once and cancel.
  if (Physics::Raycast(from, {-1, 0}, Physics::kUnlimited, m_playerLayer).collider) {
    m_rigidbody->AddForce({static_cast<float>(-m_force), 0});
  }
  if (Physics::Raycast(from, {1, 0}, Physics::kUnlimited, m_playerLayer).collider) {
    m_rigidbody->AddForce({static_cast<float>(m_force), 0});
  }
  // The bar stays upright while the ball rolls.
  if (healthProgress) {
    if (Object* bar = healthProgress->object().Parent()) bar->SetRotation(0);
  }
}

bool ObjectMonsterFollow::IsPlayer(const Collider& other) { return PlayerContact::IsPlayerCharacter(other); }

void ObjectMonsterFollow::OnCollisionEnter(const Collision& collision) {
  if (isDead() || !IsPlayer(*collision.other)) return;
  GameController::UpdateHealth(-m_healthReduce);
}

void ObjectMonsterFollow::OnCollisionStay(const Collision& collision) {
  if (isDead() || m_timerPending || !IsPlayer(*collision.other)) return;
  // Stay repeats during contact, so the flag admits one timer at a time: with a wait of 1 second,
  // health is lost on entry, then after about 1 second, 2 seconds and so on.
  m_timerPending = true;
  m_timer = Run(ReduceHealth());
}

void ObjectMonsterFollow::OnCollisionExit(const Collision& collision) {
  if (!IsPlayer(*collision.other)) return;
  m_timer.Stop();
  // A stopped routine does not reach its own reset of the flag; left set, it would block every
  // later timer.
  m_timerPending = false;
}

Routine ObjectMonsterFollow::ReduceHealth() {
  co_await Seconds(m_timeWaitToHit);
  GameController::UpdateHealth(-m_healthReduce);
  m_timerPending = false;
}

void ObjectMonsterFollow::Reset() {
  object().SetParent(parent.Get(), Keep::World);
  // Comes after the parent, because a local scale is relative to it and the world-keeping move may
  // have altered it.
  object().SetLocalScale(m_scale);
  m_rigidbody->SetInterpolates(true);
}

void ObjectMonsterFollow::Dead() {
  ObjectBase::Dead();
  MonsterDeath::PlayCry(Position(), MonsterDeath::kQuietDistance);
  if (object().Parent()) PopCoins(m_coin, *object().Parent());
  m_body->SetActive(false);
  m_collider->SetEnabled(false);
  // Without its collider the ball would drop through the floor, and its burst would go off under it.
  m_rigidbody->SetSimulated(false);
  float length = 0;
  if (Ref<TrackEntry> dead = spine->SetAnimation(0, kDeadClip, false)) {
    length = dead->EndTime();
    dead->onComplete.Subscribe(this, &ObjectMonsterFollow::OnDeadEnd);
  }
  // A fallback: OnDeadEnd destroys the object sooner when the clip completes; with no clip this
  // alone removes it, after 0.1 seconds and without a blast.
  object().Destroy(length + MonsterDeath::kDestroyMargin);
}

void ObjectMonsterFollow::OnDeadEnd() {
  MonsterDeath::PlayExplosion(Position(), MonsterDeath::kNearExplodeDistance);
  const Vec2 at = center->Position();
  MonsterDeath::PlaceEffect(m_effectDead.Get(), object(), at, {1, 1});
  object().Destroy();
}

void ObjectMonsterFollow::DOSlowSpeed() {
  // Worked out from m_baseForce, so repeated slowdowns do not add up; the cast to int drops the
  // fraction.
  if (!isDead()) m_force = static_cast<int>(static_cast<float>(m_baseForce) * kHitSlowdown);
}

void ObjectMonsterFollow::DoResumeSpeed() {
  if (!isDead()) m_force = m_baseForce;
}
