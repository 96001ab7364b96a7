#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/object_base.h"

/// The pieces that the monsters' death sequences share.
namespace MonsterDeath {

inline constexpr float kCryDistance = 50;       // hearing range of a walker's death cry
inline constexpr float kQuietDistance = 1;      // a death cry meant to be barely heard
inline constexpr float kExplodeDistance = 100;  // hearing range of the blast a third into "dead"
inline constexpr float kNearExplodeDistance = 10;
inline constexpr float kDestroyMargin = 0.1f;  // seconds the object outlives its "dead" clip

/// One of the three death cries, at `position`.
void PlayCry(Vec2 position, float distance);
/// One of the two blasts, at `position`.
void PlayExplosion(Vec2 position, float distance);
/// A copy of `effect` under the monster's parent at `center`, its children scaled by `scale` (the sign of a mirrored
/// monster included); none without an effect.
Object* PlaceEffect(Object* effect, Object& monster, Vec2 center, Vec2 scale);
/// Waits `delay` seconds, then the blast and a weak camera shake.
Routine IExplode(Vec2 position, float delay);

/// What a walker's death switches off and leaves behind; any of them may be missing.
struct Remains {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Object* body = nullptr;
  Object* effect = nullptr;  // the explosion template
  float effectScale = 1;     // times the monster's x scale, the facing sign included
  Object* dropCoin = nullptr;
};
/// The walkers' death, after the base hooks: the cry, the coins, collider, body and physics off, the explosion at the
/// centre, "dead" on track 0 with the blast a third of the way in, and the object gone just after the clip.
void Walker(ObjectBase& monster, const Remains& remains);

}  // namespace MonsterDeath
