#include "game/vehicles/moto/moto_scene.h"

#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/core/sound_manager.h"
#include "game/level/panel_rivive.h"
#include "game/vehicles/moto/player_moto.h"
#include "services/device_services.h"

REGISTER_COMPONENT(MotoScene);

namespace {

constexpr Vec2 kMaskAboveRider{0, 1};
/// A failure closes the view around this world point, wherever the rider has got to.
constexpr Vec2 kFailMaskPoint{0, 1};
constexpr std::string_view kBoostInit = "Init";
constexpr std::string_view kBoostClear = "Clear";

using GC = GameController;

}  // namespace

void MotoScene::Describe(Fields& f) {
  ModeScreenHud::Describe(f);
  f("m_panelRivive", m_panelRivive);
}

void MotoScene::OnStart() {
  if (!MainController::ConfigLoaded()) return;
  if (m_panelBoostItems) m_panelBoostItems->Send(kBoostInit);
  Subscribe();
  m_ready = false;
  ResetHud();
  GC::Init();
}

void MotoScene::Subscribe() {
  GC::initUIEvent.Subscribe(this, &MotoScene::InitUI);
  GC::updatePointEvent.Subscribe(this, &MotoScene::OnUpdatePoint);
  GC::updateHealthEvent.Subscribe(this, &MotoScene::OnUpdateHealth);
  GC::updateTargetEvent.Subscribe(this, &MotoScene::OnTargetUpdate);
  GC::levelLoadedEvent.Subscribe(this, &MotoScene::OnLevelLoaded);
  GC::reviveEvent.Subscribe(this, &MotoScene::OnShowRevive);
  GC::activeBossEvent.Subscribe(this, &MotoScene::OnActiveBoss);
  GC::updateTreasureKeyEvent.Subscribe(this, &MotoScene::OnUpdateTreasureKey);
  GC::buffHeartEvent.Subscribe(this, &MotoScene::OnBuffHeart);
  GC::buffPetHeartEvent.Subscribe(this, &MotoScene::OnBuffPetHeart);
  GC::quitEvent.Subscribe(this, &MotoScene::OnShowHome);
  GC::updateBossHpEvent.Subscribe(this, &MotoScene::OnUpdateBossHp);
  GC::readyEvent.Subscribe(this, &MotoScene::OnReady);
  GC::updateCoinAnimaEvent.Subscribe(this, &MotoScene::OnUpdateCoinAnim);
  GC::pauseAllProcessEvent.Subscribe(this, &MotoScene::OnPauseAllProcess);
  GC::onDoorWinEvent.Subscribe(this, &MotoScene::OnDoorWin);
  MainController::updateHeartEvent.Subscribe(this, &MotoScene::OnUpdateHeart);
  MainController::noticeEvent.Subscribe(this, &MotoScene::OnNotice);
  MainController::changeSkinEvent.Subscribe(this, &MotoScene::OnChangeSkin);
}

void MotoScene::OnDestroy() {
  // The subscriptions end with the screen by themselves.
  if (m_panelBoostItems) m_panelBoostItems->Send(kBoostClear);
}

void MotoScene::InitUI(int points) {
  SoundManager::StopMusic();
  // Already playing when the opening ends, so the level's usual music never starts.
  SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_GAME_RACING, true, true);
  ModeScreenHud::InitUI(points);
}

void MotoScene::OnLevelLoaded() { ShowMask(); }

void MotoScene::ShowMask() {
  PlayerMoto* rider = Scene::Find<PlayerMoto>();
  if (!rider) {
    GC::QuitLevel();
    return;
  }
  m_player = &rider->object();
  SceneIn();
}

void MotoScene::SceneIn() {
  m_bonusMaskPos = kMaskAboveRider;
  GC::MaskSceneIn(m_player->Position() + m_bonusMaskPos, [this] {
    m_ready = true;
    m_readyToCheckInternet = true;
    GC::Ready();
  });
}

void MotoScene::OnTargetUpdate(TargetType /*type*/) {
  if (m_bossBar && m_bossBar->IsActiveSelf()) return;
  GC::ReadyPlay();
}

void MotoScene::OnUpdate() {
  if (m_player && !m_ready) GC::UpdatePositionMask(m_player->Position() + m_bonusMaskPos);
  CheckInternet();
}

void MotoScene::CheckInternet() {
  if (!RemoteConfig::showNoInternet || !m_readyToCheckInternet ||
      MainModel::mapLevel <= RemoteConfig::levelShowNoInternet) {
    return;
  }
  const bool online = isReachable ? isReachable() : Device::IsReachable();
  if (!online) {
    Clock::SetTimeScale(0);
    GC::ShowNoInternet(true);
    return;
  }
  if (!MainModel::paused) Clock::SetTimeScale(1);
  GC::ShowNoInternet(false);
}

void MotoScene::OnPauseAllProcess(bool pause) {
  MainModel::paused = pause;
  Clock::SetTimeScale(pause ? 0 : 1);
}

void MotoScene::OnShowRevive(int seconds) {
  if (!m_panelRivive) return;
  m_panelRivive->SetActive(true);
  if (PanelRivive* panel = m_panelRivive->Get<PanelRivive>()) panel->SetTime(seconds);
}

void MotoScene::OnShowHome(QuitGameReason reason) { SceneOut(reason); }

void MotoScene::SceneOut(QuitGameReason reason) {
  // The centre is placed once and stays: the rider rides on out of the closing circle.
  if (reason == QuitGameReason::Fail) {
    m_bonusMaskPos = kFailMaskPoint;
    GC::UpdatePositionMask(kFailMaskPoint);
  } else if (m_player) {
    const Vec2 point = m_player->Position() + kMaskAboveRider;
    m_bonusMaskPos = point;
    GC::UpdatePositionMask(point);
  }
  if (m_panelPause) m_panelPause->SetActive(false);
  if (m_panelRivive) m_panelRivive->SetActive(false);
  GC::MaskSceneOut(reason);
}
