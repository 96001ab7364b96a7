/*
 * Arms a finish line when the point count runs out and completes the level on the player's first
 * touch. Point events also feed the goal display, which a boss event hides.
 */
#include "game/core/hubs/game_controller.h"
#include "game/objects/exit_gate.h"

/// The lit exit: a finish line that arms itself once every goal is taken, and goes straight on to the next level.
class ObjectHomeLight : public Component {
 public:
  static inline Event<bool> areaEvent;

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    m_goals.Describe(f);
    f.Required("m_hitBox", m_hitBox);
  }

  void OnStarUpdate(int value, GameController::Point, int) {
    m_goals.Count(value);
    // This only switches the line on; a later count above zero does not disarm it.
    if (value <= 0) m_hitBox->SetEnabled(true);
  }
  void OnArea(bool status) { m_area = status; }

 private:
  void OnCreate() override {
    GameController::updatePointEvent.Subscribe(this, &ObjectHomeLight::OnStarUpdate);
    GameController::activeBossEvent.Subscribe(this, [this](const Sprite*, bool) { m_goals.Hide(); });
    areaEvent.Subscribe(this, &ObjectHomeLight::OnArea);
    m_goals.Hide();
  }

  void OnTriggerEnter(Collider& other) override {
    if (m_stop || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    // Set before the two calls, so a second contact cannot complete the level twice.
    m_stop = true;
    // The exit has no walk of its own, so start and finish are the same point.
    GameController::Finish(Position(), Position());
    GameController::CompleteLevel(CompleteAction::NextLevel);
  }

  ExitGoals m_goals;
  Ref<Collider> m_hitBox;
  bool m_stop = false;
  bool m_area = false;
};
REGISTER_COMPONENT(ObjectHomeLight);
