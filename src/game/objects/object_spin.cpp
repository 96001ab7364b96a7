/*
 * A player-tagged collider entering the trigger adds one spin, plays a sound at this spot and logs
 * an impression, after which the object destroys itself.
 */
#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"

/// A lucky-spin token: one more spin of the wheel for the player who touches it.
class ObjectSpin : public Component {
 private:
  static constexpr float kHearing = 5;

  void OnStart() override { m_opened = false; }
  void OnTriggerEnter(Collider& other) override {
    if (m_opened || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    // Latched before the reward calls, so another of the player's colliders entering before the
    // object is gone adds no second spin.
    m_opened = true;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CHECK_POINT, kHearing, false, Position());
    GameController::UpdateSpinQuantityIngame(1, Position());
    TrackingManager::ImpressionButton("IMPRESSION_OBJECT_SPIN");
    object().Destroy();
  }

  bool m_opened = false;
};
REGISTER_COMPONENT(ObjectSpin);
