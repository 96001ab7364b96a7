#include "game/level/game_play_scene.h"

#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"

REGISTER_COMPONENT(GamePlayScene);

namespace {

using GC = GameController;

}  // namespace

void GamePlayScene::Describe(Fields& f) {
  ModeScreen::Describe(f);
  f.Required("m_hiddenCutSceneUI", m_hiddenCutSceneUI).PlacedIn("mode-normal");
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
