#include "game/bosses/boss_moves.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/hubs/game_controller.h"
#include "game/monsters/player_contact.h"

namespace BossMoves {

namespace {
constexpr float kTiny = 0.00001f;
constexpr float kDegrees = 57.29578f;  // per radian
constexpr float kFloorNormal = 0.7f;   // the least upward part of a contact's normal that still holds a body up
constexpr float kFeetSkin = 0.05f;     // units above the feet where a girder's top counts as inside the body

/// What the body rests on: a solid contact from below with something that does not move by itself (the ground, a
/// girder, a wall's top), whatever its layer. Another body under it, the hero's or a monster's, is no floor.
bool RestsOnFloor(const Collider& collider) {
  for (const ContactPoint& contact : collider.GetContacts()) {
    if (!contact.other || contact.other->IsTrigger() || contact.normal.y < kFloorNormal) continue;
    const Rigidbody* under = contact.other->Body();
    if (!under || under->Type() == BodyType::Static) return true;
  }
  return false;
}
}  // namespace

void TurnGun(const SkeletonAnimation& spine, const SkeletonBone& gun, const SkeletonBone& aim,
             const SkeletonBone& head) {
  if (!gun || !aim || !head) return;
  const Vec2 root = spine.ToSkeleton(gun.WorldPosition());
  const Vec2 now = spine.ToSkeleton(head.WorldPosition()) - root;
  const Vec2 want = spine.ToSkeleton(aim.WorldPosition()) - root;
  if (now.Length() <= kTiny || want.Length() <= kTiny) return;
  const float turn = std::atan2(want.y, want.x) - std::atan2(now.y, now.x);
  gun.SetLocalRotation(gun.LocalRotation() + turn * kDegrees);
}

Vec2 InUnitCircle() {
  for (;;) {
    const Vec2 p{Random::Float(-1, 1), Random::Float(-1, 1)};
    if (p.Length() <= 1) return p;
  }
}

void AimBone(const SkeletonAnimation* spine, const SkeletonBone& bone, Vec2 point) {
  if (!bone || !spine) return;
  const Vec2 local = spine->object().World().Inverse().Point(point);
  bone.SetLocalPosition({local.x * spine->scale.x, local.y * spine->scale.y});
}

bool StandsOnGround(const Collider* collider, LayerMask ground, float reach) {
  if (!collider) return false;
  const Bounds bounds = collider->GetBounds();
  const float half = (bounds.max.y - bounds.min.y) / 2;
  if (Physics::Raycast(bounds.Center(), {0, -1}, half + reach, ground)) return true;
  // The ray misses when the body's middle overhangs the end of a ledge, or when what holds it up is a one-way girder
  // that the ground layers leave out so that flights and beams pass it: it stands all the same.
  return RestsOnFloor(*collider);
}

bool KnockBack(const Collision& collision, Vec2 bossAt, int damage, CharacterController2D* controller, float force) {
  if (!collision.other || !PlayerContact::IsPlayerCharacter(*collision.other)) return false;
  GameController::UpdateHealth(-damage);
  const Vec2 away = collision.other->object().Position() - bossAt;
  const float side = away.Length() <= kTiny || away.Normalized().x >= 0 ? 1.0f : -1.0f;
  if (controller) controller->AddForce({force * side, 0});
  return true;
}

void PassGirders(Collider& collider, float below) {
  const Bounds body = collider.GetBounds();
  const float reach = body.max.y - body.min.y + below;
  const float lowest = body.min.y + (below > 0 ? -below : kFeetSkin);
  for (const float x : {body.min.x + kFeetSkin, body.Center().x, body.max.x - kFeetSkin}) {
    for (const RaycastHit& hit : Physics::RaycastAll({x, body.max.y}, {0, -1}, reach)) {
      if (hit.collider != &collider && hit.collider->IsOneWay() && hit.point.y > lowest) {
        Physics::IgnoreCollision(collider, *hit.collider);
      }
    }
  }
}

Vec2 BeamEnd(Vec2 head, float facing, LayerMask ground, float miss) {
  const RaycastHit hit = Physics::Raycast(head, {facing, 0}, Physics::kUnlimited, ground);
  return hit ? hit.point : Vec2{head.x + miss, head.y};
}

}  // namespace BossMoves
