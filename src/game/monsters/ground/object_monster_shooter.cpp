/*
 * Runs a standing turret as a loop driven by animation. Entry into the range sets the target and
 * starts an attack, the attack's event fires the muzzles, and its end starts a pause that leads to
 * the next attack. `m_eyeState` and `m_bodyState` gate that loop, and the physics step keeps aim
 * and facing on the target meanwhile. The vehicle hubs can stop or kill the turret from outside;
 * both set `m_stop`, which makes `Alive()` false even with hit points left.
 */
#include "game/monsters/ground/object_monster_shooter.h"

#include <cmath>

#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/core/main_model.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/player_contact.h"
#include "game/monsters/shots/object_monster_shoot_bullet.h"

// Only the concrete turrets and their bodies are registered: the shared base leaves `MuzzleBones`
// pure virtual and cannot be created.
REGISTER_COMPONENT(ObjectMonsterShooterAcid);
REGISTER_COMPONENT(ObjectMonsterShooterDoubleGun);
REGISTER_COMPONENT(ObjectMonsterShooterRobot);
REGISTER_COMPONENT(ObjectMonsterShooterAcidBody);
REGISTER_COMPONENT(ObjectMonsterShooterDoubleGunBody);
REGISTER_COMPONENT(ObjectMonsterShooterRobotBody);

namespace {
constexpr float kStill = 1e-4f;
}  // namespace

void ObjectMonsterShooter::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_healthReduce", m_healthReduce)("m_bulletDamage", m_bulletDamage)("m_bulletSpeed", m_bulletSpeed)(
      "m_timeShoot", m_timeShoot)("m_ignoreFlip", m_ignoreFlip)("m_direction", m_direction)("m_range", m_range)(
      "m_scaleEffectDead", m_scaleEffectDead)
      .Optional("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider)
      .Required("m_colliderRange", m_colliderRange)
      .Required("m_body", m_body)
      .Required("m_effectDead", m_effectDead)
      .Required("m_bullet", m_bullet);
  f.Action("OnShootTriggerEnter2D", &ObjectMonsterShooter::OnShootTriggerEnter2D)
      .Action("OnShootTriggerExit2D", &ObjectMonsterShooter::OnShootTriggerExit2D);
}

void ObjectMonsterShooter::OnCreate() {
  ObjectBase::OnCreate();
  // A base scale near zero counts as not yet taken, so one already recorded is kept.
  if (m_baseScale.Length() < kStill) m_baseScale = object().LocalScale();
  m_isInit = false;
  m_stop = false;
}

void ObjectMonsterShooter::OnEnable() { Run(IDelayStart()); }

Routine ObjectMonsterShooter::IDelayStart() {
  // Blind again until this start has run, or the idle it ends with would cut short an attack begun before.
  m_isInit = false;
  m_eyeState = EyeState::Known;
  m_bodyState = BodyState::Idle;
  m_targetObject = nullptr;
  // Until these frames have passed `m_isInit` is false and range entries are ignored.
  co_await Frames(kStartFrames);
  m_isInit = true;
  // Once for the turret's life: enabling it again must not fire each volley twice.
  if (!m_subscribed) {
    m_subscribed = true;
    HelicopterController::onKillMonsterEvent.Subscribe(this, &ObjectMonsterShooter::OnKillMonster);
    MotoController::onKillMonsterEvent.Subscribe(this, &ObjectMonsterShooter::OnKillMonster);
    HelicopterController::onStopAllMonsterEvent.Subscribe(this, &ObjectMonsterShooter::OnStopMonster);
    MotoController::onStopAllMonsterEvent.Subscribe(this, &ObjectMonsterShooter::OnStopMonster);
    spine->Tracks().onComplete.Subscribe(this, &ObjectMonsterShooter::OnAnimComplete);
    spine->Tracks().onEvent.Subscribe(this, &ObjectMonsterShooter::OnAnimEvent);
  }
  // Looked up at each enabling, with the bones the concrete turret names.
  m_sight.Find(spine.Get(), MuzzleBones());
  spine->SetAnimation(0, ANIM_IDLE, true);
}

