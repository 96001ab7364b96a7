#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// The offer made when the player dies with no heart left: a countdown during which a rewarded video brings the
/// player back at the last checkpoint. The game is held while it counts; every way out lets it go.
class PanelRivive : public Component {
 public:
  static constexpr float kQuitDelay = 0.5f;  // real seconds between giving up and leaving

  void Describe(Fields& f) override {
    f.Required("m_textTime", m_textTime);
    f.Action("RiviveOnclick", &PanelRivive::RiviveOnclick).Action("CloseOnclick", &PanelRivive::CloseOnclick);
  }

  /// Opens the offer for `time` seconds of real time.
  void SetTime(int time);
  /// The video button.
  void RiviveOnclick();
  /// The give-up button.
  void CloseOnclick();

  bool IsCounting() const { return m_countdown.IsRunning(); }

 protected:
  /// What a watched video does: the revive and its count. Made when the button is pressed, it runs even when the
  /// panel is gone by the time the video ends.
  virtual std::function<void()> VideoReward() const;

  RoutineHandle m_countdown;

 private:
  void OnCreate() override { m_restScale = object().LocalScale(); }
  void OnDisable() override;
  Routine ICountdown(int seconds);
  Routine IGiveUp();

  Ref<Label> m_textTime;
  Vec2 m_restScale = kOne;
};
