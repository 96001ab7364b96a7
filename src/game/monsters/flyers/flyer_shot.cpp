#include "game/monsters/flyers/flyer_shot.h"

#include "engine/scene/templates.h"
#include "game/monsters/flyers/object_monster_fly_bullet.h"

void FireFlyerShot(Component& shooter, Object* shot, int damage, float speed, int direction) {
  if (!shot) return;
  Object& copy = Instantiate(*shot, shooter.object().Parent());
  copy.SetActive(true);
  if (auto* bullet = copy.Get<ObjectMonsterFlyBullet>()) {
    bullet->Init(damage, speed, direction, true);
  } else {
    Log::Error("the shot {} of {} has no ObjectMonsterFlyBullet", shot->Name(), shooter.object().Name());
  }
}
