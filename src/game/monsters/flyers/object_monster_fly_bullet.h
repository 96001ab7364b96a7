#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

/// The shot of the vehicle-mode flyers: it leaves the muzzle along the shooter's facing (straight across, straight
/// down, or thrown), bursts on the player, on solid ground or on any trigger it meets, and hurts the player once. It
/// lives as long as its "fx_enemi" clip plays; the helicopter hub's kill-bullet event removes it at once.
class ObjectMonsterFlyBullet : public Component {
 public:
  static constexpr std::string_view ANIM_LIFE = "fx_enemi";

  void Describe(Fields& f) override;

  /// Arms and launches the shot from the muzzle. `direction`: 0 across, 1 down, 2 thrown; others stay put.
  void Init(int damage, float bulletSpeed, int direction, bool soundDefault);
  /// Spends the shot: burst sound, picture hidden, collider off, burst shown, gone 2/3 s later.
  void StartDestroy();
  void OnKillBullet();
  bool IsSpent() const { return m_dead; }

  int m_damage = 0;
  float m_bulletSpeed = 0;
  int m_direction = 0;

 private:
  static constexpr float kShotHearing = 100;
  static constexpr float kBurstTime = 0.6666667f;  // seconds the burst shows

  void OnStart() override;
  void OnDestroy() override;
  void OnLateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnAnimComplete(TrackEntry& entry);
  /// Player or solid ground: the hits that spend the shot and are ignored once it is spent.
  bool HitsSolid(const Object& other) const;
  void Hit(const Object& other);
  Routine IStartExplosion();

  Ref<Object> m_shootPoint;
  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_effectExplosion;
  Ref<Rigidbody> _rigidBody;
  Vec2 _force;
  bool m_dead = false;
  double m_startTime = 0;
  Vec2 m_startPos;
  Vec2 m_scale{1, 1};
  Vec2 m_lastPos;
  Vec2 m_baseScale{1, 1};
};
