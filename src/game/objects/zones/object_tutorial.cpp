#include "engine/physics/collider.h"
#include "game/core/enums.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"

/// A zone that opens the tutorial panel when the player walks in, once.
class ObjectTutorial : public Component {
 private:
  void OnTriggerEnter(Collider& other) override {
    if (m_used || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    m_used = true;
    GameController::ShowTutorial();
    object().Destroy();
  }

  bool m_used = false;
};
REGISTER_COMPONENT(ObjectTutorial);

/// A zone of the first level that switches on some of the control buttons and points the hand at one, once.
class ObjectTutorialInput : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_activeRight", m_activeRight)("m_activeLeft", m_activeLeft)("m_activeJump", m_activeJump)(
        "m_activeShoot", m_activeShoot)("m_activeShootAuto", m_activeShootAuto)("m_handPos", m_handPos);
  }

 private:
  void OnTriggerEnter(Collider& other) override {
    if (m_opened || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    m_opened = true;
    GameController::ActiveUIInput(m_activeRight, m_activeLeft, m_activeJump, m_activeShoot, m_activeShootAuto);
    GameController::ActiveHandUIInput(m_handPos);
    object().Destroy();
  }

  bool m_activeRight = false;
  bool m_activeLeft = false;
  bool m_activeJump = false;
  bool m_activeShoot = false;
  bool m_activeShootAuto = false;
  HandTutorialPos m_handPos = HandTutorialPos::None;
  bool m_opened = false;
};
REGISTER_COMPONENT(ObjectTutorialInput);
