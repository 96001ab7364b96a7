#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/core/enums.h"

/// Brings in what the game needs from its bundles: at start-up the sound service, the tables, the next level's bundle
/// and the first scene; later the home or game scene in the background. A loaded scene waits for permission before it
/// replaces the present one.
class GameAssetManager : public Component {
 public:
  void Describe(Fields& f) override {
    f.PlacedIn("scene-Loading");
    f("m_assetSound", m_assetSound)("m_assetSceneHome", m_assetSceneHome)("m_assetSceneGame", m_assetSceneGame)(
        "m_assetWeapons", m_assetWeapons)("m_assetChallenges", m_assetChallenges)(
        "m_assetDailyReaward", m_assetDailyReaward)("m_assetWeaponOrder", m_assetWeaponOrder);
  }

  /// The first one made.
  static inline GameAssetManager* api = nullptr;
  /// A scene has loaded and waits for `ActiveScene`. Never raised for a load that failed.
  static inline Event<SceneState> completeEvent;

  /// Starts loading the scene for `state` in the background; `Loading` loads nothing.
  void LoadScene(SceneState state);
  /// Lets the scene that loaded last replace the present one.
  void ActiveScene() { m_activeScene = true; }

  /// Shows the boot scene "Loading" from the end of this frame, as at the start of the game.
  static void ShowBoot();
  /// The scene's name once active: "Home" or "Game".
  static std::string_view SceneName(SceneState state);

  /// Permission to activate the scene that loaded last; every new load clears it.
  bool m_activeScene = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Routine IBootLoad();
  Routine ILoadScene(SceneState state);
  /// Loads the scene and hands it over once permitted; a failed game scene falls back on the home scene.
  Routine ILoadAndActivate(SceneState state);
  const std::string& TemplateOf(SceneState state) const;
  /// The game cannot go on: says why and closes it.
  static void EndGame(const std::string& why);

  std::string m_assetSound = "sound-manager";  // template names and content entries
  std::string m_assetSceneHome = "scene-Home";
  std::string m_assetSceneGame = "scene-Game";
  std::string m_assetWeapons = "config/game";
  std::string m_assetChallenges = "config/challenge";
  std::string m_assetDailyReaward = "config/daily-reward";
  std::string m_assetWeaponOrder = "config/weapon-order";
  /// The load under way; a new one replaces it.
  RoutineHandle m_loading;
};
