#pragma once

#include <vector>

#include "engine/scene/component.h"

class Toggle;

/// At most one of its toggles is on; with `allowSwitchOff` unset, tapping the one that is on leaves it on.
class ToggleGroup : public Component {
 public:
  void Describe(Fields& f) override { f("allowSwitchOff", allowSwitchOff); }

  /// The toggle that is on, or none.
  Toggle* Active() const;

  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  void Join(Toggle& toggle);
  void Leave(const Toggle& toggle);
  /// `toggle` came on: the others go off.
  void TurnedOn(const Toggle& toggle);

  std::vector<Ref<Toggle>> m_toggles;
};
