#pragma once

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

/// A monster's fireball. It starts at its muzzle and flies away from the way the muzzle's shooter faces (a shooter
/// drawn facing left at a positive scale fires towards -x), falls, or is thrown; it bursts on the hero, on solid
/// ground, walls and boxes, and when a player bullet meets it. Its look's "fx_enemi" clip is its lifetime: the shot
/// is gone when that clip completes.
class ObjectMonsterFireBullet : public Component {
 public:
  /// How the shot moves.
  enum Motion { kHorizontal = 0, kDownward = 1, kThrown = 2 };

  void Describe(Fields& f) override;

  /// Launches the shot from its muzzle. `bulletType` names the shot for its shooter and changes nothing.
  void Init(int damage, float bulletSpeed, int direction, const std::string& bulletType, bool soundDefault);
  /// Spends the shot: it hides, shows its burst and goes two thirds of a second later.
  void StartDestroy();
  bool IsSpent() const { return m_dead; }

 protected:
  /// Also stopped by wooden ledges.
  virtual bool StopsOnWood() const { return false; }

 private:
  static constexpr float kHearing = 10;          // units
  static constexpr float kBurstTime = 2.0f / 3;  // seconds the burst shows before the shot is gone
  static constexpr std::string_view kLifeClip = "fx_enemi";

  void OnStart() override;
  void OnDestroy() override;
  void OnLateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnAnimComplete(TrackEntry& entry);
  Routine IStartExplosion();

  Ref<Object> m_shootPoint;
  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_effectExplosion;
  Ref<Rigidbody> _rigidBody;
  Vec2 _force;
  bool m_dead = false;
  bool m_launched = false;
  float m_startTime = 0;
  int m_damage = 0;
  float m_bulletSpeed = 0;
  int m_direction = kHorizontal;
  Vec2 m_startPos;
  Vec2 m_scale{1, 1};
  Vec2 m_lastPos;
  Vec2 m_baseScale{1, 1};
};

/// The fireball of the flyers that cross wooden ledges: it stops on wood too.
class ObjectMonsterFireBullet1 : public ObjectMonsterFireBullet {
 protected:
  bool StopsOnWood() const override { return true; }
};
