/*
 * Decides what a flyer's shot does on contact: it is spent on the player or on solid ground, and
 * only the player loses health. A collision with anything else is ignored, while any other trigger
 * bursts the shot. m_dead keeps a spent shot from hitting again.
 */
#include "game/monsters/flyers/object_monster_fly_bullet.h"

#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/helicopter_controller.h"

REGISTER_COMPONENT(ObjectMonsterFlyBullet);

void ObjectMonsterFlyBullet::OnStart() {
  MonsterShot::OnStart();
  HelicopterController::onKillBulletEvent.Subscribe(this, &ObjectMonsterFlyBullet::OnKillBullet);
}

void ObjectMonsterFlyBullet::Init(int damage, float bulletSpeed, int direction, bool soundDefault) {
  Launch(damage, bulletSpeed, direction, soundDefault);
}

// Leaves the player out; the callers test TAG_PLAYER themselves.
bool ObjectMonsterFlyBullet::HitsSolid(const Object& other) const {
  return other.HasTag(GameConstant::TAG_GROUND) || other.HasTag(GameConstant::TAG_WALL) ||
         other.HasTag(GameConstant::TAG_OBJECT_BOX);
}

void ObjectMonsterFlyBullet::Hit(const Object& other) {
  if (other.HasTag(GameConstant::TAG_PLAYER)) {
    StartDestroy();
    GameController::UpdateHealth(-m_damage);
  } else if (HitsSolid(other)) {
    StartDestroy();
  }
}

void ObjectMonsterFlyBullet::OnCollisionEnter(const Collision& collision) {
  if (m_dead || !collision.other) return;
  Hit(collision.other->object());
}

void ObjectMonsterFlyBullet::OnTriggerEnter(Collider& other) {
  const Object& object = other.object();
  if (object.HasTag(GameConstant::TAG_PLAYER) || HitsSolid(object)) {
    if (!m_dead) Hit(object);
    return;
  }
  // A player's bullet, or any other trigger, bursts it; even a spent shot shows its burst again.
  StartDestroy();
}

void ObjectMonsterFlyBullet::OnKillBullet() {
  if (m_dead) return;
  // Set by hand because StartDestroy is skipped here; a contact that still arrives before the
  // object goes then causes no hit.
  m_dead = true;
  object().Destroy();
}
