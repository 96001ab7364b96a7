#pragma once

#include "engine/physics/rigidbody.h"
#include "game/combat/object_base.h"
#include "game/monsters/flyers/flyer_path.h"

/// What the flyers' deaths add to the monsters' shared pieces.
namespace FlyerDeath {

inline constexpr float kFullHearing = 100;  // the loud cry and blast of a flyer shot down
inline constexpr float kStoppedBlast = 50;  // a flyer the vehicle hub removes goes almost quietly

/// Plays "dead" on the monster's skeleton; gives its length in seconds (0 without one).
float PlayDead(ObjectBase& monster);
/// The death explosion at the monster's centre, `scale` times its x scale (the facing sign included).
void InitEffectDead(ObjectBase& monster, Object* effect, float scale);
/// Stops a dying flyer where it is and shows its end: its tweens and its patrol killed, `rigidbody` no longer
/// simulated and `body` hidden (either may be missing), the explosion at its centre and "dead" on track 0. Gives the
/// clip's length in seconds.
float StopAndPlayDead(ObjectBase& monster, FlyerPath& flight, Rigidbody* rigidbody, Object* body, Object* effect,
                      float scale);
/// Waits `delay` seconds, then a blast heard `distance` away, without shaking the camera.
Routine IExplode(Vec2 position, float delay, float distance);

}  // namespace FlyerDeath
