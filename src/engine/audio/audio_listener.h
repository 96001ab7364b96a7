#pragma once

#include "engine/scene/component.h"

/// Where positioned sounds are heard from, usually on the camera. The newest awake one counts; with none, sounds are
/// heard from the world's origin.
class AudioListener : public Component {
 public:
  static Vec2 Where();

 private:
  void OnEnable() override;
  void OnDisable() override;
};
