/*
 * Spreads the signals of a helicopter run, from its start through play time and aiming to its end.
 * The functions hold no state and raise their events at once. Finish and KillAllMonsterAndBullet
 * share the same two kill events, so a monster or a shot needs no separate handling for the end of
 * the run.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The hub of the helicopter mode.
class HelicopterController {
 public:
  static inline Event<> onInitHelicopterEvent;
  static inline Event<> onBeginEvent;
  static inline Event<> onReadyEvent;
  static inline Event<> onFinishEvent;
  static inline Event<> onKillMonsterEvent;
  static inline Event<> onKillBulletEvent;
  static inline Event<> onStopAllMonsterEvent;
  static inline Event<float> onUpdateTimePlayEvent;
  static inline Event<Vec2, float> onUpdateLaserGunEvent;
  static inline Event<bool> onHandTutorialUIEvent;
  static inline Event<bool> onPauseTimePlay;

  static void Init() { onInitHelicopterEvent.Raise(); }
  static void Begin() { onBeginEvent.Raise(); }
  static void Ready() { onReadyEvent.Raise(); }
  /// Every monster and shot is gone before the finish is heard.
  static void Finish() {
    onKillMonsterEvent.Raise();
    onKillBulletEvent.Raise();
    onFinishEvent.Raise();
  }
  static void UpdateTimeUI(float seconds) { onUpdateTimePlayEvent.Raise(seconds); }
  // Clears the field as Finish does, but without onFinishEvent, so this alone does not announce
  // the end.
  static void KillAllMonsterAndBullet() {
    onKillMonsterEvent.Raise();
    onKillBulletEvent.Raise();
  }
  /// Ends with the shots, so none fired before can hit after.
  static void StopAllMonster() {
    // Asks the monsters to stop, not to die: onKillMonsterEvent is not raised here.
    onStopAllMonsterEvent.Raise();
    onKillBulletEvent.Raise();
  }
  static void UpdateLaserGun(Vec2 worldPos, float angle) { onUpdateLaserGunEvent.Raise(worldPos, angle); }
  static void HandTutorialUI(bool active) { onHandTutorialUIEvent.Raise(active); }
  static void PauseTimePlay(bool pause) { onPauseTimePlay.Raise(pause); }
};
