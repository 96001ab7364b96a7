/*
 * Relays the motorbike mode's signals from callers to subscribers through static events, and keeps
 * no mode state itself.
 */
#pragma once

#include "engine/core/event.h"

/// The hub of the motorbike mode.
class MotoController {
 public:
  static inline Event<> onBeginEvent;
  static inline Event<> onFinishEvent;
  static inline Event<> onCompletedEvent;
  static inline Event<> onFailedEvent;
  static inline Event<> onKillMonsterEvent;
  static inline Event<> onStopAllMonsterEvent;
  static inline Event<float> onDistanceCameraEvent;

  static void Begin() { onBeginEvent.Raise(); }
  static void CompletedMission() { onCompletedEvent.Raise(); }
  static void FailedMission() { onFailedEvent.Raise(); }
  // Raises the kill event ahead of the finish event, so ending the mode always signals the
  // monsters' removal too.
  static void Finish() {
    onKillMonsterEvent.Raise();
    onFinishEvent.Raise();
  }
  static void StopAllMonster() { onStopAllMonsterEvent.Raise(); }
  static void DistanceCamera(float offsetX) { onDistanceCameraEvent.Raise(offsetX); }
};
