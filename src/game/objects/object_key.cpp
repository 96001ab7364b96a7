/*
 * Carries one key object through two stages, pickup and use. Pickup only hides the object, so that
 * a later keyActiveEvent can still show it and fly it to the given position, where it triggers its
 * name and destroys itself. m_stop guards the first stage and m_active the second.
 */
#include "engine/anim/ease.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/objects/key_target.h"

/// A named key: picked up into the player's pocket, and flown from the level screen's key icon into its gate when
/// used, where it raises its own name.
class ObjectKey : public Component {
 public:
  void Describe(Fields& f) override { f("m_key", m_key).Required("m_effect", m_effect); }

  void OnActive(const std::string& key, Vec2 position) {
    if (key != m_key || m_active) return;
    m_active = true;
    GameController::RemoveKey(m_key);
    KillTweens(object());
    // Killing the endless pulse can leave the scale anywhere between its two ends, so the base is
    // restored.
    object().SetLocalScale(m_baseScale);
    // Without an icon on screen the flight starts from where the key was.
    if (Object* icon = KeyTarget::Current()) {
      SetPosition(icon->Position());
      object().SetRotation(icon->Rotation());
    }
    object().SetActive(true);
    Animate().Move(position, kFlight).SetEase(Ease::OutQuad).OnComplete([this] {
      // Raised on arrival, half a second after RemoveKey, and before the object that owns the name
      // is destroyed.
      GameController::DoTrigger(m_key, true);
      object().Destroy();
    });
  }

 private:
  static constexpr float kPulse = 0.15f;     // units of growth
  static constexpr float kPulseTime = 0.2f;  // seconds each way
  static constexpr float kFlight = 0.5f;
  static constexpr float kHearing = 5;

  void OnCreate() override { m_baseScale = object().LocalScale(); }
  void OnStart() override {
    GameController::keyActiveEvent.Subscribe(this, &ObjectKey::OnActive);
    // A base scale of 1 swings between 1 and 1.15, one full swing taking 0.4 seconds.
    Animate()
        .Scale(m_baseScale + Vec2{kPulse, kPulse}, kPulseTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
  }
  void OnDestroy() override { KillTweens(object()); }

  void OnTriggerEnter(Collider& other) override {
    if (m_stop || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_EAT_ITEM, kHearing, false, Position());
    KillTweens(object());
    object().SetLocalScale(m_baseScale);
    m_stop = true;
    object().SetActive(false);
    // An effect left under the key would be hidden along with it, so it moves to the key's parent
    // first.
    m_effect->SetParent(object().Parent(), Keep::World);
    m_effect->SetPosition(Position());
    m_effect->SetActive(true);
    auto* spine = m_effect->GetInChildren<SkeletonAnimation>();
    // With no animation to wait for, the pickup is reported at once.
    if (!spine) {
      GameController::PickupKey(m_key);
      m_effect->Destroy();
      return;
    }
    Ref<Object> effect = m_effect;
    // The name and the effect are captured by value, so the callback does not depend on this
    // component. Testing the effect stops a further completion from reporting the key again.
    spine->Tracks().onComplete.Subscribe(spine, [key = m_key, effect](TrackEntry&) {
      if (!effect) return;
      GameController::PickupKey(key);
      effect->Destroy();
    });
  }

  std::string m_key;
  Ref<Object> m_effect;
  bool m_stop = false;
  bool m_active = false;
  Vec2 m_baseScale = kOne;
};
REGISTER_COMPONENT(ObjectKey);
