/*
 * Heals the player once on first contact and removes itself. Trigger and solid contacts share
 * Take, so the pack works with either kind of collider.
 */
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

/// A health pack: heals the player who runs into it.
class ObjectRecoverHp : public Component {
 public:
  void Describe(Fields& f) override { f("m_health", m_health)("m_audio", m_audio); }

 private:
  static constexpr float kHearing = 10;

  void OnTriggerEnter(Collider& other) override { Take(other.object()); }
  void OnCollisionEnter(const Collision& hit) override { Take(hit.other->object()); }

  void Take(const Object& other) {
    if (m_stop || !other.HasTag(GameConstant::TAG_PLAYER)) return;
    // Set before anything else happens, so a second contact cannot heal again.
    m_stop = true;
    // The sound is optional; a pack without a clip heals silently.
    if (m_audio) SoundManager::PlaySound3D(m_audio, kHearing, false, Position());
    GameController::UpdateHealth(m_health);
    object().Destroy();
  }

  int m_health = 0;
  AudioClipPtr m_audio;
  bool m_stop = false;
};
REGISTER_COMPONENT(ObjectRecoverHp);
