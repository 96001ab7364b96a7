/*
 * Places the shot each late update from the time since Init instead of adding up steps, and flips
 * its scale to match the way it moved. m_dead gates movement and contact: it is true until Init
 * arms the shot and again once StartDestroy begins the burst, so both happen only in between. The
 * object ends when the fly clip completes or when the explosion wait is over.
 */
#include "game/bosses/boss1/object_boss1_bullet_shoot.h"

#include "engine/core/clock.h"
#include "game/bosses/boss_shot_contact.h"
#include "game/combat/spent_shot.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBoss1BulletShoot);

namespace {
constexpr std::string_view kSoundFire = "object-enemi-shoot";
constexpr std::string_view kSoundHit = "object-bullet";
}  // namespace

void ObjectBoss1BulletShoot::OnCreate() {
  m_spine->Tracks().onComplete.Subscribe(this, &ObjectBoss1BulletShoot::OnAnimComplete);
}

void ObjectBoss1BulletShoot::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == ANIM_FLY) object().Destroy();
}

void ObjectBoss1BulletShoot::Init(int damage, float bulletSpeed, int direction, Vec2 shootPoint, Object& parent,
                                  bool soundDefault) {
  m_dead = false;
  m_startTime = Clock::Now();
  m_damage = damage;
  m_bulletSpeed = bulletSpeed;
  m_direction = direction;
  m_startPos = shootPoint;
  SetPosition(m_startPos);
  m_lastPos = m_startPos;
  m_baseScale = object().LocalScale();
  const Vec2 own = parent.LocalScale();
  // Either object may carry the mirroring, so the two scales are multiplied: x scales of -1 and 1
  // give -1, and the shot then flies toward +x.
  const Vec2 above = parent.Parent() ? parent.Parent()->LocalScale() : kOne;
  m_scale = {above.x * own.x, above.y * own.y};
  if (m_effectMuzzle) m_effectMuzzle->SetLocalScale(m_scale);
  m_spine->SetAnimation(0, ANIM_FLY, false);
  if (soundDefault) SoundManager::PlaySound3D(kSoundFire, kFireHearing, false, Position());
}

void ObjectBoss1BulletShoot::OnLateUpdate() {
  if (m_dead) return;
  const auto t = static_cast<float>(Clock::Now() - m_startTime);
  Vec2 at = m_startPos;
  Vec2 scale = m_baseScale;
  if (m_direction == kHorizontal) {
    at.x = m_startPos.x - t * m_bulletSpeed * m_scale.x;
    // Compares with the last frame's place: going from x 5 to x 4 gives the negated base scale,
    // and so does not moving at all.
    scale.x = m_lastPos.x < at.x ? m_baseScale.x : -m_baseScale.x;
  } else {
    at.y = m_startPos.y - t * m_bulletSpeed * m_scale.y;
    scale.y = m_lastPos.y < at.y ? -m_baseScale.y : m_baseScale.y;
  }
  SetPosition(at);
  object().SetLocalScale(scale);
  m_lastPos = at;
}

void ObjectBoss1BulletShoot::OnTriggerEnter(Collider& other) {
  if (!m_dead) BossShotContact::Meet(other, m_damage, true, [this] { StartDestroy(); });
}

void ObjectBoss1BulletShoot::StartDestroy() {
  if (m_dead) return;
  SoundManager::PlaySound3D(kSoundHit, kHitHearing, false, Position());
  // Has to come before Run, or it would stop the explosion routine too.
  StopRoutines();
  m_dead = true;
  m_spine->visible = false;
  Run(IStartExplosion());
  SwitchOffContact(object());
}

Routine ObjectBoss1BulletShoot::IStartExplosion() {
  m_effectExplosion->SetActive(true);
  co_await Seconds(kExplosionSeconds);
  object().Destroy();
}
