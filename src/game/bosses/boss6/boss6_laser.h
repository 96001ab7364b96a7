#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/layers.h"
#include "game/bosses/object_boss.h"

/// The sixth boss's laser, the level's and the arena's alike: both guns aim level ahead at the first wall, their
/// drawn beams reach it, and a shot hurts a hero on the beam's line for a moment after its event.
class Boss6Laser {
 public:
  static constexpr float kLaserSeconds = 0.1f;  // a laser hurts this long after its event
  static constexpr float kLaserMiss = 1000;     // units ahead when no wall stops the aim
  static constexpr float kBeamLength = 24;      // units the rig's beam is drawn

  /// The laser's settings, listed among its boss's own.
  void Describe(Fields& f);
  /// Finds the rig's bones; from the boss's set-up.
  void Init(ObjectBoss& boss);
  /// Aims both guns ahead the way the skeleton faces, at the first wall of `ground`.
  void Aim(LayerMask ground) const;
  /// One shot: the hero on the beam's line within its moment is hurt once.
  Routine IFireRay() const;
  /// The way the skeleton faces: +1 right, -1 left.
  float Facing() const;

 private:
  Ref<ObjectBoss> m_boss;
  Ref<Object> m_gunLeftTarget;
  Ref<Object> m_gunRightTarget;
  LayerMask m_playerLayer;
  SkeletonBone m_aimLeft;
  SkeletonBone m_aimRight;
  SkeletonBone m_headLeft;
  SkeletonBone m_reachLeft;
  SkeletonBone m_reachRight;
};
