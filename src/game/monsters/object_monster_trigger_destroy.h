#pragma once

#include <string>

#include "engine/scene/component.h"

/// Raises a level trigger key when its monster's object goes (a door that opens when its guard falls).
class ObjectMonsterTriggerDestroy : public Component {
 public:
  void Describe(Fields& f) override { f("m_key", m_key)("m_state", m_state); }

  void DoTrigger();

 private:
  void OnDestroy() override { DoTrigger(); }

  std::string m_key;
  bool m_state = false;
};
