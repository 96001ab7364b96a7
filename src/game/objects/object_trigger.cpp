#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"

/// An unseen zone that raises its key the first time the player walks in, then goes away.
class ObjectTrigger : public Component {
 public:
  void Describe(Fields& f) override { f("m_key", m_key)("m_value", m_value); }

 private:
  void OnTriggerEnter(Collider& other) override {
    if (m_stop || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    m_stop = true;
    GameController::DoTrigger(m_key, m_value);
    object().Destroy();
  }

  std::string m_key;
  bool m_value = true;
  bool m_stop = false;
};
REGISTER_COMPONENT(ObjectTrigger);
