/*
 * Pulses until the player touches it, then reports one treasure key with its place and the
 * player's direction, and destroys itself. Trigger and solid contacts both end in Touch, so the
 * pickup works with either kind of collider.
 */
#include "engine/anim/ease.h"
#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

/// The treasure key: counted towards the home screen's treasure, not a door key.
class ObjectKeySpecial : public Component {
 public:
  void Describe(Fields& f) override { f.Optional("m_effect", m_effect); }

 private:
  static constexpr float kPulse = 0.15f;     // units of growth
  static constexpr float kPulseTime = 0.2f;  // seconds each way

  void OnCreate() override { m_baseScale = object().LocalScale(); }
  void OnStart() override {
    Animate()
        .Scale(m_baseScale + Vec2{kPulse, kPulse}, kPulseTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
  }
  // The pulse repeats forever, so it must be ended along with the object it scales.
  void OnDestroy() override { KillTweens(object()); }
  void OnTriggerEnter(Collider& other) override { Touch(other.object()); }
  // A key dropped by ObjectDummy has a solid box and a rigidbody so that it can fall, and is
  // therefore met as a collision.
  void OnCollisionEnter(const Collision& hit) override { Touch(hit.other->object()); }

  void Touch(Object& other) {
    if (m_stop || !other.HasTag(GameConstant::TAG_PLAYER)) return;
    auto* player = other.Get<Player>();
    if (!player) return;
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false);
    KillTweens(object());
    object().SetLocalScale(m_baseScale);
    // One touch can arrive through both callbacks; the flag lets only the first count.
    m_stop = true;
    GameController::UpdateKeyTreasure(1, Position(), player->Direction());
    object().Destroy();
  }

  Ref<Object> m_effect;
  bool m_stop = false;
  Vec2 m_baseScale = kOne;
};
REGISTER_COMPONENT(ObjectKeySpecial);
