#pragma once

#include "engine/scene/component.h"

/// Starts the in-app update check a while after the first real scene has shown, once per run.
class Loader : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.PlacedIn("scene-Loading");
  }
  /// Game seconds after the first scene.
  static constexpr double kDelay = 5;

  void OnSceneChanged();

 private:
  void OnCreate() override;
  Routine IInitInappUpdate();
};
