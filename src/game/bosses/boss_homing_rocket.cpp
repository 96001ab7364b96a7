/*
 * Copies a template rocket, steers the copy through its body's velocities and ends it once through
 * StartDestroy. Launch switches the copy on, then Init places it at the muzzle and SetShooter ties
 * it to its boss. OnPhysicsStep turns it until a contact or the boss's fall sets m_dead, which
 * stops steering and further contacts while the explosion plays.
 */
#include "game/bosses/boss_homing_rocket.h"

#include <cmath>
#include <numbers>

#include "engine/scene/templates.h"
#include "game/bosses/boss_shot_contact.h"
#include "game/combat/spent_shot.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBoss1BulletRocket);
REGISTER_COMPONENT(ObjectBoss2BulletRocket);

namespace {
constexpr std::string_view kSoundFire = "rocket_fire";
constexpr std::string_view kSoundImpact = "rocket_impact";
constexpr float kRadians = std::numbers::pi_v<float> / 180;
}  // namespace

void BossHomingRocket::Describe(Fields& f) {
  f.Required("m_spine", m_spine)
      .Required("m_effectExplosion", m_effectExplosion)
      .Required("m_rigidbody2D", m_rigidbody2D)
      .Required("m_effectTrailBullet", m_effectTrailBullet);
}

void BossHomingRocket::Launch(Object& rocket, ObjectBoss& boss, Vec2 muzzle, Vec2 target, float speed) {
  Object& copy = Instantiate(rocket, boss.object().Parent());
  copy.SetActive(true);
  if (auto* homing = copy.Get<BossHomingRocket>()) {
    homing->Init(boss.bossDamage, speed, muzzle, target, true);
    homing->SetShooter(boss);
  }
}

void BossHomingRocket::Init(int damage, float bulletSpeed, Vec2 shootPoint, Vec2 pointTarget, bool soundDefault) {
  m_dead = false;
  m_damage = damage;
  m_bulletSpeed = bulletSpeed;
  SetPosition(shootPoint);
  m_pointTarget = pointTarget;
  if (soundDefault) SoundManager::PlaySound3D(kSoundFire, kFireHearing, false, Position());
}

void BossHomingRocket::SetShooter(ObjectBoss& boss) {
  m_shooter = &boss;
  m_hasShooter = true;
}

void BossHomingRocket::OnPhysicsStep() {
  if (m_dead) return;
  // m_hasShooter tells a rocket that was never given a boss, which flies on, from one whose boss
  // object is gone.
  if (m_hasShooter && (!m_shooter || m_shooter->isDead())) return StartDestroy();
  const Vec2 from = m_rigidbody2D->SimulatedPosition();
  const Vec2 toTarget = m_pointTarget - from;
  // On the target itself there is no direction to normalize; a zero vector gives no turn and the
  // rocket flies straight on.
  const Vec2 d = toTarget.Length() <= kTiny ? Vec2{} : toTarget.Normalized();
  const float angle = object().Rotation() * kRadians;
  const Vec2 up{-std::sin(angle), std::cos(angle)};
  // Nose up (0, 1) with the target to the right (1, 0) gives a cross product of 1 and -200 degrees
  // a second, clockwise. A target dead ahead or dead behind gives 0.
  m_rigidbody2D->SetAngularVelocity(-kTurnRate * (d.x * up.y - d.y * up.x));
  m_rigidbody2D->SetVelocity(up * m_bulletSpeed);
}

void BossHomingRocket::OnTriggerEnter(Collider& other) {
  if (!m_dead) BossShotContact::Meet(other, m_damage, true, [this] { StartDestroy(); });
}

void BossHomingRocket::StartDestroy() {
  if (m_dead) return;
  // Must precede Run below, or it would stop the explosion's routine and the object would never be
  // destroyed.
  StopRoutines();
  m_dead = true;
  m_rigidbody2D->SetSimulated(false);
  m_spine->visible = false;
  Run(IStartExplosion());
  SwitchOffContact(object());
  m_effectTrailBullet->SetActive(false);
}

Routine BossHomingRocket::IStartExplosion() {
  SoundManager::PlaySound3D(kSoundImpact, kImpactHearing, false, Position());
  m_effectExplosion->SetActive(true);
  co_await Seconds(kExplosionSeconds);
  object().Destroy();
}
