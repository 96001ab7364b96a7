#pragma once

#include <string>
#include <string_view>

#include "engine/anim/skeleton_animation.h"
#include "game/bosses/object_boss.h"

/// The fifth boss's two arm guns, the level's and the arena's alike. Each gun has an aim point, an object the boss
/// moves while it fires: aiming, each barrel turns after its aim bone; at rest it lies along its arm. Every "attack"
/// event of a firing clip sends one round from each muzzle toward its aim point.
class Boss5Guns {
 public:
  static constexpr std::string_view kFireEvent = "attack";
  static constexpr float kFireHearing = 50;
  static constexpr float kMuzzleSpread = 0.5f;  // units of scatter

  /// A round leaves its gun `muzzleAhead` units out along the aim.
  explicit Boss5Guns(float muzzleAhead) : m_muzzleAhead(muzzleAhead) {}

  /// The guns' settings, listed among their boss's own.
  void Describe(Fields& f);
  /// Finds the rig's bones; from the boss's set-up.
  void Init(ObjectBoss& boss);
  /// Plays `clip` on track 0 with the guns firing at its events; its end time, 0 when the rig lacks it.
  float PlayFiring(std::string_view clip, bool loop);
  /// Turns the barrels after the skeleton has posed.
  void Turn() const;

  /// Where each gun's barrel starts; the boss's place when the rig lacks the bone.
  Vec2 LeftHead() const;
  Vec2 RightHead() const;
  /// From each barrel's start to its aim point.
  Vec2 LeftDirection() const { return leftTarget->Position() - LeftHead(); }
  Vec2 RightDirection() const { return rightTarget->Position() - RightHead(); }

  Ref<Object> leftTarget;
  Ref<Object> rightTarget;
  SkeletonBone aimLeft;
  SkeletonBone aimRight;
  /// The barrels turn after their aim bones.
  bool aiming = false;

 private:
  void OnFireEvent(const RigEvent& event) const;
  void Fire(Vec2 head, Vec2 direction) const;

  float m_muzzleAhead;
  Ref<ObjectBoss> m_boss;
  Ref<Object> m_bullet;
  int m_bulletDamage = 1;
  int m_bulletSpeed = 50;
  std::string m_audioFire;
  SkeletonBone m_headLeft;
  SkeletonBone m_headRight;
  SkeletonBone m_gunLeft;
  SkeletonBone m_gunRight;
};
