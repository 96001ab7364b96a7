#include "engine/scene/component.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"

/// A timeline step that hands the player a skin: lent for this level, or given for good and worn from now on.
class CutSceneSkin : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_skin", m_skin)("m_isTry", m_isTry);
    f.Action("OnSkin", &CutSceneSkin::OnSkin);
  }

  void OnSkin() {
    if (m_isTry) {
      MainController::TrySkin(m_skin, false);
      return;
    }
    MainController::BuyCoinSkin(0, m_skin, false);
    MainController::SelectSkin(m_skin);
  }

 private:
  int m_skin = 1;
  bool m_isTry = false;
};
REGISTER_COMPONENT(CutSceneSkin);

/// A signal target that marks the rescue in a timeline; the scene's own tracks show it.
class CutSceneRescue : public Component {
 public:
  void Describe(Fields& f) override { f.Action("OnRescue", &CutSceneRescue::OnRescue); }
  void OnRescue() {}
};
REGISTER_COMPONENT(CutSceneRescue);

/// Keeps the cut scenes under it to the first level: anywhere else it switches itself off.
class LockCutscene : public Component {
 private:
  void OnStart() override {
    if (MainModel::mapLevel != 0) object().SetActive(false);
  }
};
REGISTER_COMPONENT(LockCutscene);

/// A timeline step that lends the player a team for this level: the swap bar shows it.
class CutSceneTeam : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_team", m_team);
    f.Action("OnTeam", &CutSceneTeam::OnTeam);
  }

  void OnTeam() { MainController::TryTeam(m_team); }

 private:
  int m_team = 1;
};
REGISTER_COMPONENT(CutSceneTeam);

/// A timeline step that begins the end of its cut scene, as a board's stop does: the end step of the letterbox runs
/// (the swap bar's hand and the reload hear it), then the timeline plays on to its last signal.
class CutSceneEnding : public Component {
 public:
  void Describe(Fields& f) override { f.Action("OnEnding", &CutSceneEnding::OnEnding); }
  void OnEnding() { CutSceneController::BeginFinish(); }
};
REGISTER_COMPONENT(CutSceneEnding);
