#pragma once

#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "game/bosses/object_boss.h"

/// A shock wave along the floor after a boss lands: a row of dust puffs, children of the wave's object, that come
/// out one after another (0.1 s apart, in `_dusts` order) and each hurt for their first half second. Switched on
/// by the boss; it switches itself off a second after its last puff, and switched off it empties its row.
class ObjectBossTrail : public Component {
 public:
  static constexpr float kPuffInterval = 0.1f;  // seconds
  static constexpr float kLinger = 1;           // seconds after the last puff

  void Describe(Fields& f) override { f.Required("m_boss", m_boss).Required("_dusts", _dusts); }
  /// A puff of the row touched `other`.
  void OnDustTouch(const Collider& other);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine DelayShowDust();

  Ref<ObjectBoss> m_boss;
  std::vector<Ref<Object>> _dusts;
};

/// One puff of a shock wave: its trigger hurts for `kHurtSeconds` after it comes out.
class ObjectBossDust : public Component {
 public:
  static constexpr float kHurtSeconds = 0.5f;

  /// Its look, started again each time it comes out; optional.
  static constexpr std::string_view kBurstClip = "burst";

  void Describe(Fields& f) override { f.Required("_collider", _collider).Optional("_spine", _spine); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  Routine DelayDisableCollider();

  Ref<Collider> _collider;
  Ref<SkeletonAnimation> _spine;
};

/// The first boss's landing waves.
class ObjectBoss1Trail : public ObjectBossTrail {};
class ObjectBoss1Dust : public ObjectBossDust {};
