/*
 * Alternates between idling and attacking, driven by its own animation. ScheduleShoot idles, waits
 * and starts the attack clip; the clip's event calls Shoot, and its completion runs ScheduleShoot
 * again. Contact damage comes from the monster's own trigger and from a child part that reads the
 * same value.
 */
#include "game/monsters/ground/object_monster_fire.h"

#include "engine/scene/templates.h"
#include "game/core/hubs/game_controller.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/player_contact.h"
#include "game/monsters/shots/object_monster_fire_bullet.h"

REGISTER_COMPONENT(ObjectMonsterFire);
REGISTER_COMPONENT(ObjectMonsterFireChild);

namespace {
constexpr std::string_view kShotType = "fire";
}  // namespace

void ObjectMonsterFire::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("healthReducee", healthReducee)("m_damageBullet", m_damageBullet)("m_bulletSpeed", m_bulletSpeed)(
      "m_timeShoot", m_timeShoot)("m_scaleEffectDead", m_scaleEffectDead)
      .Required("m_bullet", m_bullet)
      .Required("m_effectDead", m_effectDead)
      .Required("m_body", m_body)
      .Optional("m_rigidbody", m_rigidbody)
      .Required("m_dropCoinMonster", m_dropCoinMonster);
}

void ObjectMonsterFire::OnEnable() { Run(IDelayStart()); }

Routine ObjectMonsterFire::IDelayStart() {
  co_await Frames(kStartFrames);
  // Once for the monster's life: a monster enabled again must not spit two fireballs an attack.
  if (!m_subscribed) {
    m_subscribed = true;
    spine->Tracks().onComplete.Subscribe(this, &ObjectMonsterFire::OnAnimComplete);
    spine->Tracks().onEvent.Subscribe(this, &ObjectMonsterFire::OnAnimEvent);
  }
  Run(ScheduleShoot());
}

// Plays one round, not a loop: with m_timeShoot at 2 it idles for 2 seconds, starts the attack and
// ends. lockHurt is on only from the attack's start until the next round begins.
Routine ObjectMonsterFire::ScheduleShoot() {
  lockHurt = false;
  // Without this test an attack completing after death would put the idle clip over the death.
  if (m_dead) co_return;
  spine->SetAnimation(0, ANIM_IDLE, true);
  co_await Seconds(m_timeShoot);
  lockHurt = true;
  spine->SetAnimation(0, ANIM_ATTACK, false);
}

void ObjectMonsterFire::OnAnimEvent(TrackEntry& entry, const RigEvent& event) {
  // The clip and its event share the name "attack", so both are compared.
  if (entry.Name() == ANIM_ATTACK && event.name == EVENT_ATTACK) Shoot();
}

void ObjectMonsterFire::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == ANIM_ATTACK) Run(ScheduleShoot());
}

void ObjectMonsterFire::Shoot() {
  Object& shot = Instantiate(*m_bullet, object().Parent());
  shot.SetActive(true);
  // A template without this component still leaves a copy in the scene, but nothing launches it.
  if (auto* fireball = shot.Get<ObjectMonsterFireBullet>()) {
    fireball->Init(m_damageBullet, m_bulletSpeed, ObjectMonsterFireBullet::kHorizontal, std::string(kShotType), true);
  }
}

void ObjectMonsterFire::OnTriggerEnter(Collider& other) {
  if (PlayerContact::IsPlayerCharacter(other)) GameController::UpdateHealth(-healthReducee);
}

void ObjectMonsterFire::Dead() {
  // Cancels a pending wait, which would otherwise start an attack on the dying monster.
  StopRoutines();
  ObjectBase::Dead();
  m_dead = true;
  // It stands on its own collider and has no physics body.
  MonsterDeath::Walker(*this, {.collider = Get<Collider>(),
                               .body = m_body.Get(),
                               .effect = m_effectDead.Get(),
                               .effectScale = m_scaleEffectDead,
                               .dropCoin = m_dropCoinMonster.Get()});
}

void ObjectMonsterFireChild::OnCreate() {
  // Looks at the direct parent only. Without an ObjectMonsterFire there, m_monster stays empty and
  // touches do nothing.
  if (Object* parent = object().Parent()) m_monster = parent->Get<ObjectMonsterFire>();
}

void ObjectMonsterFireChild::OnTriggerEnter(Collider& other) {
  if (m_monster && !m_monster->IsDead() && PlayerContact::IsPlayerCharacter(other)) {
    GameController::UpdateHealth(-m_monster->healthReducee);
  }
}
