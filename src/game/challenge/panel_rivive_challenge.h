#pragma once

#include "engine/ui/label.h"
#include "game/level/panel_rivive.h"

/// The offer made when the hero dies in an arena with no heart left: a countdown during which a rewarded video (which
/// also gives a heart) or the coins picked up in this arena bring the hero back. Each coin revive costs more.
class PanelRiviveChallenge : public PanelRivive {
 public:
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr float kBlinkStep = 0.1f;
  static constexpr int kVibrateMillis = 50;

  void Describe(Fields& f) override {
    PanelRivive::Describe(f);
    f.Required("m_textCoin", m_textCoin);
    f.Action("RiviveCoinOnclick", &PanelRiviveChallenge::RiviveCoinOnclick);
  }

  /// Opens the offer for `seconds` of real time, at the price of the `coinRevives`-th coin revive.
  void Initialized(int seconds, int coinRevives);
  void RiviveCoinOnclick();

  /// The level coins the next coin revive takes.
  int Price() const;

 private:
  std::function<void()> VideoReward() const override;
  Routine IBlink();

  Ref<Label> m_textCoin;
  int m_currentRiviveCoin = 1;
};
