#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

/// The flight and the burst that the monsters' thrown shots share. A shot starts at its muzzle and flies away from
/// the way the muzzle's shooter faces (a shooter drawn facing left at a positive scale fires towards -x), falls, or is
/// thrown. Spent, it hides, shows its burst and is gone two thirds of a second later. Its look's "fx_enemi" clip is its
/// lifetime: the shot is gone when that clip completes. What spends it is each shot's own.
class MonsterShot : public Component {
 public:
  /// How the shot moves.
  enum Motion { kHorizontal = 0, kDownward = 1, kThrown = 2 };

  void Describe(Fields& f) override;

  /// Spends the shot: burst sound, picture hidden, collider off, burst shown, gone 2/3 s later.
  void StartDestroy();
  bool IsSpent() const { return m_dead; }

  int m_damage = 0;
  float m_bulletSpeed = 0;
  int m_direction = kHorizontal;

 protected:
  /// `hearing`: units away that its launch and its burst are heard.
  explicit MonsterShot(float hearing) : m_hearing(hearing) {}

  /// Arms the shot and sends it off from its muzzle; `sound` plays the launch.
  void Launch(int damage, float bulletSpeed, int direction, bool sound);

  void OnStart() override;

  bool m_dead = false;

 private:
  static constexpr float kBurstTime = 2.0f / 3;  // seconds the burst shows before the shot is gone
  static constexpr std::string_view kLifeClip = "fx_enemi";

  void OnLateUpdate() override;
  void OnAnimComplete(TrackEntry& entry);
  Routine IStartExplosion();

  float m_hearing;
  Ref<Object> m_shootPoint;
  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_effectExplosion;
  Ref<Rigidbody> _rigidBody;
  Vec2 _force;
  bool m_launched = false;
  double m_startTime = 0;
  Vec2 m_startPos;
  Vec2 m_scale{1, 1};
  Vec2 m_lastPos;
  Vec2 m_baseScale{1, 1};
};
