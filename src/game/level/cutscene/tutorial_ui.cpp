#include "engine/scene/component.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

/// The tutorial panel on the level screen: it pops open when a tutorial zone asks, and its close button shows only
/// after a delay, so the player reads it first. It neither pauses the game nor stops the controls.
class TutorialUI : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.Required("m_panel", m_panel)
        .Required("m_content", m_content)
        .Required("m_buttonClose", m_buttonClose)("m_timeDelay", m_timeDelay);
    f.Action("CloseOnclick", &TutorialUI::CloseOnclick);
  }

  void OnShow() {
    m_buttonClose->SetActive(false);
    m_panel->SetActive(true);
    KillTweens(*m_content);
    m_content->SetLocalScale(0);
    Animate(m_content).Scale(1, kScaleSeconds).SetEase(Ease::OutBack);
    // Every opening runs its own timer; the first to end shows the button.
    After(m_timeDelay, [this] { m_buttonClose->SetActive(true); });
  }

  void CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
    m_buttonClose->SetActive(false);
    KillTweens(*m_content);
    Animate(m_content).Scale(0, kScaleSeconds).SetEase(Ease::InBack).OnComplete([this] { m_panel->SetActive(false); });
  }

 private:
  static constexpr float kScaleSeconds = 0.25f;

  void OnCreate() override { GameController::showTutorialEvent.Subscribe(this, &TutorialUI::OnShow); }

  Ref<Object> m_panel;
  Ref<Object> m_content;
  Ref<Object> m_buttonClose;
  float m_timeDelay = 3;  // seconds before the close button shows
};
REGISTER_COMPONENT(TutorialUI);
