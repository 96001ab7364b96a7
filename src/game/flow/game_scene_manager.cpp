/*
 * Plays one mode at a time under its own object and joins two events that may come in either
 * order: a scene has finished loading, and the level is ready to be left. The first sets
 * m_sceneLoaded, the second starts a routine that waits for that flag and then grants
 * GameAssetManager its permission.
 */
#include "game/flow/game_scene_manager.h"

#include "engine/scene/templates.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/flow/game_asset_manager.h"

REGISTER_COMPONENT(GameSceneManager);

void GameSceneManager::OnCreate() {
  // A game scene started without the boot (a process started again inside it) goes back through the boot.
  if (!MainController::reloadBoot) MainController::reloadBoot = &GameAssetManager::ShowBoot;
  GameAssetManager::completeEvent.Subscribe(this, &GameSceneManager::OnSceneLoaded);
  GameController::onReadySceneEvent.Subscribe(this, &GameSceneManager::OnReadyScene);
}

void GameSceneManager::OnStart() {
  MainModel::CheckModePlaying();
  OpenMode(MainModel::modePlaying);
}

const std::string& GameSceneManager::TemplateFor(ModeType mode) const {
  switch (mode) {
    case ModeType::Challenge:
      return m_challenge;
    case ModeType::Helicopter:
      return m_helicopter;
    case ModeType::Moto:
      return m_moto;
    case ModeType::Normal:
      break;
  }
  return m_game;
}

void GameSceneManager::OpenMode(ModeType mode) {
  SoundManager::StopMusic();
  // The previous mode's root goes before the new template is looked up, so a mode without a
  // template leaves nothing playing.
  if (m_currentScene) m_currentScene->Destroy();
  m_currentScene = nullptr;
  const std::string& name = TemplateFor(mode);
  Object* root = name.empty() ? nullptr : Templates::Find(name);
  if (!root) {
    Log::Warning("no template \"{}\" for this mode: nothing to play", name);
    return;
  }
  // The new root becomes a child of this object.
  m_currentScene = &Instantiate(*root, &object());
}

void GameSceneManager::OnSceneLoaded(SceneState /*state*/) { m_sceneLoaded = true; }

void GameSceneManager::OnReadyScene(ModeType /*mode*/, QuitGameReason /*reason*/) { Run(IWaitSceneLoaded()); }

Routine GameSceneManager::IWaitSceneLoaded() {
  while (!m_sceneLoaded) co_await EndOfFrame();
  // This ends the wait in ILoadAndActivate, which then changes the scene.
  if (GameAssetManager::api) GameAssetManager::api->m_activeScene = true;
  // Reset so that the next exit waits for a load of its own.
  m_sceneLoaded = false;
}
