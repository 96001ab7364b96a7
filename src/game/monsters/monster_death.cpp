/*
 * Builds the shared death sequence out of small parts that can also be called singly. Walker
 * sounds the cry, releases the coins and switches off the monster's pieces, then starts the
 * explosion effect and the clip. The clip's length sets both the time of the blast and the time
 * the object goes.
 */
#include "game/monsters/monster_death.h"

#include <array>
#include <string_view>

#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

namespace MonsterDeath {
namespace {
constexpr std::array<std::string_view, 3> kCries = {"enemy_die_1", "enemy_die_2", "enemy_die_3"};
constexpr std::array<std::string_view, 2> kBlasts = {"explode_1", "explode_2"};
constexpr std::string_view kDeadClip = "dead";
}  // namespace

void PlayCry(Vec2 position, float distance) {
  SoundManager::PlaySound3D(Random::Pick(kCries), distance, false, position);
}

void PlayExplosion(Vec2 position, float distance) {
  SoundManager::PlaySound3D(Random::Pick(kBlasts), distance, false, position);
}

Object* PlaceEffect(Object* effect, Object& monster, Vec2 center, Vec2 scale) {
  if (!effect) return nullptr;
  Object& copy = Instantiate(*effect, monster.Parent());
  copy.SetPosition(center);
  copy.SetActive(true);
  // Scales the children rather than the copy itself, walking a snapshot of the child list.
  for (Object* child : std::vector<Object*>(copy.Children())) child->SetLocalScale(scale);
  return &copy;
}

Routine IExplode(Vec2 position, float delay) {
  co_await Seconds(delay);
  PlayExplosion(position, kExplodeDistance);
  GameController::ShakeCameraWeak();
}

void Walker(ObjectBase& monster, const Remains& remains) {
  PlayCry(monster.Position(), kCryDistance);
  if (remains.dropCoin) remains.dropCoin->Send("Drop", monster.coin);
  if (remains.collider) remains.collider->SetEnabled(false);
  if (remains.rigidbody) remains.rigidbody->SetSimulated(false);
  if (remains.body) remains.body->SetActive(false);
  Object& object = monster.object();
  const Vec2 at = monster.center ? monster.center->Position() : monster.Position();
  // The x scale multiplies both axes: with effectScale 2 and a monster mirrored at -1 the children
  // get (-2, -2).
  PlaceEffect(remains.effect, object, at, Vec2{1, 1} * remains.effectScale * object.LocalScale().x);
  float length = 0;
  if (monster.spine) {
    if (Ref<TrackEntry> dead = monster.spine->SetAnimation(0, kDeadClip, false)) length = dead->EndTime();
  }
  // A 1.5 second clip puts the blast at 0.5 and the object's end at 1.6; with no clip the length
  // stays 0 and the object goes after 0.1.
  monster.Run(IExplode(monster.Position(), length / 3));
  object.Destroy(length + kDestroyMargin);
}

}  // namespace MonsterDeath
