/*
 * Runs flyers that patrol, shoot and chase, and that two vehicle hubs can kill or halt from
 * outside. Enabling starts the shooting loop and the patrol after a short delay; the range
 * component later calls Follow, which pauses the patrol and lets IFollow steer. The range
 * component also sets m_baseSpeed, which IFollow reads at each step, so a change of speed needs no
 * restart of the chase. m_stop marks a flyer halted or killed by a hub, and it silences the loop,
 * the turning and the cry.
 */
#include "game/monsters/flyers/object_monster_fly_big_gun.h"

#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/monsters/flyers/flyer_death.h"
#include "game/monsters/flyers/flyer_shot.h"
#include "game/monsters/flyers/flyer_target.h"
#include "game/monsters/monster_death.h"

REGISTER_COMPONENT(ObjectMonsterFlyBigGun);
REGISTER_COMPONENT(ObjectMonsterFlyFun);
REGISTER_COMPONENT(ObjectMonsterFlyBigGunBody);
REGISTER_COMPONENT(ObjectMonsterFlyFunBody);
REGISTER_COMPONENT(ObjectMonsterFlyBigGunRange);
REGISTER_COMPONENT(ObjectMonsterFlyFunRange);

void GunFlyer::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f.Required("m_colliderRange", m_colliderRange)("m_healthReduce", m_healthReduce)("m_path", m_path)(
       "m_bulletSpeed", m_bulletSpeed)("m_bulletDamage", m_bulletDamage)("m_timeShoot", m_timeShoot)(
       "m_ignoreFlip", m_ignoreFlip)("m_scaleEffectDead", m_scaleEffectDead)("m_direction", m_direction)
      .Required("m_effectDead", m_effectDead)
      .Required("m_bullet", m_bullet)
      .Required("m_rigidbody", m_rigidbody)("m_isFollowPlayer", m_isFollowPlayer)("m_range", m_range)(
          "m_speedFollowPlayer", m_speedFollowPlayer)("m_speedFly", m_speedFly);
}

void ObjectMonsterFlyBigGun::Describe(Fields& f) {
  GunFlyer::Describe(f);
  f("m_moveSpeed", m_moveSpeed).Required("m_body", m_body);
}

void ObjectMonsterFlyFun::Describe(Fields& f) {
  GunFlyer::Describe(f);
  f("m_moveTime", m_moveTime);
}

void GunFlyer::OnCreate() {
  ObjectBase::OnCreate();
  m_flight.Remember(object());
  m_baseSpeed = m_speedFollowPlayer;
}

void GunFlyer::OnStart() { m_stop = false; }

void GunFlyer::OnEnable() { Run(IDelayStart()); }

Routine GunFlyer::IDelayStart() {
  co_await Frames(kStartFrames);
  // Once a life: a flyer enabled again must not hear an event twice.
  if (!m_subscribed) {
    m_subscribed = true;
    HelicopterController::onKillMonsterEvent.Subscribe(this, &GunFlyer::OnKillMonster);
    HelicopterController::onStopAllMonsterEvent.Subscribe(this, &GunFlyer::OnStopMonster);
    MotoController::onKillMonsterEvent.Subscribe(this, &GunFlyer::OnKillMonster);
    MotoController::onStopAllMonsterEvent.Subscribe(this, &GunFlyer::OnStopMonster);
  }
  m_shootLoop.Subscribe();
  m_shootLoop.Start(m_timeShoot);
  // PassTime depends on the kind: the big gun divides the path's length by its speed, so 12 units
  // at 4 a second take 3 seconds, while the fun flyer returns a fixed time.
  m_flight.Start(*this, m_path, PassTime());
}

void GunFlyer::OnDestroy() {
  ObjectBase::OnDestroy();
  m_shootLoop.Unsubscribe();
  KillTweens(object());
}

void GunFlyer::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead() || m_stop || m_ignoreFlip) return;
  m_flight.Face(object(), FlyerPath::Facing::TurnOnStandstill);
}

