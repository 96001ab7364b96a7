/*
 * Stops a dying flyer, places its explosion and plays its death clip, returning the clip's length.
 * StopAndPlayDead joins the steps; IExplode is a separate routine for a delayed blast.
 */
#include "game/monsters/flyers/flyer_death.h"

#include "game/monsters/monster_death.h"

namespace FlyerDeath {
namespace {
constexpr std::string_view kDeadClip = "dead";
}  // namespace

float PlayDead(ObjectBase& monster) {
  if (!monster.spine) return 0;
  const Ref<TrackEntry> dead = monster.spine->SetAnimation(0, kDeadClip, false);
  return dead ? dead->EndTime() : 0;
}

void InitEffectDead(ObjectBase& monster, Object* effect, float scale) {
  const Vec2 at = monster.center ? monster.center->Position() : monster.Position();
  // The x scale is applied to both axes: a scale of 2 on a flyer with x scale -0.5 gives (-1, -1).
  MonsterDeath::PlaceEffect(effect, monster.object(), at, Vec2{1, 1} * scale * monster.object().LocalScale().x);
}

float StopAndPlayDead(ObjectBase& monster, FlyerPath& flight, Rigidbody* rigidbody, Object* body, Object* effect,
                      float scale) {
  KillTweens(monster.object());
  flight.Kill();
  if (rigidbody) rigidbody->SetSimulated(false);
  if (body) body->SetActive(false);
  InitEffectDead(monster, effect, scale);
  return PlayDead(monster);
}

Routine IExplode(Vec2 position, float delay, float distance) {
  co_await Seconds(delay);
  MonsterDeath::PlayExplosion(position, distance);
}

}  // namespace FlyerDeath
