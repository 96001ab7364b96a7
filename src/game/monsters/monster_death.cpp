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
  for (Object* child : std::vector<Object*>(copy.Children())) child->SetLocalScale(scale);
  return &copy;
}

Routine IExplode(Vec2 position, float delay) {
  co_await Seconds(delay);
  PlayExplosion(position, kExplodeDistance);
  GameController::ShakeCameraWeak();
}

}  // namespace MonsterDeath
