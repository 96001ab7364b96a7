#include "game/bosses/boss6/boss6_flight.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/physics.h"
#include "game/bosses/boss_moves.h"

namespace Boss6Flight {

namespace {

constexpr float kWallRayRise = 5;  // units above the feet where the side walls are looked for
constexpr float kWallKeepOff = 3;  // units off each wall where a flight turns
constexpr float kHalf = 0.5f;
constexpr float kSameXShare = 1e-6f;  // of the larger x
constexpr float kSameXFloor = 8;      // of the smallest normal float

/// Two x positions that count as the same: within a millionth of the larger, or a few of the smallest floats.
bool SameX(float a, float b) {
  const float scale = std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(kSameXShare * scale, kSameXFloor * std::numeric_limits<float>::min());
}

void Turn(SkeletonAnimation& spine, float sign) { spine.scale.x = std::abs(spine.scale.x) * sign; }

}  // namespace

Turns FindTurns(Vec2 at, float height, LayerMask ground) {
  const Vec2 from{at.x, at.y + kWallRayRise};
  const RaycastHit right = Physics::Raycast(from, {1, 0}, Physics::kUnlimited, ground);
  const RaycastHit left = Physics::Raycast(from, {-1, 0}, Physics::kUnlimited, ground);
  const float y = at.y + height;
  return {{left ? left.point.x + kWallKeepOff : 0, y}, {right ? right.point.x - kWallKeepOff : 0, y}};
}

std::vector<Vec2> Path(Vec2 at, const Turns& turns, bool rightFirst, bool calm) {
  const Vec2 first = rightFirst ? turns.right : turns.left;
  const Vec2 other = rightFirst ? turns.left : turns.right;
  std::vector<Vec2> path{{at.x, first.y}, first};
  if (calm) path.insert(path.end(), {other, first});
  return path;
}

void SetFlying(Rigidbody* body, Collider* collider, bool flying) {
  if (body) body->SetType(flying ? BodyType::Kinematic : BodyType::Dynamic);
  if (!collider) return;
  if (!flying) return CentreCollider(collider);
  const Bounds bounds = collider->GetBounds();
  collider->SetOffset({collider->Offset().x, bounds.max.y - bounds.min.y});
}

float Facing(const SkeletonAnimation& spine) { return spine.scale.x < 0 ? -1.0f : 1.0f; }

void Face(SkeletonAnimation& spine, Vec2 at, Vec2 last, bool flying, const BossTarget& hero, float deadZone) {
  if (flying) {
    if (!SameX(at.x, last.x)) Turn(spine, at.x < last.x ? -1.0f : 1.0f);
  } else if (hero) {
    Turn(spine, at.x > hero.Position().x + deadZone ? -1.0f : 1.0f);
  }
}

void CentreCollider(Collider* collider) {
  if (!collider) return;
  const Bounds bounds = collider->GetBounds();
  collider->SetOffset({collider->Offset().x, (bounds.max.y - bounds.min.y) * kHalf});
  // Come down from a flight under a girder, the body falls on through the girder that now reaches into it, rather
  // than being thrust up onto its top, from where its next flight would climb out of view.
  BossMoves::PassGirders(*collider, 0);
}

}  // namespace Boss6Flight