void GunFlyer::Shoot() {
  if (!HoldsFire()) FireFlyerShot(*this, m_bullet.Get(), m_bulletDamage, m_bulletSpeed, m_direction);
}

void GunFlyer::Follow(Object& player, std::function<void()> onRestart) {
  if (!m_isFollowPlayer) return;
  m_flight.Pause();
  Run(IFollow(&player, std::move(onRestart)));
}

Routine GunFlyer::IFollow(Ref<Object> target, std::function<void()> onRestart) {
  while (!isDead() && target && FlyerTarget::IsAlive() && !m_stop) {
    // Aims one unit above the target's position: a player at (10, 0) is approached at (10, 1).
    const Vec2 direction = target->Position() + kAim - Position();
    if (!m_ignoreFlip) m_flight.FaceToward(object(), direction.x);
    if (direction.Length() >= kEpsilon) {
      SetPosition(Position() + direction.Normalized() * m_baseSpeed * Clock::Delta());
    }
    co_await NextFrame();
  }
  // A dead flyer must not take up its patrol again. The other ways out of the loop, such as the
  // player's death, lead back to the path.
  if (isDead()) co_return;
  m_flight.Resume();
  if (onRestart) onRestart();
}

void GunFlyer::StopItems() { object().Send("Stop", true); }

void GunFlyer::OnKillMonster() {
  if (isDead()) return;
  // Must be set before Dead is called, which reads it to choose a cry of volume 0 and the stopped
  // blast in place of full volume.
  m_stop = true;
  StopItems();
  m_currentHp = 0;
  Dead();
}

void GunFlyer::OnStopMonster() {
  m_stop = true;
  // With the circle off, the range component gets no new contact that could start a chase.
  m_colliderRange->SetEnabled(false);
  StopItems();
  StopRoutines();
  // An attack clip may have been cut off halfway, so the flying loop is put back. No new round
  // follows, since the shooting loop sees m_stop.
  spine->SetAnimation(0, ANIM_FLY, true);
}

void GunFlyer::AdjustRange() { m_colliderRange->SetRadius(m_range); }

void GunFlyer::Dead() {
  MonsterDeath::PlayCry(Position(), m_stop ? 0 : MAX_VOLUME);
  // HiddenBody is null for a kind that hides no part.
  const float length = FlyerDeath::StopAndPlayDead(*this, m_flight, m_rigidbody.Get(), HiddenBody(), m_effectDead.Get(),
                                                   m_scaleEffectDead);
  Run(FlyerDeath::IExplode(Position(), length / 3, m_stop ? FlyerDeath::kStoppedBlast : MAX_VOLUME));
  object().Destroy(length + MonsterDeath::kDestroyMargin);
}

void GunFlyerBody::OnTriggerEnter(Collider& other) {
  if (PlayerContact::IsPlayer(other)) GameController::UpdateHealth(-m_monster->HealthReduce());
}

void GunFlyerRange::OnTriggerStay(Collider& other) {
  // Reads the other way round from its name: m_isInRange is true while the circle waits for the
  // player and false while they are inside. This makes a contact reported again and again act once
  // per entry.
  if (!m_isInRange || !FlyerTarget::IsLivePlayer(other)) return;
  Object* player = FlyerTarget::Character(other);
  if (!player) return;
  m_isInRange = false;
  m_monster->m_baseSpeed = m_monster->m_speedFly;
  // m_following is not cleared here, so a second entry changes the speed but starts no second
  // chase.
  if (!m_following) m_monster->Follow(*player, {});
  m_following = true;
}

void GunFlyerRange::OnTriggerExit(Collider& other) {
  if (m_isInRange || !PlayerContact::IsPlayer(other)) return;
  m_isInRange = true;
  // Outside the circle the chase uses the other speed: by default 7 units a second, against 6
  // inside.
  m_monster->m_baseSpeed = m_monster->m_speedFollowPlayer;
}
