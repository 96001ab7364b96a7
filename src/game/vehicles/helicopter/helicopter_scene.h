#pragma once

#include <string>

#include "game/core/enums.h"
#include "game/level/mode_screen_hud.h"

/// The screen of a helicopter level, on the helicopter mode's root: it starts the level, opens and closes the view
/// around the hero, keeps the shared HUD in step with the hubs, and adds the flight clock (red for its last ten
/// seconds, held while the tutorial hand is up and for good once the helicopter is down) and the tutorial hand.
/// There is no revive in this mode: a crash fails the level.
class HelicopterScene : public ModeScreenHud {
 public:
  static constexpr float kRedSeconds = 10;
  static constexpr Color kRed{1, 0, 0, 1};

  void Describe(Fields& f) override;

  /// "Time: ss.ffs": the seconds within the minute and the hundredths, whole minutes left out.
  static std::string TimeText(float seconds);

  void OnTargetUpdate(TargetType type);
  void OnLevelLoaded();
  void OnShowRevive(int seconds);
  void OnShowHome(QuitGameReason reason);
  void OnPauseAllProcess(bool pause);
  void OnUpdateTimeHelicopter(float seconds);
  void OnReadyStart();
  void OnHandTutorialUI(bool active);
  void OnPauseTimePlay(bool pause) { m_isPauseTime = pause; }

  float TimePlaying() const { return m_timePlaying; }
  bool IsPauseTime() const { return m_isPauseTime; }
  bool IsReady() const { return m_ready; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Subscribe();
  void CheckInternet();
  void SetClock(float seconds);
  Routine ITimePlayingHelicopterCountDown(float time);

  Ref<Object> m_handTutorialUI;
  Ref<Label> m_textTimeCountDown;
  Ref<Object> m_panelRivive;

  Ref<Object> m_player;
  float m_timePlaying = 0;
  bool m_isPauseTime = false;
  bool m_ready = false;
  bool m_readyToCheckInternet = false;
  RoutineHandle m_clock;
};
