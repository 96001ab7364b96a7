/*
 * Flies a path while a shoot loop fires rounds, and hurts the player on contact. Each enabling
 * runs a delayed start that hooks up the motorbike hub and sets the loop and the path going;
 * disabling unhooks the hub and the loop. m_stop and m_dead both end the turning to face the
 * flight, and m_dead is also what the shoot loop asks about.
 */
#include "game/monsters/flyers/object_monster_fly_hug_bomb.h"

#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/monsters/flyers/flyer_death.h"
#include "game/monsters/flyers/flyer_shot.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectMonsterFlyHugBomb);
REGISTER_COMPONENT(ObjectMonsterFlyHugBombBody);

void ObjectMonsterFlyHugBomb::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_path", m_path)("m_moveSpeed", m_moveSpeed)("m_healthReduce", m_healthReduce)("m_bulletSpeed", m_bulletSpeed)(
      "m_timeShoot", m_timeShoot)("m_damage", m_damage)("m_ignoreFlip", m_ignoreFlip)(
      "m_scaleEffectDead", m_scaleEffectDead)("m_direction", m_direction)
      .Required("m_body", m_body)
      .Required("m_effectDead", m_effectDead)
      .Required("m_bullet", m_bullet);
}

void ObjectMonsterFlyHugBomb::OnCreate() {
  ObjectBase::OnCreate();
  m_flight.Remember(object());
}

Routine ObjectMonsterFlyHugBomb::IDelayStart() {
  co_await Frames(kStartFrames);
  // Unsubscribing first keeps a repeated start from registering the handlers twice, which would
  // run each hub event twice.
  MotoController::onKillMonsterEvent.Unsubscribe(this);
  MotoController::onStopAllMonsterEvent.Unsubscribe(this);
  MotoController::onKillMonsterEvent.Subscribe(this, &ObjectMonsterFlyHugBomb::OnKillMonster);
  MotoController::onStopAllMonsterEvent.Subscribe(this, &ObjectMonsterFlyHugBomb::OnStopMonster);
  m_shootLoop.Subscribe();
  m_shootLoop.Start(m_timeShoot);
  // The travel time follows from the path: a length of 8 at speed 4 takes 2 seconds.
  m_flight.Start(*this, m_path, m_moveTime());
}

void ObjectMonsterFlyHugBomb::OnDisable() {
  MotoController::onKillMonsterEvent.Unsubscribe(this);
  MotoController::onStopAllMonsterEvent.Unsubscribe(this);
  m_shootLoop.Unsubscribe();
}

void ObjectMonsterFlyHugBomb::OnDestroy() {
  ObjectBase::OnDestroy();
  m_shootLoop.Unsubscribe();
  KillTweens(object());
}

void ObjectMonsterFlyHugBomb::OnUpdate() {
  ObjectBase::OnUpdate();
  if (m_dead || m_stop || m_ignoreFlip) return;
  m_flight.Face(object(), FlyerPath::Facing::KeepOnStandstill);
}

void ObjectMonsterFlyHugBomb::Shoot() { FireFlyerShot(*this, m_bullet.Get(), m_damage, m_bulletSpeed, m_direction); }

void ObjectMonsterFlyHugBomb::OnTriggerEnter(Collider& other) {
  if (PlayerContact::IsPlayer(other)) GameController::UpdateHealth(-m_healthReduce);
}

void ObjectMonsterFlyHugBomb::OnKillMonster() {
  if (isDead()) return;
  // Raised before Dead(), and hit points are zeroed by hand because no hit led to this death.
  m_stop = true;
  object().Send("Stop", true);
  m_currentHp = 0;
  Dead();
}

void ObjectMonsterFlyHugBomb::OnStopMonster() {
  m_stop = true;
  object().Send("Stop", true);
  StopRoutines();
  spine->SetAnimation(0, ANIM_FLY, true);
}

void ObjectMonsterFlyHugBomb::Dead() {
  ObjectBase::Dead();
  MonsterDeath::PlayCry(Position(), MonsterDeath::kQuietDistance);
  // Must come before the Run below, or it would stop the blast routine as well.
  StopRoutines();
  m_dead = true;
  const float length =
      FlyerDeath::StopAndPlayDead(*this, m_flight, nullptr, m_body.Get(), m_effectDead.Get(), m_scaleEffectDead);
  Run(FlyerDeath::IExplode(Position(), length / 3, MonsterDeath::kNearExplodeDistance));
  object().Destroy(length + MonsterDeath::kDestroyMargin);
}

void ObjectMonsterFlyHugBomb::DOSlowSpeed() {
  // The path starts only some frames after enabling, so a hit can come before there is one to
  // slow. At 0.5 the flight runs at half pace until DoResumeSpeed.
  if (m_flight.Exists()) m_flight.SetTimeScale(kHitSlowdown);
}

void ObjectMonsterFlyHugBomb::DoResumeSpeed() {
  if (m_flight.Exists()) m_flight.SetTimeScale(1);
}

void ObjectMonsterFlyHugBombBody::OnTriggerEnter(Collider& other) {
  if (m_monster && PlayerContact::IsPlayer(other)) GameController::UpdateHealth(-m_monster->HealthReduce());
}
