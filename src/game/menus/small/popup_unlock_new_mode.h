#pragma once

#include "engine/scene/component.h"

/// The banner that announces the challenge mode; it goes by itself after a few seconds and points the way to it.
class PopupUnlockNewMode : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_fxFire", m_fxFire).Action("CloseOnclick", &PopupUnlockNewMode::CloseOnclick);
  }

  void CloseOnclick();

 private:
  static constexpr float kFireDelay = 0.75f;
  static constexpr float kShownSeconds = 3.5f;

  void OnEnable() override;
  Routine IWaitFxFire();
  Routine IWaitUnlockNewMode(float time);

  Ref<Object> m_fxFire;
  bool m_started = false;
  RoutineHandle m_fire;
  RoutineHandle m_wait;
};
