#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// The offer made when the player dies with no heart left: a countdown during which a rewarded video brings the
/// player back at the last checkpoint. The game is held while it counts; every way out lets it go.
class PanelRivive : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_textTime", m_textTime);
    f.Action("RiviveOnclick", &PanelRivive::RiviveOnclick).Action("CloseOnclick", &PanelRivive::CloseOnclick);
  }

  /// Opens the offer for `time` seconds of real time.
  void SetTime(int time);
  /// The video button.
  void RiviveOnclick();
  /// The give-up button.
  void CloseOnclick();

  bool IsCounting() const { return m_countdown.IsRunning(); }

 private:
  static constexpr float kQuitDelay = 0.5f;  // real seconds between giving up and leaving

  void OnCreate() override { m_restScale = object().LocalScale(); }
  void OnDisable() override;
  Routine ICountdown(int seconds);
  Routine IGiveUp();

  Ref<Label> m_textTime;
  RoutineHandle m_countdown;
  Vec2 m_restScale = kOne;
};
