#include "engine/ui/text_renderer.h"
#include "game/core/hubs/game_controller.h"
#include "game/objects/exit_gate.h"

/// The lit exit: a finish line that arms itself once every goal is taken, and goes straight on to the next level.
class ObjectHomeLight : public Component {
 public:
  static inline Event<bool> areaEvent;

  void Describe(Fields& f) override {
    f("m_textStar", m_textStar)("m_hitBox", m_hitBox)("m_starIcon", m_starIcon)("m_ballIcon", m_ballIcon);
  }

  void OnStarUpdate(int value, GameController::Point, int) {
    if (m_textStar) m_textStar->text = std::to_string(value);
    if (value <= 0 && m_hitBox) m_hitBox->SetEnabled(true);
  }
  void OnArea(bool status) { m_area = status; }

 private:
  void OnCreate() override {
    GameController::updatePointEvent.Subscribe(this, &ObjectHomeLight::OnStarUpdate);
    GameController::activeBossEvent.Subscribe(this, [this](const Sprite*, bool) { HideGoals(); });
    areaEvent.Subscribe(this, &ObjectHomeLight::OnArea);
    HideGoals();
  }
  void HideGoals() {
    for (Object* hidden : {m_starIcon.Get(), m_ballIcon.Get()}) {
      if (hidden) hidden->SetActive(false);
    }
    if (m_textStar) m_textStar->object().SetActive(false);
  }

  void OnTriggerEnter(Collider& other) override {
    if (m_stop || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    m_stop = true;
    GameController::Finish(Position(), Position());
    GameController::CompleteLevel(CompleteAction::NextLevel);
  }

  Ref<TextRenderer> m_textStar;
  Ref<Collider> m_hitBox;
  Ref<Object> m_starIcon;
  Ref<Object> m_ballIcon;
  bool m_stop = false;
  bool m_area = false;
};
REGISTER_COMPONENT(ObjectHomeLight);
