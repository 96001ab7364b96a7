#pragma once

#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "game/bosses/boss_target.h"

/// What the sixth boss and its arena twin share of their flight across the room.
namespace Boss6Flight {

/// Where a flight turns: high above the start and short of the wall on either side.
struct Turns {
  Vec2 left;
  Vec2 right;
};

/// The turns of a flight `height` above `at`. A side without a wall sends the flight to the world's x origin.
Turns FindTurns(Vec2 at, float height, LayerMask ground);
/// Straight up, to the first turn, and on a calm flight over to the other and back.
std::vector<Vec2> Path(Vec2 at, const Turns& turns, bool rightFirst, bool calm);
/// In the air the body is kinematic with its collider raised its full height; on the ground it is dynamic again.
void SetFlying(Rigidbody* body, Collider* collider, bool flying);
/// The collider's centre half its height above the feet, as it stands. A one-way girder that then reaches into the
/// body is passed through: the boss falls on to the floor below it.
void CentreCollider(Collider* collider);
/// The way the skeleton faces, by the sign of its x scale: +1 right, -1 left.
float Facing(const SkeletonAnimation& spine);
/// Turns the skeleton: in flight the way it moved since `last`, on the ground toward the hero, keeping its right when
/// the hero is less than `deadZone` units off on that side.
void Face(SkeletonAnimation& spine, Vec2 at, Vec2 last, bool flying, const BossTarget& hero, float deadZone);

}  // namespace Boss6Flight
