#pragma once

#include <string>

#include "game/monsters/shots/monster_shot.h"

/// A monster's fireball: a monster shot that bursts on the hero, on solid ground, walls and boxes, and when a player
/// bullet meets it.
class ObjectMonsterFireBullet : public MonsterShot {
 public:
  ObjectMonsterFireBullet() : MonsterShot(kHearing) {}

  /// Launches the shot from its muzzle. `bulletType` names the shot for its shooter and changes nothing.
  void Init(int damage, float bulletSpeed, int direction, const std::string& bulletType, bool soundDefault);

 protected:
  /// Also stopped by wooden ledges.
  virtual bool StopsOnWood() const { return false; }

 private:
  static constexpr float kHearing = 10;  // units

  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
};

/// The fireball of the flyers that cross wooden ledges: it stops on wood too.
class ObjectMonsterFireBullet1 : public ObjectMonsterFireBullet {
 protected:
  bool StopsOnWood() const override { return true; }
};
