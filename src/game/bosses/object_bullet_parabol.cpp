/*
 * Flies a boss's shot in an arc and bursts it on contact. `Init` sets the launch velocity from the
 * target's offset, physics carries the shot on, and `OnPhysicsStep` turns it to follow its path.
 * `StartDestroy` runs once, guarded by `m_dead`, and its explosion routine destroys the object at
 * the end.
 */
#include "game/bosses/object_bullet_parabol.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/bosses/boss_shot_contact.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBulletParabol);

namespace {

constexpr std::string_view kSoundFire = "rocket_fire";
constexpr std::string_view kSoundImpact = "rocket_impact";
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

}  // namespace

void ObjectBulletParabol::Describe(Fields& f) {
  f.Required("m_rigidbody", m_rigidbody)
      .Required("m_spine", m_spine)
      .Required("m_effectExplosion", m_effectExplosion)
      .Required("m_effectTrailBullet", m_effectTrailBullet);
}

void ObjectBulletParabol::OnStart() {
  if (!m_collider) m_collider = Get<Collider>();
}

void ObjectBulletParabol::Init(Vec2 targetPos, int damage, int direction) {
  // `Init` may come before the start hook, so each fetches the collider if the other has not.
  if (!m_collider) m_collider = Get<Collider>();
  m_target = targetPos;
  m_damage = damage;
  m_direction = static_cast<float>(direction);
  const Vec2 scale = object().LocalScale();
  object().SetLocalScale({scale.x, scale.y * m_direction});
  object().SetLocalRotation(m_direction >= 0 ? 0 : kFlipped);
  m_rigidbody->SetVelocity(ParabolVelocity(m_target));
  SoundManager::PlaySound3D(kSoundFire, kHearing, false, Position());
}

Vec2 ObjectBulletParabol::ParabolVelocity(Vec2 target) const {
  const Vec2 from = Position();
  const float dx = target.x - from.x;
  const float dy = target.y - from.y;
  const float h = std::abs(dx);
  // Equal parts sideways and up give a 45-degree launch. For a level target 9 units away the
  // squared speed is gravity times 9, whose range at that angle is 9 units.
  const Vec2 direction{dx, h};
  // Below the 45-degree line through the muzzle no speed reaches the target; the root's argument stops at 0.
  const float speed = std::sqrt(std::max(0.0f, Rigidbody::kGravity * (h + dy)));
  // A target at the shot's own x leaves no direction to normalize, so the velocity is zero.
  if (direction.Length() <= kTiny) return {};
  return direction.Normalized() * speed;
}

void ObjectBulletParabol::OnPhysicsStep() {
  if (m_dead) return;
  const Vec2 velocity = m_rigidbody->Velocity();
  if (velocity.Length() <= kTiny) return;
  const float wanted = std::atan2(velocity.y, velocity.x) * kDegrees;
  const float current = object().Rotation();
  const float delta = DeltaAngle(current, wanted);
  const float step = M_MAX_DEGREES_DELTA * Clock::kPhysicsStep;
  // Turns by one step at most: with a step of 5, a shot at 10 degrees wanting 50 goes to 15, and
  // one at 47 lands on 50 without overshooting.
  object().SetRotation(std::abs(delta) <= step ? wanted : current + std::copysign(step, delta));
}

void ObjectBulletParabol::OnTriggerEnter(Collider& other) {
  if (!m_dead) BossShotContact::Meet(other, m_damage, true, [this] { StartDestroy(); });
}

void ObjectBulletParabol::StartDestroy() {
  if (m_dead) return;
  // Must come before the explosion is started, or it would end that routine too and the object
  // would never be destroyed.
  StopRoutines();
  m_dead = true;
  m_spine->visible = false;
  Run(IStartExplosion());
  if (m_collider) {
    m_collider->SetTrigger(true);
    m_collider->SetEnabled(false);
  }
  m_rigidbody->SetSimulated(false);
  m_effectTrailBullet->SetActive(false);
}

Routine ObjectBulletParabol::IStartExplosion() {
  SoundManager::PlaySound3D(kSoundImpact, kImpactHearing, false, Position());
  m_effectExplosion->SetActive(true);
  co_await Seconds(kExplosionSeconds);
  object().Destroy();
}
