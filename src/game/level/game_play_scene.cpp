#include "game/level/game_play_scene.h"

#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/level/panel_rivive.h"
#include "services/device_services.h"

REGISTER_COMPONENT(GamePlayScene);

namespace {

/// The opening, and every way out but a failure, centre one unit above the player's feet.
constexpr Vec2 kMaskAbovePlayer{0, 1};
constexpr std::string_view kBoostInit = "Init";
constexpr std::string_view kBoostClear = "Clear";

using GC = GameController;

}  // namespace

void GamePlayScene::Describe(Fields& f) {
  ModeScreenHud::Describe(f);
  f("m_panelRivive", m_panelRivive)("m_hiddenCutSceneUI", m_hiddenCutSceneUI);
}

void GamePlayScene::OnStart() {
  if (!MainController::ConfigLoaded()) return;
  if (m_panelBoostItems) m_panelBoostItems->Send(kBoostInit);
  Subscribe();
  m_ready = false;
  ResetHud();
  GC::Init();
}

void GamePlayScene::Subscribe() {
  // The order matters to the other mode screens, which share it for the events they have in common.
  GC::initUIEvent.Subscribe(this, &GamePlayScene::InitUI);
  GC::updatePointEvent.Subscribe(this, &GamePlayScene::OnUpdatePoint);
  GC::updateHealthEvent.Subscribe(this, &GamePlayScene::OnUpdateHealth);
  GC::updateTargetEvent.Subscribe(this, &GamePlayScene::OnTargetUpdate);
  GC::keyPickupEvent.Subscribe(this, &GamePlayScene::OnActiveKey);
  GC::levelLoadedEvent.Subscribe(this, &GamePlayScene::OnLevelLoaded);
  GC::reviveEvent.Subscribe(this, &GamePlayScene::OnShowRevive);
  GC::activeBossEvent.Subscribe(this, &GamePlayScene::OnActiveBoss);
  GC::hideBossEvent.Subscribe(this, &GamePlayScene::OnHideBoss);
  GC::activeWarningBossEvent.Subscribe(this, &GamePlayScene::OnActiveWarningBoss);
  GC::updateProgressBossPowerEvent.Subscribe(this, &GamePlayScene::OnProgressBossPower);
  GC::updateTreasureKeyEvent.Subscribe(this, &GamePlayScene::OnUpdateTreasureKey);
  GC::buffHeartEvent.Subscribe(this, &GamePlayScene::OnBuffHeart);
  GC::buffPetHeartEvent.Subscribe(this, &GamePlayScene::OnBuffPetHeart);
  GC::quitEvent.Subscribe(this, &GamePlayScene::OnShowHome);
  GC::updateBossHpEvent.Subscribe(this, &GamePlayScene::OnUpdateBossHp);
  GC::readyEvent.Subscribe(this, &GamePlayScene::OnReady);
  GC::updateCoinAnimaEvent.Subscribe(this, &GamePlayScene::OnUpdateCoinAnim);
  GC::pauseAllProcessEvent.Subscribe(this, &GamePlayScene::OnPauseAllProcess);
  GC::onUpdateSpinEvent.Subscribe(this, &GamePlayScene::OnSpinUI);
  GC::onDoorWinEvent.Subscribe(this, &GamePlayScene::OnDoorWin);
  GC::activeUIEvent.Subscribe(this, &GamePlayScene::OnActiveUI);
  MainController::updateHeartEvent.Subscribe(this, &GamePlayScene::OnUpdateHeart);
  MainController::noticeEvent.Subscribe(this, &GamePlayScene::OnNotice);
  MainController::changeSkinEvent.Subscribe(this, &GamePlayScene::OnChangeSkin);
  MainController::updateShardEvent.Subscribe(this, &GamePlayScene::OnUpdateShard);
  MainController::changeCharacterEvent.Subscribe(this, &GamePlayScene::OnChangeCharacter);
  ChallengeController::onUpdateBoosterHealEvent.Subscribe(this, &GamePlayScene::OnBoostHeal);
  ChallengeController::onActiveBoosterHealOnKillEvent.Subscribe(this, &GamePlayScene::OnBoostHealOnKill);
  CutSceneController::transitionEvent.Subscribe(this, &GamePlayScene::OnCutScene);
}

void GamePlayScene::OnDestroy() {
  // The subscriptions end with the screen by themselves.
  if (m_panelBoostItems) m_panelBoostItems->Send(kBoostClear);
}

void GamePlayScene::OnLevelLoaded() { ShowMask(); }

void GamePlayScene::ShowMask() {
  Object* player = Scene::FindTagged(GameConstant::TAG_PLAYER);
  if (!player) {
    GC::QuitLevel();
    return;
  }
  m_player = player;
  SceneIn();
}

void GamePlayScene::SceneIn() {
  m_bonusMaskPos = kMaskAbovePlayer;
  GC::MaskSceneIn(m_player->Position() + m_bonusMaskPos, [this] {
    m_ready = true;
    m_readyToCheckInternet = true;
    GC::Ready();
  });
}

void GamePlayScene::OnTargetUpdate(TargetType /*type*/) {
  // In a boss fight play starts when the boost panel closes.
  if (m_bossBar && m_bossBar->IsActiveSelf()) return;
  GC::ReadyPlay();
}

void GamePlayScene::OnUpdate() {
  if (m_player && !m_ready) GC::UpdatePositionMask(m_player->Position() + m_bonusMaskPos);
  CheckInternet();
}

void GamePlayScene::CheckInternet() {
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

void GamePlayScene::OnPauseAllProcess(bool pause) {
  MainModel::paused = pause;
  Clock::SetTimeScale(pause ? 0 : 1);
}

void GamePlayScene::OnShowRevive(int seconds) {
  if (!m_panelRivive) return;
  m_panelRivive->SetActive(true);
  if (PanelRivive* panel = m_panelRivive->Get<PanelRivive>()) panel->SetTime(seconds);
}

void GamePlayScene::OnCutScene(bool /*isFull*/, float /*duration*/, bool finish) {
  // The cut scene brings the HUD back itself when it ends.
  if (!finish) OnActiveUI(false);
}

void GamePlayScene::OnActiveUI(bool active) {
  for (const Ref<Object>& item : m_hiddenCutSceneUI) {
    if (!item) continue;
    const bool isPause = item.Get() == m_buttonPause.Get();
    item->SetActive(active && (!isPause || PauseButtonAllowed()));
  }
}

void GamePlayScene::OnShowHome(QuitGameReason reason) { SceneOut(reason); }

void GamePlayScene::SceneOut(QuitGameReason reason) {
  m_bonusMaskPos = reason == QuitGameReason::Fail ? Vec2{} : kMaskAbovePlayer;
  m_ready = false;
  GC::StopPlayer(false);
  if (m_panelPause) m_panelPause->SetActive(false);
  if (m_panelRivive) m_panelRivive->SetActive(false);
  GC::MaskSceneOut(reason);
}
