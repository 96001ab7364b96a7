#include "engine/scene/component.h"
#include "engine/ui/alpha_group.h"
#include "game/core/hubs/cut_scene_controller.h"

/// Keeps a part of the level's interface out of a cut scene: it fades out of sight and lets pointers through while
/// the scene plays, and comes back as it was when the scene ends. It only changes the object's own group, so
/// whatever shows or hides the object itself is left alone.
class HideInCutScene : public Component {
 public:
  void Describe(Fields& f) override { f("m_group", m_group); }

 private:
  void OnCreate() override {
    CutSceneController::transitionEvent.Subscribe(this, &HideInCutScene::OnCutScene);
    // A scene that ends without its closing transition still ends.
    CutSceneController::finishEvent.Subscribe(this, [this] { Show(true); });
  }

  void OnCutScene(bool /*isFull*/, float /*duration*/, bool finish) { Show(finish); }

  void Show(bool shown) {
    if (!m_group) return;
    m_group->alpha = shown ? 1.0f : 0.0f;
    m_group->blocksRaycasts = shown;
  }

  Ref<AlphaGroup> m_group;
};
REGISTER_COMPONENT(HideInCutScene);
