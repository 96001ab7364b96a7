/*
 * Runs the start-up sequence as one routine and loads scenes as another. Start-up instantiates the
 * sound service, reads the tables one after another, warms up the next level and then calls
 * LoadScene. A scene load announces itself through completeEvent and then waits, frame by frame,
 * until m_activeScene is set; only then does it change the scene. A table that fails closes the
 * game, while a missing sound service or level is only logged.
 */
#include "game/flow/game_asset_manager.h"

#include <SDL.h>

#include "engine/assets/assets.h"
#include "engine/core/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/core/save_notice.h"

REGISTER_COMPONENT(GameAssetManager);

namespace {

constexpr std::string_view kTemplatePrefix = "template/";
constexpr std::string_view kLevelPrefix = "level-";
constexpr std::string_view kBootScene = "Loading";
constexpr std::string_view kBootTemplate = "scene-Loading";

std::string TemplateEntry(std::string_view name) { return std::string(kTemplatePrefix) + std::string(name); }

/// A load that failed because no bundle lists the entry at all, rather than one whose bundle could not be had.
bool IsAbsent(const AssetLoad& load) {
  // All three conditions are needed: a failed load that names a bundle, or whose entry Content
  // does have, is a real failure and must not pass for a build without that scene.
  return load.Failed() && load.BundleName().empty() && !Content::Has(load.Name());
}

}  // namespace

void GameAssetManager::OnCreate() {
  MainController::reloadBoot = &GameAssetManager::ShowBoot;
  if (!api) api = this;
  // The object has to outlive the scene it was placed in, because later scene loads run on this
  // component.
  Scene::KeepAcrossScenes(object());
  SaveNotice::Watch();
  Run(IBootLoad());
}

void GameAssetManager::OnDestroy() {
  // Only the instance that api points to clears it, so destroying a later one leaves the first in
  // place.
  if (api == this) api = nullptr;
}

std::string_view GameAssetManager::SceneName(SceneState state) {
  switch (state) {
    case SceneState::Home:
      return "Home";
    case SceneState::Game:
      return "Game";
    case SceneState::Loading:
      break;
  }
  return "Loading";
}

void GameAssetManager::ShowBoot() {
  Scene::Change(std::string(kBootScene), Data::Map({{"template", std::string(kBootTemplate)}}));
}

const std::string& GameAssetManager::TemplateOf(SceneState state) const {
  return state == SceneState::Home ? m_assetSceneHome : m_assetSceneGame;
}

void GameAssetManager::EndGame(const std::string& why) {
  Log::Error("the game cannot go on: {}", why);
  // This only queues a quit event and returns, so each caller must leave its routine itself.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

Routine GameAssetManager::IBootLoad() {
  co_await EndOfFrame();
  if (Object* sound = Templates::Find(m_assetSound)) {
    Instantiate(*sound);
  } else {
    Log::Error("no sound service: there is no template \"{}\"", m_assetSound);
  }

  // Pairs a content entry with the reader that fills its table. The readers dereference
  // ConfigLoader::instance unchecked, so the loop below tests it before calling one.
  struct Table {
    const std::string* entry;
    std::function<bool(const std::string&)> read;
  };
  const Table tables[] = {
      {&m_assetWeapons, [](const std::string& e) { return ConfigLoader::LoadTable(ConfigLoader::instance->games, e); }},
      {&m_assetChallenges,
       [](const std::string& e) { return ConfigLoader::LoadTable(ConfigLoader::instance->challenges, e); }},
      {&m_assetDailyReaward,
       [](const std::string& e) { return ConfigLoader::LoadTable(ConfigLoader::instance->dailyReaward, e); }},
      {&m_assetWeaponOrder,
       [](const std::string& e) { return ConfigLoader::LoadTable(ConfigLoader::instance->weaponOrder, e); }},
  };
  for (const Table& table : tables) {
    // The tables load strictly in turn, and the first failure ends start-up before any scene is
    // requested.
    const AssetLoad load = Assets::Load(*table.entry);
    co_await load;
    if (load.Failed()) {
      EndGame("the table " + *table.entry + " did not load: " + load.Error());
      co_return;
    }
    if (!ConfigLoader::instance) {
      EndGame("there is no ConfigLoader to hold " + *table.entry);
      co_return;
    }
    if (!table.read(*table.entry)) {
      EndGame("the table " + *table.entry + " could not be read");
      co_return;
    }
  }

  // Brings the next level's bundle in now, so the level opens without waiting for it. The name is only ever looked up
  // in the catalog; a failure here is the level loader's to report when the level opens.
  if (LevelConfig::instance) {
    const LevelConfig& levels = *LevelConfig::instance;
    const std::string level =
        std::string(kLevelPrefix) + levels.GetLevelName(levels.GetRealLevelIndex(MainModel::GetMapLevel()));
    // For a level named "7" the entry would be "template/level-7".
    const AssetLoad warmUp = Assets::Load(TemplateEntry(level));
    co_await warmUp;
    if (warmUp.Failed()) Log::Warning("the next level {} is not at hand: {}", level, warmUp.Error());
  }

  LoadScene(RemoteConfig::forcePlayBegin ? SceneState::Game : SceneState::Home);
}

void GameAssetManager::LoadScene(SceneState state) {
  // The earlier load is stopped first; otherwise two routines could wait on the same m_activeScene
  // flag and compete to change the scene.
  m_loading.Stop();
  m_loading = Run(ILoadScene(state));
}

Routine GameAssetManager::ILoadScene(SceneState state) {
  // Permission left over from an earlier load must not let this one in. It is cleared even for
  // Loading, which then loads nothing.
  m_activeScene = false;
  if (state != SceneState::Game && state != SceneState::Home) co_return;
  co_await ILoadAndActivate(state);
}

Routine GameAssetManager::ILoadAndActivate(SceneState state) {
  AssetLoad load = Assets::Load(TemplateEntry(TemplateOf(state)));
  co_await load;
  if (state == SceneState::Home && IsAbsent(load)) {
    // The home screen is not in every build yet: the game scene stands in for it.
    Log::Warning("there is no home scene \"{}\" in this build: the game scene instead", m_assetSceneHome);
    // The state changes along with the load, so that the event and the scene name below report
    // what was really loaded.
    state = SceneState::Game;
    load = Assets::Load(TemplateEntry(TemplateOf(state)));
    co_await load;
    if (load.Failed()) {
      EndGame("neither a home scene nor the game scene could be loaded: " + load.Error());
      co_return;
    }
  }
  if (load.Failed()) {
    if (state == SceneState::Home) {
      EndGame("the home scene " + m_assetSceneHome + " did not load: " + load.Error());
      co_return;
    }
    Log::Warning("the game scene {} did not load ({}): going home instead", m_assetSceneGame, load.Error());
    state = SceneState::Home;
    load = Assets::Load(TemplateEntry(TemplateOf(state)));
    co_await load;
    if (load.Failed()) {
      EndGame("the home scene " + m_assetSceneHome + " did not load: " + load.Error());
      co_return;
    }
  }
  // The flag is not cleared between this event and the wait, so a listener may grant permission
  // from inside its handler.
  completeEvent.Raise(state);
  while (!m_activeScene) co_await NextFrame();
  // The permission is used up here and serves one scene change only.
  m_activeScene = false;
  Scene::Change(std::string(SceneName(state)), Data::Map({{"template", TemplateOf(state)}}));
}
