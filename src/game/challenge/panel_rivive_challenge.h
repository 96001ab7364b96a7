#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// The offer made when the hero dies in an arena with no heart left: a countdown during which a rewarded video (which
/// also gives a heart) or the coins picked up in this arena bring the hero back. Each coin revive costs more.
class PanelRiviveChallenge : public Component {
 public:
  static constexpr float kQuitDelay = 0.5f;  // real seconds between giving up and leaving
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr float kBlinkStep = 0.1f;
  static constexpr int kVibrateMillis = 50;

  void Describe(Fields& f) override {
    f("m_textTime", m_textTime)("m_textCoin", m_textCoin);
    f.Action("RiviveOnclick", &PanelRiviveChallenge::RiviveOnclick)
        .Action("RiviveCoinOnclick", &PanelRiviveChallenge::RiviveCoinOnclick)
        .Action("CloseOnclick", &PanelRiviveChallenge::CloseOnclick);
  }

  /// Opens the offer for `seconds` of real time, at the price of the `coinRevives`-th coin revive.
  void Initialized(int seconds, int coinRevives);
  void RiviveOnclick();
  void RiviveCoinOnclick();
  void CloseOnclick();

  /// The level coins the next coin revive takes.
  int Price() const;
  bool IsCounting() const { return m_countdown.IsRunning(); }

 private:
  void OnCreate() override { m_restScale = object().LocalScale(); }
  void OnDisable() override;
  Routine ICountdown(int seconds);
  Routine IGiveUp();
  Routine IBlink();

  Ref<Label> m_textTime;
  Ref<Label> m_textCoin;
  int m_currentRiviveCoin = 1;
  RoutineHandle m_countdown;
  Vec2 m_restScale = kOne;
};
