#pragma once

#include "engine/scene/component.h"

/// Lets its object outlive the scene it was made in, for a manager that does not keep itself.
class KeptObject : public Component {
 private:
  void OnCreate() override;
};
