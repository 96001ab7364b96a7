/*
 * Searches the scene once and keeps the hero with its movement controller, so later questions read
 * these references and the global health.
 */
#include "game/bosses/boss_target.h"

#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/main_model.h"
#include "game/core/player_state.h"
#include "game/player/player.h"

bool BossTarget::Find() {
  Object* found = nullptr;
  if (Player* player = Scene::Find<Player>()) {
    found = &player->object();
  } else if (Object* tagged = Scene::FindTagged(GameConstant::TAG_PLAYER); tagged && tagged->Get<PlayerState>()) {
    found = tagged;
  }
  // A search that finds nothing also clears what an earlier one had stored.
  m_object = found;
  m_controller = found ? found->Get<CharacterController2D>() : nullptr;
  return found != nullptr;
}

bool BossTarget::IsDead() const { return MainModel::health <= 0; }

bool BossTarget::IsGround() const { return !m_controller || m_controller->isGrounded; }
