/*
 * Runs the course of a mode screen on top of its HUD. At the start it wires the events and starts
 * the hub; once the level is loaded, the view opens around the player, and the end of that opening
 * marks the screen ready. Each frame it keeps the mask on the player while the screen is not ready
 * and checks the connection. Pause and offline freeze share one time scale, so each takes account
 * of the other.
 */
#include "game/level/mode_screen.h"

#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/level/panel_rivive.h"
#include "services/device_services.h"

namespace {

// The boss booster panel's own set-up and clean-up, reached by name.
constexpr std::string_view kBoostInit = "Init";
constexpr std::string_view kBoostClear = "Clear";
}  // namespace

void ModeScreen::Describe(Fields& f) {
  f.ListensFromCreation();
  ModeScreenHud::Describe(f);
  f.Required("m_panelRivive", m_panelRivive);
}

void ModeScreen::OnStart() {
  if (!MainController::ConfigLoaded()) return;
  if (m_panelBoostItems) m_panelBoostItems->Send(kBoostInit);
  // The handlers are wired and the HUD is reset before the hub starts, so an event raised during
  // Init finds both in place.
  Subscribe();
  m_ready = false;
  ResetHud();
  GameController::Init();
}

void ModeScreen::OnDestroy() {
  // The subscriptions end with the screen by themselves.
  if (m_panelBoostItems) m_panelBoostItems->Send(kBoostClear);
}

void ModeScreen::OnLevelLoaded() { ShowMask(); }

Object* ModeScreen::FindPlayer() const { return Scene::FindTagged(GameConstant::TAG_PLAYER); }

void ModeScreen::ShowMask() {
  Object* player = FindPlayer();
  if (!player) {
    GameController::QuitLevel();
    return;
  }
  m_player = player;
  SceneIn();
}

void ModeScreen::SceneIn() {
  m_bonusMaskPos = kMaskAbovePlayer;
  // A player at (3, 2) gets a view centred on (3, 3). Readiness waits for the callback, and until
  // then OnUpdate moves the mask along with the player.
  GameController::MaskSceneIn(m_player->Position() + m_bonusMaskPos, [this] {
    m_ready = true;
    m_readyToCheckInternet = true;
    GameController::Ready();
  });
}

void ModeScreen::OnTargetUpdate(TargetType /*type*/) {
  // In a boss fight play starts when the boost panel closes.
  if (m_bossBar && m_bossBar->IsActiveSelf()) return;
  GameController::ReadyPlay();
}

void ModeScreen::OnUpdate() {
  if (m_player && !m_ready) GameController::UpdatePositionMask(m_player->Position() + m_bonusMaskPos);
  CheckInternet();
}

// The limit itself still plays offline: with a limit of 5, level 5 runs on and level 6 freezes.
bool ModeScreen::FreezesOffline() const { return MainModel::mapLevel > RemoteConfig::levelShowNoInternet; }

void ModeScreen::CheckInternet() {
  if (!RemoteConfig::showNoInternet || !m_readyToCheckInternet || !FreezesOffline()) return;
  const bool online = isReachable ? isReachable() : Device::IsReachable();
  if (!online) {
    m_offline = true;
    // Set again in each offline frame, so a time scale written elsewhere meanwhile does not last.
    Clock::SetTimeScale(0);
    GameController::ShowNoInternet(true);
    return;
  }
  // Time runs again only in the frame the connection comes back, so a slow motion of the level outlasts the check.
  if (m_offline && !MainModel::paused) Clock::SetTimeScale(FreeTimeScale());
  // If the connection returns during a pause, time stays stopped until OnPauseAllProcess(false)
  // starts it.
  m_offline = false;
  GameController::ShowNoInternet(false);
}

void ModeScreen::OnPauseAllProcess(bool pause) {
  MainModel::paused = pause;
  Clock::SetTimeScale(pause ? 0 : FreeTimeScale());
}

void ModeScreen::OnShowRevive(int seconds) {
  m_panelRivive->SetActive(true);
  if (PanelRivive* panel = m_panelRivive->Get<PanelRivive>()) panel->SetTime(seconds);
}

void ModeScreen::OnShowHome(QuitGameReason reason) { SceneOut(reason); }

void ModeScreen::SceneOut(QuitGameReason reason) {
  m_bonusMaskPos = reason == QuitGameReason::Fail ? Vec2{} : kMaskAbovePlayer;
  // With the flag down, OnUpdate moves the mask with the player again while the view closes.
  m_ready = false;
  GameController::StopPlayer(false);
  m_panelPause->SetActive(false);
  m_panelRivive->SetActive(false);
  GameController::MaskSceneOut(reason);
}