// The scale is rebuilt from the base scale, so repeated turns cannot change its size. It is
// written before the direction is updated, so a turn shows one physics step later.
void ObjectMonsterShooter::OnPhysicsStep() {
  if (!Alive()) return;
  if (!m_ignoreFlip) {
    object().SetLocalScale({std::abs(m_baseScale.x) * static_cast<float>(m_direction), m_baseScale.y});
  }
  if (m_bodyState == BodyState::Fire && m_sight.HasAim() && m_targetObject) {
    m_sight.AimTarget(m_targetObject->Position());
    UpdateTargetDirection(*m_targetObject);
  }
}

// A target at exactly the same x counts as being on the right.
void ObjectMonsterShooter::UpdateTargetDirection(const Object& target) {
  if (m_ignoreFlip) return;
  m_direction = Position().x > target.Position().x ? MoveDirection::Left : MoveDirection::Right;
}

void ObjectMonsterShooter::OnShootTriggerEnter2D(Collider* other) {
  // `Ready` means a target is already held, so a further player collider entering does not restart
  // the attack.
  if (!other || !PlayerContact::IsPlayer(*other) || m_eyeState == EyeState::Ready || m_bodyState == BodyState::Dead ||
      !m_isInit) {
    return;
  }
  m_bodyState = BodyState::Fire;
  m_eyeState = EyeState::Ready;
  m_targetObject = &other->object();
  spine->SetAnimation(0, ANIM_IDLE, true);
  Fight();
}

// Whichever collider leaves ends the engagement, since the argument is not looked at. With the
// target cleared, an attack event that still arrives fires nothing.
void ObjectMonsterShooter::OnShootTriggerExit2D(Collider* /*other*/) {
  if (m_eyeState != EyeState::Ready || m_bodyState == BodyState::Dead) return;
  m_bodyState = BodyState::Idle;
  m_eyeState = EyeState::Known;
  m_targetObject = nullptr;
  // Ends the pause between attacks, which would otherwise still be running if the hero came back
  // quickly.
  m_corShoot.Stop();
  spine->SetAnimation(0, ANIM_IDLE, true);
}

void ObjectMonsterShooter::Fight() {
  if (Alive()) m_sight.Fight(*this);
}

void ObjectMonsterShooter::OnAnimEvent(TrackEntry& entry, const RigEvent& event) {
  if (ShooterSight::IsShot(entry, event.name)) Shoot();
}

void ObjectMonsterShooter::OnAnimComplete(TrackEntry& entry) {
  // Other clips, such as the looping idle and the hit on track 2, end here too, and only the
  // attack may start the pause.
  if (entry.Name() != ShooterSight::ANIM_ATTACK) return;
  m_corShoot.Stop();
  m_corShoot = Run(IWaitShoot(m_timeShoot));
}

Routine ObjectMonsterShooter::IWaitShoot(float duration) {
  co_await Seconds(duration);
  // Checked again after the wait, because a death during the pause sets the body to `Dead` without
  // stopping this routine.
  if (m_eyeState == EyeState::Ready && m_bodyState == BodyState::Fire) Fight();
}

void ObjectMonsterShooter::Shoot() {
  if (!Alive() || !m_targetObject || !m_sight.HasGunHeads()) return;
  // The lead shifts only the rounds, not the aim pose set in the physics step: a flying hero at
  // (10, 2) is fired at as if at (15, 2.8).
  const Vec2 lead = MainModel::IsHelicopter() ? kHelicopterLead : Vec2{};
  // Each muzzle takes its own direction from its own gun head to the shared aim point. The target
  // is tested before each round, so the volley ends if it is gone.
  for (std::size_t muzzle = 0; muzzle < m_sight.Muzzles() && m_targetObject; ++muzzle) {
    const Vec2 head = m_sight.GunHead(muzzle);
    const Vec2 d = ShooterSight::Aim(head, m_targetObject->Position() + lead);
    Object& round = ShooterSight::Place(*m_bullet, object(), head, d);
    if (auto* bullet = round.Get<ObjectMonsterShootBullet>()) bullet->Init(m_bulletDamage, d, m_bulletSpeed);
  }
}

