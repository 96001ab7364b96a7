#pragma once

#include "game/combat/object_base.h"

/// What the flyers' deaths add to the monsters' shared pieces.
namespace FlyerDeath {

inline constexpr float kFullHearing = 100;  // the loud cry and blast of a flyer shot down
inline constexpr float kStoppedBlast = 50;  // a flyer the vehicle hub removes goes almost quietly

/// Plays "dead" on the monster's skeleton; gives its length in seconds (0 without one).
float PlayDead(ObjectBase& monster);
/// The death explosion at the monster's centre, `scale` times its x scale (the facing sign included).
void InitEffectDead(ObjectBase& monster, Object* effect, float scale);
/// Waits `delay` seconds, then a blast heard `distance` away, without shaking the camera.
Routine IExplode(Vec2 position, float delay, float distance);

}  // namespace FlyerDeath
