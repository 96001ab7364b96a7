#include <string>

#include "game/core/hubs/game_controller.h"
#include "game/objects/carriers/moving_platform.h"

/// Runs the lift course of the platform beside it forwards when its key turns on and backwards when it turns off.
class ObjectActiveElevatorPath : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_key", m_key);
  }

 private:
  void OnCreate() override {
    m_state = false;
    m_movingPlatform = Get<MovingPlatform>();
    GameController::triggerEvent.Subscribe(this, &ObjectActiveElevatorPath::OnTrigger);
  }

  void OnDestroy() override { KillTweens(object()); }

  void OnTrigger(const std::string& key, bool state) {
    if (key != m_key || state == m_state || !m_movingPlatform) return;
    m_state = state;
    if (state) {
      m_movingPlatform->MoveForward();
    } else {
      m_movingPlatform->MoveBackward();
    }
  }

  std::string m_key;
  bool m_state = false;
  Ref<MovingPlatform> m_movingPlatform;
};
REGISTER_COMPONENT(ObjectActiveElevatorPath);
