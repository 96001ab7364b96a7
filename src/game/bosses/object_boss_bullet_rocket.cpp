/*
 * Runs a falling rocket from its arming to its burst. `Init` stores the damage and hangs the drop
 * sound on the rocket; the first contact that counts leads to `StartDestroy`, which halts the
 * rocket and starts the explosion, and the explosion's end destroys the object. `m_dead` keeps the
 * burst to one.
 */
#include "game/bosses/object_boss_bullet_rocket.h"

#include "game/bosses/boss_shot_contact.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBossBulletRocket);

namespace {
constexpr std::string_view kSoundDrop = "rocket_drop";
constexpr std::string_view kSoundImpact = "rocket_impact";
}  // namespace

void ObjectBossBulletRocket::Describe(Fields& f) {
  f.Required("m_spine", m_spine)
      .Required("m_effectTrail", m_effectTrail)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider)
      .Required("m_explosion", m_explosion);
}

void ObjectBossBulletRocket::Init(int damage) {
  m_damage = damage;
  if (Object* sound = SoundManager::PlaySound3D(kSoundDrop, kDropHearing, false, Position())) {
    sound->SetParent(&object(), Keep::World);
    m_soundDrop = sound;
  }
}

void ObjectBossBulletRocket::OnTriggerEnter(Collider& other) {
  // The hero's bullets pass through a falling rocket.
  if (!m_dead) BossShotContact::Meet(other, m_damage, false, [this] { StartDestroy(); });
}

void ObjectBossBulletRocket::StartDestroy() {
  if (m_dead) return;
  m_dead = true;
  if (m_soundDrop) m_soundDrop->Destroy();
  m_spine->visible = false;
  m_effectTrail->SetActive(false);
  // The object lives on for about 0.67 seconds while the burst shows, so its body and collider
  // stop now: the burst stays in place and meets nothing more.
  m_rigidbody->SetSimulated(false);
  m_collider->SetEnabled(false);
  Run(IStartExplosion());
  GameController::ShakeCamera();
}

Routine ObjectBossBulletRocket::IStartExplosion() {
  SoundManager::PlaySound3D(kSoundImpact, kImpactHearing, false, Position());
  m_explosion->SetActive(true);
  co_await Seconds(kExplosionSeconds);
  object().Destroy();
}
