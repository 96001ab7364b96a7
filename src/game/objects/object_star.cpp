#include "engine/physics/collider.h"
#include "game/core/enums.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

/// A star, one of the level's goals: the player picks it up by touching it, and it counts as reached, so the HUD's
/// count and the cell that waits for every goal see it.
class ObjectStar : public Component {
 private:
  void OnStart() override {
    GameController::UpdateTarget(TargetType::Star);
    m_stop = false;
  }
  void OnTriggerEnter(Collider& other) override {
    if (m_stop || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    auto* player = other.object().Get<Player>();
    if (!player) return;
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false);
    m_stop = true;
    GameController::UpdatePoint(1, Position(), player->Direction());
    object().Destroy();
  }

  bool m_stop = false;
};
REGISTER_COMPONENT(ObjectStar);
