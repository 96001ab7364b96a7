#pragma once

#include "engine/scene/component.h"

/// A setting of the home scene's map that the scene may give; nothing reads it yet.
class MapConfig : public Component {
 public:
  void Describe(Fields& f) override { f("experience", experience); }

  int experience = 100;
};
