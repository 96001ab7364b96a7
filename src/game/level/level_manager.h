#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

/// Puts the level in play: when the hub asks for the map, it loads the level's template ("level-<name>", or
/// "level-challenge-<name>" in the challenge mode) into its own object and tells the hub it is ready; at the finish
/// it records the progress; when it goes, the level and its bundle go with it.
class LevelManager : public Component {
 public:
  /// Every mode's root loads its level through one.
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.PlacedIn("mode-normal").PlacedIn("mode-challenge").PlacedIn("mode-helicopter").PlacedIn("mode-moto");
  }
  static constexpr std::string_view kLevelPrefix = "level-";
  static constexpr std::string_view kChallengePrefix = "level-challenge-";

  void OnLoad();
  void OnFinish(Vec2 startFinishPoint, Vec2 finishPoint);

  int LevelStart() const { return m_levelStart; }
  const std::string& LevelFullName() const { return m_levelFullName; }
  /// The level's object while it is in play.
  Object* Level() const { return m_handle; }

 private:
  static constexpr int kFramesBeforeLoad = 2;
  static constexpr int kHardestChallenge = 2;

  void OnCreate() override;
  void OnDestroy() override;
  Routine INormalLevel();
  Routine IChallengeLevel();
  /// Loads `name` and instantiates it under this object; when that fails, `m_handle` is none and `m_problem` says why.
  Routine IInstantiate(std::string name);

  int m_levelStart = 0;
  std::string m_levelFullName;
  Ref<Object> m_handle;
  std::string m_bundle;
  std::string m_problem;
};
