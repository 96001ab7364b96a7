#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/hubs/cut_scene_controller.h"

/// A choice in a cut scene: a timeline signal asks for the board, and the answer continues the scene, switches on
/// the chosen side's tracks, or ends the scene. Only the trigger whose board is up answers a result.
class CutSceneBoardTrigger : public Component {
 public:
  enum class ActionType { Continue = 0, ActiveGroup = 1, Stop = 2 };

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("mesage", mesage)("textOk", textOk)("textCancel", textCancel)("m_okAction", m_okAction)(
        "m_cancelAction", m_cancelAction)("m_showAds", m_showAds)("m_timeWaiting", m_timeWaiting)(
        "m_hasToPause", m_hasToPause)("okGroups", okGroups)("cancelGroup", cancelGroup);
    f.Action("OnTrigger", &CutSceneBoardTrigger::OnTrigger).Action("OnFastEnd", &CutSceneBoardTrigger::OnFastEnd);
  }

  void OnTrigger() {
    m_trigger = true;
    CutSceneController::PauseCutScene(m_hasToPause);
    CutSceneController::ActiveBoard(mesage, textOk, textCancel, m_showAds, m_timeWaiting, m_hasToPause);
  }

  /// Where a board that let the scene run on meets its hurried part: back to speed 1 with the chosen tracks on.
  void OnFastEnd() {
    if (m_hasToPause) return;
    CutSceneController::UpdateCutsceneSpeed(1);
    CutSceneController::ActiveGroups(true, m_result ? okGroups : cancelGroup);
  }

  std::string mesage;
  std::string textOk = "OK";
  std::string textCancel = "CANCEL";
  ActionType m_okAction = ActionType::Continue;
  ActionType m_cancelAction = ActionType::Stop;
  bool m_showAds = false;
  int m_timeWaiting = -1;  // seconds; 0 or less waits for ever
  bool m_hasToPause = true;
  std::vector<std::string> okGroups;
  std::vector<std::string> cancelGroup;

 private:
  static constexpr float kHurrySpeed = 3;

  void OnCreate() override {
    CutSceneController::boardResultEvent.Subscribe(this, &CutSceneBoardTrigger::OnBoardResult);
  }

  void OnStart() override { Run(IMuteGroups()); }

  Routine IMuteGroups() {
    co_await Frames(1);
    CutSceneController::ActiveGroups(false, okGroups);
    CutSceneController::ActiveGroups(false, cancelGroup);
  }

  void OnBoardResult(bool isOk) {
    if (!m_trigger) return;
    switch (isOk ? m_okAction : m_cancelAction) {
      case ActionType::Stop:
        CutSceneController::BeginFinish();
        break;
      case ActionType::ActiveGroup:
        m_result = isOk;
        if (m_hasToPause) {
          CutSceneController::ActiveGroups(true, isOk ? okGroups : cancelGroup);
          CutSceneController::PauseCutScene(false);
        } else {
          CutSceneController::UpdateCutsceneSpeed(kHurrySpeed);
        }
        break;
      case ActionType::Continue:
        CutSceneController::PauseCutScene(false);
        break;
    }
    m_trigger = false;
  }

  bool m_trigger = false;
  bool m_result = false;
};
REGISTER_COMPONENT(CutSceneBoardTrigger);
