#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// A figure on a label that rolls over a second to each new value it is given, from the value it shows at that moment,
/// so that coins and hearts count up as they land. The coin counters of the home screen and its popups are these.
class RollingCounter {
 public:
  static constexpr float kRollSeconds = 1;
  using Format = std::string (*)(int value);

  explicit RollingCounter(Format format) : m_format(format) {}

  /// The label it writes, and the component whose tweens roll it.
  void Bind(Component& owner, Ref<Label> label);
  /// Stops a roll and takes `value` as the figure shown, without writing it: the next roll starts there.
  void Hold(int value);
  /// Writes `value` at once, leaving the figure the next roll starts from as it is.
  void Write(int value) const;
  /// Rolls to `value`; a value equal to the one shown is written at once.
  void RollTo(int value);
  void Stop() { m_roll.Kill(); }
  int Shown() const { return m_shown; }

  /// Grouped the way the player's language groups digits: "12,500".
  static std::string Coins(int value);
  static std::string Decimal(int value) { return std::to_string(value); }

 private:
  Format m_format;
  Component* m_owner = nullptr;
  Ref<Label> m_label;
  Tween m_roll;
  int m_shown = 0;
};
