#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/core/enums.h"

/// The boot screen: reads the store and pet tables and the profile, runs the progress bar, starts the services one
/// frame apart, and lets the first scene in once it has loaded and the screen has shown for long enough.
class LoadingScene : public Component {
 public:
  /// Game seconds the boot screen shows at the least.
  static constexpr double kShortestShow = 5;

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.PlacedIn("scene-Loading");
    f.Required("m_process", m_process)("m_storeConfig", m_storeConfig)("m_petConfig", m_petConfig);
  }

  /// Kills the bar's running tween and fills it linearly to `target` over `time` game seconds.
  void DoProgress(float target, float time, std::function<void()> onComplete = {});
  void OnLoadResourceComplete(SceneState state);

 private:
  static constexpr float kFirstStretch = 0.85f;
  static constexpr float kFirstSeconds = 3;
  static constexpr float kSlowSeconds = 15;
  static constexpr float kFinalSeconds = 0.1f;

  void OnCreate() override;
  Routine IStartUp();
  void Finish();

  Ref<Image> m_process;
  std::string m_storeConfig = "config/store";  // content entries
  std::string m_petConfig = "config/pets";
  bool m_resourceComplete = false;
  double m_startTime = 0;
  Tween m_tweener;
};
