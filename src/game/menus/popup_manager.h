#pragma once

#include <any>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/enums.h"

/// Shows and hides the home scene's popups, one ordinary popup in front at a time, the others queued in order of
/// request. It answers the menu hub's open and close requests only; nothing calls it directly. Each popup is an
/// object with a child "panel" that opens and closes with a scale; a popup that the scene does not hold is made from
/// the template "popup-<type in kebab case>" ("popup-daily-reward") the first time it is asked for, and one that has
/// neither is skipped with a warning, as if it had opened and closed at once.
class PopupManager : public Component {
 public:
  /// A request waiting for the popups in front to close.
  struct PopupData {
    PopupType pType;
    std::any data;
  };

  void Describe(Fields& f) override;

  void OnOpenPopup(PopupType type, const std::any& data);
  void OnClosePopup(PopupType type) { ClosePopup(type); }
  /// Shows one popup at once, queue or not.
  void OpenPopup(PopupType type, const std::any& data);
  void ClosePopup(PopupType type);

  /// Whether a popup of this type can be shown: the scene holds it or its template exists.
  bool Has(PopupType type);
  /// The popup object of the type, made from its template if need be; none when there is neither.
  Object* PopupOf(PopupType type);
  /// The template a popup is made from when the scene does not hold it: "popup-lucky-spin".
  static std::string TemplateName(PopupType type);

  /// The popups shown and recorded open, in opening order.
  const std::vector<Ref<Object>>& Opened() const { return m_prev; }
  const std::vector<PopupData>& Queued() const { return m_queue; }
  /// The lucky wheel is shown, whether or not it is recorded open: it is not when it opened on an empty screen, so
  /// what comes up over it may close first.
  bool WheelUp() const;

  // The developer gesture: left, centre, right, each within a second of the one before.
  void CheatLeftOnclick();
  void CheatCenterOnclick();
  void CheatRightOnclick();

 private:
  static constexpr float kOpenSeconds = 0.25f;
  static constexpr float kCloseSeconds = 0.25f;
  static constexpr float kScale = 0.8f;
  static constexpr float kFullScale = 1.0f;
  static constexpr float kCheatSeconds = 1;  // allowed between two taps of the gesture
  static constexpr int kCheatIdle = -1;
  static constexpr const char* kLuckySpinClip = "LuckySpin_Open";

  void OnCreate() override;
  /// Deactivates the popup and shows what comes next: the next queued popup, or the home panel.
  void Finish(PopupType type, Object& popup);
  void ShowNext();
  void CheatStep(int expected, int next);
  Routine DelayResetCheat();

  std::map<PopupType, Ref<Object>> m_popups;  // the scene's popups by type
  std::map<PopupType, Ref<Object>> m_made;    // those made from templates
  std::set<PopupType> m_warned;
  Ref<Object> m_layer;  // where popups made from templates go
  Ref<Object> m_cheat;
  std::vector<PopupData> m_queue;
  std::vector<Ref<Object>> m_prev;
  std::vector<PopupType> m_startNowPopup;
  std::vector<PopupType> m_scalePopup;
  int m_cheatCounter = kCheatIdle;
};

/// The developer popup: a map level to jump to.
class PopupCheat : public Component {
 public:
  void Describe(Fields& f) override;

  void OkOnclick();
  void CloseOnlick();

 private:
  Ref<class TextInput> m_input;
};
