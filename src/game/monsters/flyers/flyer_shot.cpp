/*
 * Clones a shot beside the shooter and hands damage, speed and direction to whichever projectile
 * component the clone carries.
 */
#include "game/monsters/flyers/flyer_shot.h"

#include "engine/scene/templates.h"
#include "game/monsters/flyers/object_monster_fly_bullet.h"
#include "game/monsters/shots/object_monster_fire_bullet.h"

namespace {
constexpr std::string_view kBulletType = "bullet";
}  // namespace

void FireFlyerShot(Component& shooter, Object* shot, int damage, float speed, int direction) {
  // A flyer without a shot fires nothing, and nothing is logged.
  if (!shot) return;
  Object& copy = Instantiate(*shot, shooter.object().Parent());
  copy.SetActive(true);
  // Tried first, so a copy with both components flies as a fireball.
  if (auto* fireball = copy.Get<ObjectMonsterFireBullet>()) {
    fireball->Init(damage, speed, direction, std::string(kBulletType), true);
  } else if (auto* bullet = copy.Get<ObjectMonsterFlyBullet>()) {
    bullet->Init(damage, speed, direction, true);
  } else {
    Log::Error("the shot {} of {} is neither a fireball nor a flyer's shot", shot->Name(), shooter.object().Name());
  }
}
