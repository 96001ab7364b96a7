/*
 * Decides what spends a fireball, leaving flight and burst to MonsterShot. Solid contacts arrive
 * as collisions and player bullets as triggers; both paths check m_dead, so a shot is spent once.
 */
#include "game/monsters/shots/object_monster_fire_bullet.h"

#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"

REGISTER_COMPONENT(ObjectMonsterFireBullet);
REGISTER_COMPONENT(ObjectMonsterFireBullet1);

void ObjectMonsterFireBullet::Init(int damage, float bulletSpeed, int direction, const std::string& /*bulletType*/,
                                   bool soundDefault) {
  Launch(damage, bulletSpeed, direction, soundDefault);
}

void ObjectMonsterFireBullet::OnCollisionEnter(const Collision& collision) {
  if (m_dead) return;
  const Object& other = collision.other->object();
  if (other.HasTag(GameConstant::TAG_PLAYER)) {
    // Spending the shot first sets m_dead, so another contact during the burst cannot take health
    // again.
    StartDestroy();
    GameController::UpdateHealth(-m_damage);
  } else if (other.HasTag(GameConstant::TAG_GROUND) || other.HasTag(GameConstant::TAG_WALL) ||
             other.HasTag(GameConstant::TAG_OBJECT_BOX) || (StopsOnWood() && other.HasTag(GameConstant::TAG_WOOD))) {
    StartDestroy();
  }
}

void ObjectMonsterFireBullet::OnTriggerEnter(Collider& other) {
  if (!m_dead && other.object().HasTag(GameConstant::TAG_PLAYER_BULLET)) StartDestroy();
}