// The hit plays on track 2, over whatever track 0 is showing. When hits overlap only the first
// slows the turret, and the first to finish gives the speed back and clears `hurting`. If no clip
// starts there is no wait.
Routine ObjectMonsterShooter::IHurt() {
  if (!Alive()) co_return;
  if (!hurting) DOSlowSpeed();
  hurting = true;
  if (Ref<TrackEntry> hit = spine->SetAnimation(2, ANIM_HIT, false)) co_await Seconds(hit->EndTime());
  spine->SetEmptyAnimation(2, kHitMix);
  // A death or a stop during the clip ends the reaction here, before any speed is given back.
  if (!Alive()) co_return;
  if (hurting) DoResumeSpeed();
  hurting = false;
}

// Answers both hubs. `Killable` differs by turret: the robot refuses once stopped, while the other
// two can still be killed after a stop.
void ObjectMonsterShooter::OnKillMonster() {
  // The hubs' kill leaves the hit points alone, so a dying turret is told apart by its body.
  if (!Killable() || m_bodyState == BodyState::Dead) return;
  // Set before `Dead()`, which picks the quieter cry and blast by it.
  m_stop = true;
  object().Send("Stop", true);
  // The hub's kill shows a blast of its own besides the one of the death.
  InitEffectDead();
  Dead();
}

// Hit points stay as they are, but with `m_stop` set the physics step, `Fight`, `Shoot` and the
// hit reaction all return early. Switching the range collider off keeps new contacts from moving
// it out of idle.
void ObjectMonsterShooter::OnStopMonster() {
  if (CurrentHp() <= 0) return;
  m_stop = true;
  m_colliderRange->SetEnabled(false);
  object().Send("Stop", true);
  // Also ends a start still waiting for its frames and a pause between attacks.
  StopRoutines();
  spine->SetAnimation(0, ANIM_IDLE, true);
}

void ObjectMonsterShooter::InitEffectDead() {
  const Vec2 at = center->Position();
  // The blast grows with the turret: a factor of 1.5 on an x scale of 2 asks for (3, 3).
  MonsterDeath::PlaceEffect(m_effectDead.Get(), object(), at, Vec2{1, 1} * m_scaleEffectDead * object().LocalScale().x);
}

void ObjectMonsterShooter::Dead() {
  // Its kills do not count towards a challenge wave: the death hooks of the base are left out on purpose.
  m_bodyState = BodyState::Dead;
  MonsterDeath::PlayCry(Position(), m_stop ? kStoppedCry : MAX_VOLUME);
  // Collider, physics and body go off at once, while the object itself lives on to play its death
  // clip.
  m_collider->SetEnabled(false);
  if (m_rigidbody) m_rigidbody->SetSimulated(false);
  m_body->SetActive(false);
  InitEffectDead();
  float length = 0;
  if (Ref<TrackEntry> dead = spine->SetAnimation(0, ANIM_DEAD, false)) length = dead->EndTime();
  // The blast sounds a third of the way into the clip: 0.5 seconds for a clip of 1.5. The margin
  // on the destruction keeps the object alive until that routine has run. Without a clip the
  // length is 0 and only the margin remains.
  Run(OnDead(length / 3));
  object().Destroy(length / 3 + MonsterDeath::kDestroyMargin);
}

Routine ObjectMonsterShooter::OnDead(float time) {
  co_await Seconds(time);
  MonsterDeath::PlayExplosion(Position(), m_stop ? kStoppedBlast : MAX_VOLUME);
}

// Charged once per entry, not for as long as contact lasts.
void ObjectMonsterShooterBody::OnTriggerEnter(Collider& other) {
  if (PlayerContact::IsPlayer(other)) GameController::UpdateHealth(-m_monster->HealthReduce());
}
