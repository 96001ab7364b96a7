#pragma once

#include "engine/scene/component.h"

/// Marks the level screen's key icon, where a used key starts its flight to the gate.
class KeyTarget : public Component {
 public:
  static Object* Current() { return s_current.Get(); }

 private:
  void OnEnable() override { s_current = &object(); }

  static inline Ref<Object> s_current;
};
