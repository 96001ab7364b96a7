#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/enums.h"

/// The game scene's director: settles which mode is played, puts that mode's root under itself, and at a level's exit
/// lets the next scene in once it has loaded.
class GameSceneManager : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.PlacedIn("scene-Game");
    f("m_game", m_game)("m_challenge", m_challenge)("m_helicopter", m_helicopter)("m_moto", m_moto);
  }

  void OnSceneLoaded(SceneState state);
  void OnReadyScene(ModeType mode, QuitGameReason reason);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OpenMode(ModeType mode);
  Routine IWaitSceneLoaded();
  const std::string& TemplateFor(ModeType mode) const;

  // Template names; a mode whose template is not in the build opens nothing.
  std::string m_game = "mode-normal";
  std::string m_challenge = "mode-challenge";
  std::string m_helicopter = "mode-helicopter";
  std::string m_moto = "mode-moto";
  Ref<Object> m_currentScene;
  bool m_sceneLoaded = false;
};
