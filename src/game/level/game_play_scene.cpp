/*
 * Ties the normal level's screen to the hubs and hides chosen parts of the HUD during a cut scene.
 * `Subscribe` connects hub events mostly to handlers inherited from `ModeScreen`; the ones written
 * here deal with the visibility of the interface. An opening transition hides the listed objects
 * through `OnCutScene`, and a later `activeUIEvent` brings them back through `OnActiveUI`.
 */
#include "game/level/game_play_scene.h"

#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"

REGISTER_COMPONENT(GamePlayScene);

namespace {}  // namespace

void GamePlayScene::Describe(Fields& f) {
  // The base describes its own fields first; without this call they would be missing from this
  // screen's description.
  ModeScreen::Describe(f);
  f.Required("m_hiddenCutSceneUI", m_hiddenCutSceneUI).PlacedIn("mode-normal");
}

void GamePlayScene::Subscribe() {
  // The order matters to the other mode screens, which share it for the events they have in common.
  GameController::initUIEvent.Subscribe(this, &GamePlayScene::InitUI);
  GameController::updatePointEvent.Subscribe(this, &GamePlayScene::OnUpdatePoint);
  GameController::updateHealthEvent.Subscribe(this, &GamePlayScene::OnUpdateHealth);
  GameController::updateTargetEvent.Subscribe(this, &GamePlayScene::OnTargetUpdate);
  GameController::keyPickupEvent.Subscribe(this, &GamePlayScene::OnActiveKey);
  GameController::levelLoadedEvent.Subscribe(this, &GamePlayScene::OnLevelLoaded);
  GameController::reviveEvent.Subscribe(this, &GamePlayScene::OnShowRevive);
  GameController::activeBossEvent.Subscribe(this, &GamePlayScene::OnActiveBoss);
  GameController::hideBossEvent.Subscribe(this, &GamePlayScene::OnHideBoss);
  GameController::activeWarningBossEvent.Subscribe(this, &GamePlayScene::OnActiveWarningBoss);
  GameController::updateProgressBossPowerEvent.Subscribe(this, &GamePlayScene::OnProgressBossPower);
  GameController::updateTreasureKeyEvent.Subscribe(this, &GamePlayScene::OnUpdateTreasureKey);
  GameController::buffHeartEvent.Subscribe(this, &GamePlayScene::OnBuffHeart);
  GameController::buffPetHeartEvent.Subscribe(this, &GamePlayScene::OnBuffPetHeart);
  GameController::quitEvent.Subscribe(this, &GamePlayScene::OnShowHome);
  GameController::updateBossHpEvent.Subscribe(this, &GamePlayScene::OnUpdateBossHp);
  GameController::readyEvent.Subscribe(this, &GamePlayScene::OnReady);
  GameController::updateCoinAnimaEvent.Subscribe(this, &GamePlayScene::OnUpdateCoinAnim);
  GameController::pauseAllProcessEvent.Subscribe(this, &GamePlayScene::OnPauseAllProcess);
  GameController::onUpdateSpinEvent.Subscribe(this, &GamePlayScene::OnSpinUI);
  GameController::onDoorWinEvent.Subscribe(this, &GamePlayScene::OnDoorWin);
  // The way back for the HUD: `ObjectActions` asks for the interface through the game hub once its
  // scene is over, and that request is answered here.
  GameController::activeUIEvent.Subscribe(this, &GamePlayScene::OnActiveUI);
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
    // An entry left empty, or whose object is gone, is skipped and the rest are still switched.
    if (!item) continue;
    // The pause button may be listed among the hidden objects, and it alone has a rule of its own
    // for coming back.
    const bool isPause = item.Get() == m_buttonPause.Get();
    // Hiding applies to all entries alike. On showing, the pause button also needs
    // `PauseButtonAllowed`: with `active` true and that answer false it stays hidden while the
    // others return.
    item->SetActive(active && (!isPause || PauseButtonAllowed()));
  }
}
