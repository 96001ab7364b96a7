#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/player/character_controller_2d.h"

/// Moves the gun-carrying bosses share, level and arena alike.
namespace BossMoves {

/// Turns a gun after a world point: the aim bone goes to the point as the skeleton's own space sees it.
void AimBone(const SkeletonAnimation* spine, const SkeletonBone& bone, Vec2 point);
/// The body of `collider` stands: a ray from its middle straight down, half its height and `reach` more, meets
/// `ground`, or it rests on something fixed beneath it.
bool StandsOnGround(const Collider* collider, LayerMask ground, float reach);
/// The hero's body ran into the boss's: true when `collision` is with the hero's character, which then takes
/// `damage` and a sideways shove of `force`, away from the boss (to the right when level with it).
bool KnockBack(const Collision& collision, Vec2 bossAt, int damage, CharacterController2D* controller, float force);
/// Turns the `gun` bone so that the line from it through its muzzle `head` points at its `aim` bone.
void TurnGun(const SkeletonAnimation& spine, const SkeletonBone& gun, const SkeletonBone& aim,
             const SkeletonBone& head);
/// A point in the unit disc, evenly spread: a muzzle's scatter.
Vec2 InUnitCircle();
/// From now on the body of `collider` passes through every one-way girder whose top lies inside it, above its feet,
/// or up to `below` units under them: such a girder is found along the body's two sides and its middle.
void PassGirders(Collider& collider, float below);
/// Where a level beam from `head` along `facing` (+1 right, -1 left) ends: the first wall of `ground`, else `miss`
/// units along x from the head.
Vec2 BeamEnd(Vec2 head, float facing, LayerMask ground, float miss);

}  // namespace BossMoves

/// A boss that drops bombs: each bomb tells it what it met, and the boss bursts it.
class BossBombOwner {
 public:
  virtual void OnBoomCollisionEnter(Object& bomb, const Collider& other) = 0;

 protected:
  ~BossBombOwner() = default;
};
