#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

/// A sliding door: each time its key is raised it rises open or drops shut, whatever the key's state.
class ObjectDoor : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_key", m_key)("m_time", m_time)("m_distance", m_distance)("m_maskInteraction", m_maskInteraction)
        .Required("m_door", m_door)
        .Required("m_collider", m_collider)
        .Required("m_sprite", m_sprite);
  }

  void Open() {
    StartSound();
    KillTweens(*m_door);
    Animate(m_door).MoveLocalY(m_starPos.y + m_distance, m_time).OnComplete([this] {
      m_collider->SetEnabled(false);
      EndSound();
    });
  }
  void Close() {
    StartSound();
    m_collider->SetEnabled(true);
    KillTweens(*m_door);
    Animate(m_door).MoveLocalY(m_starPos.y, m_time).OnComplete([this] { EndSound(); });
  }

  bool m_state = false;

 private:
  static constexpr float kHearing = 10;

  void OnCreate() override {
    m_state = false;
    GameController::triggerEvent.Subscribe(this, &ObjectDoor::OnTrigger);
    m_starPos = m_door->LocalPosition();
  }
  void OnDestroy() override { KillTweens(*m_door); }

  void OnTrigger(const std::string& key, bool /*state*/) {
    if (key != m_key) return;
    const bool wasOpen = m_state;
    m_state = !m_state;
    wasOpen ? Close() : Open();
  }

  void StartSound() {
    if (!m_sound)
      m_sound = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, kHearing, true, Position());
  }
  void EndSound() {
    if (m_sound) m_sound->Destroy();
    m_sound = {};
  }

  std::string m_key;
  float m_time = 1;           // seconds of one slide
  float m_distance = 4;       // units the panel rises
  int m_maskInteraction = 1;  // read but not applied: the panel slides under the hood by the hood's draw order
  Ref<Object> m_door;
  Ref<Collider> m_collider;
  Ref<SpriteRenderer> m_sprite;
  Vec2 m_starPos;
  Ref<Object> m_sound;
};
REGISTER_COMPONENT(ObjectDoor);
