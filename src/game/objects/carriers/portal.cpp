/*
 * Holds the steps portals share: deciding what may travel, working out the exit direction,
 * bringing the traveller out and testing whether it still overlaps a zone. `Emerge` places the
 * traveller at once, while its growth runs in a tween that may start after a delay.
 */
#include "game/objects/carriers/portal.h"

#include <memory>

#include "game/core/game_constant.h"
#include "game/core/sound_manager.h"
#include "game/objects/carriers/carrying.h"
#include "game/objects/carriers/object_box.h"
#include "game/player/player.h"

namespace Portal {

namespace {

constexpr float kGrow = 0.1f;  // seconds
constexpr float kHalf = 0.5f;
constexpr float kHearing = 8;  // units
constexpr std::string_view kSound = "object-teleport";

}  // namespace

bool IsHero(const Object& object) { return object.HasTag(GameConstant::TAG_PLAYER) && object.Get<Player>(); }

bool IsTraveller(const Object& object) {
  // The box component may sit higher up than the tagged object, hence the search through the
  // parents.
  return IsHero(object) || (object.HasTag(GameConstant::TAG_OBJECT_BOX) && object.GetInParents<ObjectBox>()) ||
         (object.HasTag(GameConstant::TAG_MONSTER_MOVE_GROUND) &&
          Carrying::HasComponentNamed(object, "ObjectMonsterFollow"));
}

Vec2 ExitDirection(const Object* startShowPoint, const Object* showPoint) {
  if (!startShowPoint || !showPoint) return {};
  return (showPoint->Position() - startShowPoint->Position()).Normalized();
}

void Emerge(Component& portal, Object& traveller, const Object& showPoint, Vec2 direction, Vec2 velocity, float delay,
            std::function<void()> done) {
  // Read before the shrink to zero below, since the tween multiplies this scale to restore the
  // full size.
  const Vec2 scale = traveller.LocalScale();
  const Vec2 exit = showPoint.Position();
  SoundManager::PlaySound3D(kSound, kHearing, false, exit);
  traveller.SetPosition(exit);
  traveller.SetLocalScale(0.0f);
  const Ref<Object> held(&traveller);
  const Ref<Collider> collider(traveller.Get<Collider>());
  // It grows out of the exit rather than around the show point.
  portal
      .TweenValue(0.0f, 1.0f, kGrow,
                  [held, collider, scale, exit, direction](float share) {
                    // The traveller may be destroyed while it waits or grows.
                    if (!held) return;
                    held->SetLocalScale(scale * share);
                    const float halfWidth = collider ? collider->GetBounds().Size().x * kHalf : 0;
                    // With the exit at x 10, direction 1 and a width of 2, the middle lies at 11
                    // and the rear edge stays at the exit. The height is left as it is, so falling
                    // goes on.
                    held->SetPosition({exit.x + halfWidth * direction.x, held->Position().y});
                  })
      .SetDelay(delay)
      .OnComplete(std::move(done));
  // Only the speed is kept: entering at (3, 4) and leaving along (-1, 0) gives (-5, 0).
  if (Rigidbody* body = traveller.Get<Rigidbody>()) body->SetVelocity(direction * velocity.Length());
}

bool Overlaps(const Object& traveller, const BoxCollider* zone) {
  const Collider* collider = traveller.Get<Collider>();
  if (!collider || !zone) return false;
  const Bounds a = collider->GetBounds();
  const Bounds b = zone->GetBounds();
  // Bounds that merely touch count as overlapping.
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace Portal
