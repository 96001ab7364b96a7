/*
 * Flies a round by its own rotation, spends it on chosen tags, and lets the turret variant vanish
 * on an event. Init arms it through m_active, and both ways of ending it clear that flag, which
 * stops movement and further hits.
 */
#include "game/monsters/shots/object_monster_shoot_bullet.h"

#include <cmath>
#include <numbers>

#include "game/combat/spent_shot.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectMonsterShootBullet);
REGISTER_COMPONENT(ObjectMonsterShooterBullet);

void ObjectMonsterShootBullet::Init(int damage, Vec2 direction, float speed) {
  m_damage = damage;
  m_speed = speed;
  m_active = true;
  object().SetRotation(std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>);
  SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_ENEMI_SHOOT, Hearing(), false, Position());
}

void ObjectMonsterShootBullet::OnUpdate() {
  if (!m_active) return;
  const float radians = object().Rotation() * std::numbers::pi_v<float> / 180;
  // The heading is read back from the rotation each frame: at 90 degrees and speed 10, a frame of
  // 0.02 seconds moves it 0.2 units up.
  SetPosition(Position() + Vec2{std::cos(radians), std::sin(radians)} * (m_speed * static_cast<float>(Clock::Delta())));
}

void ObjectMonsterShootBullet::OnTriggerEnter(Collider& other) {
  if (!m_active) return;
  const Object& hit = other.object();
  if (hit.HasTag(GameConstant::TAG_PLAYER)) {
    StartDestroy();
    GameController::UpdateHealth(-m_damage);
  } else if (hit.HasTag(GameConstant::TAG_GROUND) || hit.HasTag(GameConstant::TAG_WALL) ||
             hit.HasTag(GameConstant::TAG_OBJECT_BOX) || hit.HasTag(GameConstant::TAG_PLAYER_BULLET)) {
    StartDestroy();
  }
}

void ObjectMonsterShootBullet::StartDestroy() {
  SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_BULLET, Hearing(), false, Position());
  // Comes before the burst routine starts, since stopping routines afterwards would cancel the one
  // that destroys the round.
  StopRoutines();
  m_active = false;
  m_spine->SetActive(false);
  Run(IStartExplosion());
  SwitchOffContact(object());
}

Routine ObjectMonsterShootBullet::IStartExplosion() {
  m_effect->SetActive(true);
  co_await Seconds(kBurstTime);
  object().Destroy();
}

void ObjectMonsterShooterBullet::OnStart() {
  HelicopterController::onKillBulletEvent.Subscribe(this, &ObjectMonsterShooterBullet::OnKillBullet);
}

void ObjectMonsterShooterBullet::OnKillBullet() {
  // A round already spent is left to finish its burst and is destroyed by that routine instead.
  if (!m_active) return;
  m_active = false;
  object().Destroy();
}
