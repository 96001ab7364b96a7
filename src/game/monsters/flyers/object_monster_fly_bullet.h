#pragma once

#include "game/monsters/shots/monster_shot.h"

/// The shot of the vehicle-mode flyers: a monster shot sent along the shooter's facing (straight across, straight
/// down, or thrown) that bursts on the player, on solid ground or on any trigger it meets, and hurts the player once.
/// The helicopter hub's kill-bullet event removes it at once.
class ObjectMonsterFlyBullet : public MonsterShot {
 public:
  static constexpr std::string_view ANIM_LIFE = "fx_enemi";

  ObjectMonsterFlyBullet() : MonsterShot(kShotHearing) {}

  /// Arms and launches the shot from the muzzle. `direction`: 0 across, 1 down, 2 thrown; others stay put.
  void Init(int damage, float bulletSpeed, int direction, bool soundDefault);
  void OnKillBullet();

 private:
  static constexpr float kShotHearing = 100;

  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  /// Player or solid ground: the hits that spend the shot and are ignored once it is spent.
  bool HitsSolid(const Object& other) const;
  void Hit(const Object& other);
};
