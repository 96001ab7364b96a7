#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/level/cutscene/cut_scene_timeline.h"

/// The cut-scene actor: it plays its timeline once, from the moment the player walks into it (or its key is raised)
/// to the signal that calls `OnFinish`, with the controls locked and the view letterboxed or closed around it, and
/// then removes itself. It never starts while the level's opening transition runs: a start asked for before the
/// level is ready waits for it.
class ObjectActions : public Component {
 public:
  enum class State { None = 0, Begin = 1, BeginFinish = 2, Finish = 3 };

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("triggerKey", triggerKey)("transitionDuration", transitionDuration)(
        "activeBeginTransition", activeBeginTransition)("activeFinishTransition", activeFinishTransition)("stopMusic",
                                                                                                          stopMusic)
        .Optional("m_playable", m_playable);
    f.Action("OnFinish", &ObjectActions::OnFinish);
  }
  /// A timeline that never calls `OnFinish` would hold the player for good.
  void Verify(FieldReader& report) override;

  /// The timeline's last signal.
  void OnFinish();
  State GetState() const { return m_state; }

  std::string triggerKey;
  float transitionDuration = 2;  // seconds, each letterbox step
  bool activeBeginTransition = true;
  bool activeFinishTransition = true;
  bool stopMusic = true;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTrigger(const std::string& key, bool state);
  void OnNextAction();
  void OnPause(bool pause);
  void OnActiveGroups(bool active, const std::vector<std::string>& groups);
  void OnBeginFinish();
  void OnUpdateSpeed(float value);
  void OnLevelReady();
  void AskStart();
  Routine IStart();

  Ref<CutSceneTimeline> m_playable;
  State m_state = State::None;
  bool m_starting = false;
  bool m_waitingForLevel = false;
};
