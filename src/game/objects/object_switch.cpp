#include <vector>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

/// A lever on a hinge: flipping its arm past the ends of its swing raises its keys. Levers that share a sync label
/// copy the lever the player touched last, so only that one raises anything.
class ObjectSwitch : public Component {
 public:
  static inline Event<Vec2, float, std::string, bool> s_syncTransformEvent;
  static inline Event<Object*> s_masterEvent;

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_keys", m_keys)("m_syncKey", m_syncKey)("m_invert", m_invert)
        .Required("m_switchJoin", m_switchJoin)
        .Required("m_switchIcon", m_switchIcon);
  }

  void OnMaster(Object* other) { m_master = other == &object(); }
  void OnSyncTransform(Vec2 position, float rotation, const std::string& key, bool state) {
    if (m_master || key != m_syncKey) return;
    m_switchJoin->SetLocalPosition(position);
    m_switchJoin->SetLocalRotation(rotation);
    m_on = state;
  }

  bool m_on = false;
  bool m_master = false;

 private:
  static constexpr float kOffFrom = 315;  // degrees: at or past it the lever is off (on when inverted)
  static constexpr float kOnFrom = 45;
  static constexpr float kHearing = 5;

  void OnCreate() override {
    m_on = false;
    s_syncTransformEvent.Subscribe(this, &ObjectSwitch::OnSyncTransform);
    s_masterEvent.Subscribe(this, &ObjectSwitch::OnMaster);
  }

  void OnUpdate() override {
    float z = std::fmod(m_switchJoin->LocalRotation(), 360.0f);
    if (z < 0) z += 360;
    bool flipped = false;
    if (m_on != m_invert && z >= kOffFrom) {
      m_on = m_invert;
      flipped = true;
    } else if (m_on == m_invert && z <= kOnFrom) {
      m_on = !m_invert;
      flipped = true;
    }
    if (flipped && m_master) {
      for (const std::string& key : m_keys) {
        SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SWITCH, kHearing, false, Position());
        GameController::DoTrigger(key, m_on);
      }
    }
    m_switchIcon->SetLocalRotation(z);
    if (m_master)
      s_syncTransformEvent.Raise(m_switchJoin->LocalPosition(), m_switchJoin->LocalRotation(), m_syncKey, m_on);
  }

  void OnTriggerEnter(Collider& other) override {
    if (other.object().HasTag(GameConstant::TAG_PLAYER) && !m_master) s_masterEvent.Raise(&object());
  }

  std::vector<std::string> m_keys;
  std::string m_syncKey = "SYNC-KEY-1";
  bool m_invert = false;
  Ref<Object> m_switchJoin;
  Ref<Object> m_switchIcon;
};
REGISTER_COMPONENT(ObjectSwitch);
