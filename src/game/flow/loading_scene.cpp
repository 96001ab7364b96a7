/*
 * Boots the game in two strands that run side by side: a progress bar driven by tweens and a
 * routine that starts the services. The bar's first stretches run on fixed times and measure no
 * real work. The routine joins the strands: once the load event has come and the shortest show
 * time is over, it sends the bar to its end, and that tween's end calls Finish.
 */
#include "game/flow/loading_scene.h"

#include <SDL.h>

#include "engine/core/content.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/tracking_manager.h"
#include "game/flow/game_asset_manager.h"

REGISTER_COMPONENT(LoadingScene);

void LoadingScene::OnCreate() {
  // The window never lets the screen blank while the game runs; the frame pace (at most 60, no vsync) is the loop's.
  SDL_DisableScreenSaver();
  const std::optional<std::string> store = Content::Read(m_storeConfig);
  const std::optional<std::string> pets = Content::Read(m_petConfig);
  // Without both tables nothing below starts; the quit event leaves the shutdown to whoever reads
  // the SDL queue.
  if (!store || !pets) {
    Log::Error("the game cannot go on: the table {} is missing", store ? m_petConfig : m_storeConfig);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return;
  }
  MainController::LoadConfig(*store, *pets);
  GameAssetManager::completeEvent.Subscribe(this, &LoadingScene::OnLoadResourceComplete);
  m_startTime = Clock::Now();
  m_process->fillAmount = 0;
  // The bar reaches 0.85 after 3 s and would be full after 18 s, so a slow load still shows
  // movement.
  DoProgress(kFirstStretch, kFirstSeconds, [this] { DoProgress(1, kSlowSeconds); });
  Run(IStartUp());
  TrackingManager::LoadingStart();
}

void LoadingScene::DoProgress(float target, float time, std::function<void()> onComplete) {
  m_tweener.Kill();
  m_tweener = Animate(m_process).Fill(target, time).SetEase(Ease::Linear);
  if (onComplete) m_tweener.OnComplete(std::move(onComplete));
}

void LoadingScene::OnLoadResourceComplete(SceneState /*state*/) { m_resourceComplete = true; }

Routine LoadingScene::IStartUp() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  SystemController::InitBundle();
  co_await EndOfFrame();
  SystemController::InitRemoteConfig();
  co_await EndOfFrame();
  SystemController::InitAttribution();
  co_await EndOfFrame();
  SystemController::InitAds();
  while (!m_resourceComplete || Clock::Now() - m_startTime < kShortestShow) co_await EndOfFrame();
  // Replaces whichever stretch is running: a bar at 0.87 covers the last 0.13 in 0.1 s.
  DoProgress(1, kFinalSeconds, [this] { Finish(); });
}

void LoadingScene::Finish() {
  SystemController::LoadingComplete();
  TrackingManager::LoadingEnd();
  if (GameAssetManager::api) GameAssetManager::api->ActiveScene();
}
