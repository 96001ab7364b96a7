#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// The first boss's gun shot: it flies straight away from the way its shooter faces, at a speed fixed at launch,
/// for one pass of its skeleton's "fx_enemi" animation. It bursts on the hero or on solid ground, and a player
/// bullet shoots it down. Its collider is a trigger on the "enemy-shot" layer.
class ObjectBoss1BulletShoot : public Component {
 public:
  static constexpr int kHorizontal = 0;
  static constexpr int kVertical = 1;
  static constexpr std::string_view ANIM_FLY = "fx_enemi";
  static constexpr float kExplosionSeconds = 0.6666667f;

  void Describe(Fields& f) override {
    f.Required("m_spine", m_spine)
        .Required("m_effectExplosion", m_effectExplosion)
        .Optional("m_effectMuzzle", m_effectMuzzle);
  }
  /// Arms the shot at `shootPoint`; `parent` is the shooter's skeleton object, whose scale and its parent's give the
  /// way it flies (a positive x scale sends it toward -x).
  void Init(int damage, float bulletSpeed, int direction, Vec2 shootPoint, Object& parent, bool soundDefault);
  void StartDestroy();
  bool IsDead() const { return m_dead; }

 private:
  static constexpr float kFireHearing = 20;
  static constexpr float kHitHearing = 50;

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnAnimComplete(TrackEntry& entry);
  Routine IStartExplosion();

  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_effectExplosion;
  Ref<Object> m_effectMuzzle;
  bool m_dead = true;
  double m_startTime = 0;
  int m_damage = 0;
  float m_bulletSpeed = 0;
  int m_direction = kHorizontal;
  Vec2 m_startPos;
  Vec2 m_scale = kOne;
  Vec2 m_lastPos;
  Vec2 m_baseScale = kOne;
};
