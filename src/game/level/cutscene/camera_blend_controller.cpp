#include "engine/scene/component.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"

/// On a cut scene's virtual camera: sets how long the blend into it takes each time it wakes, and can put it to
/// sleep when the scene begins to end, so that the view goes back to the player.
class CameraBlendController : public Component {
 public:
  void Describe(Fields& f) override { f("m_blendTime", m_blendTime)("m_hasToBeDisable", m_hasToBeDisable); }

 private:
  void OnCreate() override {
    CutSceneController::beginFinishEvent.Subscribe(this, &CameraBlendController::OnCutsceneEnd);
  }
  void OnEnable() override { GameController::UpdateBlendTime(m_blendTime); }
  void OnCutsceneEnd() {
    if (m_hasToBeDisable) object().SetActive(false);
  }

  float m_blendTime = 1;  // seconds
  bool m_hasToBeDisable = false;
};
REGISTER_COMPONENT(CameraBlendController);
