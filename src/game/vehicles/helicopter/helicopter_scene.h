#pragma once

#include <string>

#include "game/core/enums.h"
#include "game/level/mode_screen.h"

/// The screen of a helicopter level, on the helicopter mode's root: it starts the level, opens and closes the view
/// around the hero, keeps the shared HUD in step with the hubs, and adds the flight clock (red for its last ten
/// seconds, held while the tutorial hand is up and for good once the helicopter is down) and the tutorial hand.
/// There is no revive in this mode: a crash fails the level.
class HelicopterScene : public ModeScreen {
 public:
  static constexpr float kRedSeconds = 10;
  static constexpr Color kRed{1, 0, 0, 1};

  void Describe(Fields& f) override;

  /// "Time: ss.ffs": the seconds within the minute and the hundredths, whole minutes left out.
  static std::string TimeText(float seconds);

  void SceneOut(QuitGameReason reason) override;
  void OnUpdateTimeHelicopter(float seconds);
  void OnReadyStart();
  void OnHandTutorialUI(bool active);
  void OnPauseTimePlay(bool pause) { m_isPauseTime = pause; }

 private:
  void Subscribe() override;
  void SetClock(float seconds);
  Routine ITimePlayingHelicopterCountDown(float time);

  Ref<Object> m_handTutorialUI;
  Ref<Label> m_textTimeCountDown;

  float m_timePlaying = 0;
  bool m_isPauseTime = false;
  RoutineHandle m_clock;
};
