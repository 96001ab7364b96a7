/*
 * Passes cut scene signals between callers and subscribers that need not know each other. Each
 * function does nothing but raise its own event with the arguments it was given, so no state is
 * kept here and the order of calls is up to the callers. A board is a round trip: ActiveBoard
 * asks, and DoBoardResult brings the answer back.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

/// The hub of the cut scenes: between the actor that plays one, the scene transition, the boards and the cameras.
class CutSceneController {
 public:
  static inline Event<bool, float, bool> transitionEvent;
  static inline Event<> nextActionEvent;
  static inline Event<bool> pauseEvent;
  static inline Event<bool, std::vector<std::string>> activeGroupEvent;
  static inline Event<std::string, std::string, std::string, bool, int, bool> boardEvent;
  static inline Event<bool> boardResultEvent;
  static inline Event<> beginFinishEvent;
  static inline Event<> finishEvent;
  static inline Event<float> updateSpeedEvent;

  static void DoCutSceneTransition(bool isFull, float duration, bool finish) {
    transitionEvent.Raise(isFull, duration, finish);
  }
  static void NextCutSceneAction() { nextActionEvent.Raise(); }
  static void PauseCutScene(bool pause) { pauseEvent.Raise(pause); }
  static void ActiveGroups(bool active, const std::vector<std::string>& groups) {
    activeGroupEvent.Raise(active, groups);
  }
  static void ActiveBoard(const std::string& message, const std::string& textOk, const std::string& textCancel,
                          bool showAds, int timeWait, bool hasToPause) {
    boardEvent.Raise(message, textOk, textCancel, showAds, timeWait, hasToPause);
  }
  // The answer carries only the choice, not the board it belongs to, so a listener must know which
  // board it is waiting for.
  static void DoBoardResult(bool isOk) { boardResultEvent.Raise(isOk); }
  static void BeginFinish() { beginFinishEvent.Raise(); }
  static void Finish() { finishEvent.Raise(); }
  static void UpdateCutsceneSpeed(float speed) { updateSpeedEvent.Raise(speed); }
};
