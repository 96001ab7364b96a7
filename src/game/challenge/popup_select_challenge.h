#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// The list of arenas on the home screen: a card per arena of the challenge table, the coins held, and the countdown
/// to the wipe of all challenge progress every six hours (it runs while the list is shown).
class PopupSelectChallenge : public Component {
 public:
  static constexpr float kCountSeconds = 1;

  void Describe(Fields& f) override;

  void OnUpdateCoin(int coins);
  void OnUpdateCoinAnimation(int coins);
  void CloseOnclick();
  /// Makes the cards again and restarts the countdown.
  void DisplayLevels();

  /// Seconds to the next wipe, from the stored time of the last.
  static double SecondsToReset();
  /// "RESET IN hh:mm:ss".
  static std::string ResetText(double seconds);

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine IResetCountdown();

  Ref<Label> m_textCoin;
  Ref<Label> m_textTimeReset;
  Ref<Object> m_content;
  Ref<Object> m_item;
  Ref<Object> m_completedFinishCoin;
  int m_currentCoins = 0;
  RoutineHandle m_countdown;
  Tween m_coinTween;
};
