/*
 * Drives flyers that patrol and shoot at the same time, without ever chasing. Each enabling starts
 * the shooting loop and the path tween together after a short delay, and from then on the loop
 * calls Shoot while OnUpdate only turns the flyer. m_dead is the shared switch: Dead sets it, and
 * the loop, the facing and the contact damage all obey it. Subclasses add to a death through
 * DropExtra.
 */
#include "game/monsters/flyers/object_monster_fly3.h"

#include "game/core/hubs/game_controller.h"
#include "game/monsters/flyers/flyer_death.h"
#include "game/monsters/flyers/flyer_shot.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectMonsterFly3);
REGISTER_COMPONENT(ObjectMonsterFly4);
REGISTER_COMPONENT(ObjectMonsterFly3Child);

void ShootingPathFlyer::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_path", m_path)("m_moveTime", m_moveTime)("m_healthReduce", m_healthReduce)("m_bulletSpeed", m_bulletSpeed)(
      "m_timeShoot", m_timeShoot)("m_damage", m_damage)("m_ignoreFlip", m_ignoreFlip)(
      "m_scaleEffectDead", m_scaleEffectDead)("m_direction", m_direction)
      .Required("m_body", m_body)
      .Required("m_effectDead", m_effectDead)
      .Required("m_bullet", m_bullet)
      .Required("m_dropCoinMonster", m_dropCoinMonster);
}

void ShootingPathFlyer::OnCreate() {
  ObjectBase::OnCreate();
  m_flight.Remember(object());
}

void ShootingPathFlyer::OnEnable() { Run(IDelayStart()); }

Routine ShootingPathFlyer::IDelayStart() {
  co_await Frames(kStartFrames);
  // Runs again at each enabling. OnDisable has dropped the subscription by then, and the path's
  // Start kills the earlier patrol, so neither is doubled.
  m_shootLoop.Subscribe();
  m_shootLoop.Start(m_timeShoot);
  m_flight.Start(*this, m_path, m_moveTime);
}

void ShootingPathFlyer::OnDisable() { m_shootLoop.Unsubscribe(); }

void ShootingPathFlyer::OnDestroy() {
  ObjectBase::OnDestroy();
  m_shootLoop.Unsubscribe();
  KillTweens(object());
}

void ShootingPathFlyer::OnUpdate() {
  ObjectBase::OnUpdate();
  if (m_dead || m_ignoreFlip) return;
  m_flight.Face(object(), FlyerPath::Facing::KeepOnStandstill);
}

void ShootingPathFlyer::Shoot() { FireFlyerShot(*this, m_bullet.Get(), m_damage, m_bulletSpeed, m_direction); }

void ShootingPathFlyer::OnTriggerEnter(Collider& other) {
  if (!m_dead && PlayerContact::IsPlayerCharacter(other)) GameController::UpdateHealth(-m_healthReduce);
}

void ShootingPathFlyer::Dead() {
  ObjectBase::Dead();
  MonsterDeath::PlayCry(Position(), MonsterDeath::kCryDistance);
  // Comes before the explosion routine is run below, so that one is not among the routines stopped
  // here.
  StopRoutines();
  m_dropCoinMonster->Send("Drop", coin);
  DropExtra();
  // From here on the shooting loop's `stopped` test answers true, so a late clip event fires
  // nothing.
  m_dead = true;
  const float length =
      FlyerDeath::StopAndPlayDead(*this, m_flight, nullptr, m_body.Get(), m_effectDead.Get(), m_scaleEffectDead);
  // A third of the returned length, so 0.5 seconds for a length of 1.5.
  Run(MonsterDeath::IExplode(Position(), length / 3));
  object().Destroy(length + MonsterDeath::kDestroyMargin);
}

void ShootingPathFlyer::DOSlowSpeed() {
  if (m_flight.Exists()) m_flight.SetTimeScale(kHitSlowdown);
}

void ShootingPathFlyer::DoResumeSpeed() {
  if (m_flight.Exists()) m_flight.SetTimeScale(1);
}

void ObjectMonsterFly3::Describe(Fields& f) {
  ShootingPathFlyer::Describe(f);
  f.Optional("m_objectDummy", m_objectDummy);
}

void ObjectMonsterFly3::DropExtra() {
  if (m_objectDummy) m_objectDummy->Send("Drop");
}

void ObjectMonsterFly3Child::OnCreate() {
  if (Object* parent = object().Parent()) m_monster = parent->Get<ObjectMonsterFly3>();
}
