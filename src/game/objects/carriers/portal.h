#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

/// What the two kinds of portal share: who may travel, and how a traveller comes out of the far end.
namespace Portal {

/// The hero, a box or a rolling monster, each by its tag and its component.
bool IsTraveller(const Object& object);
bool IsHero(const Object& object);
/// From the start-show point towards the show point; none when they coincide.
Vec2 ExitDirection(const Object* startShowPoint, const Object* showPoint);
/// Puts `traveller` at the show point and grows it out of the exit, leaving as fast as it came in; `done` runs when it
/// has grown.
void Emerge(Component& portal, Object& traveller, const Object& showPoint, Vec2 direction, Vec2 velocity, float delay,
            std::function<void()> done);
/// Whether the traveller's collider overlaps the zone.
bool Overlaps(const Object& traveller, const BoxCollider* zone);

inline bool Contains(const std::vector<Ref<Object>>& list, const Object* object) {
  return std::any_of(list.begin(), list.end(), [object](const Ref<Object>& held) { return held.Get() == object; });
}
inline void Remove(std::vector<Ref<Object>>& list, const Object* object) {
  std::erase_if(list, [object](const Ref<Object>& held) { return !held || held.Get() == object; });
}
inline void AddOnce(std::vector<Ref<Object>>& list, Object* object) {
  if (!Contains(list, object)) list.emplace_back(object);
}

}  // namespace Portal
