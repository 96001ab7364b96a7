/*
 * Connects the motorbike level's screen to the events of two hubs and gives it its own music,
 * player lookup and closing view. The handlers that are not defined here are inherited from
 * ModeScreen, so a change to one of those is a change to the shared screen. SceneOut hands the
 * centre of the mask to the hub first and only then asks the hub to close the view.
 */
#include "game/vehicles/moto/moto_scene.h"

#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/sound_manager.h"
#include "game/vehicles/moto/player_moto.h"

REGISTER_COMPONENT(MotoScene);

namespace {

/// A failure closes the view around this world point, wherever the rider has got to.
constexpr Vec2 kFailMaskPoint{0, 1};
}  // namespace

void MotoScene::Subscribe() {
  GameController::initUIEvent.Subscribe(this, &MotoScene::InitUI);
  GameController::updatePointEvent.Subscribe(this, &MotoScene::OnUpdatePoint);
  GameController::updateHealthEvent.Subscribe(this, &MotoScene::OnUpdateHealth);
  GameController::updateTargetEvent.Subscribe(this, &MotoScene::OnTargetUpdate);
  GameController::levelLoadedEvent.Subscribe(this, &MotoScene::OnLevelLoaded);
  GameController::reviveEvent.Subscribe(this, &MotoScene::OnShowRevive);
  GameController::activeBossEvent.Subscribe(this, &MotoScene::OnActiveBoss);
  GameController::updateTreasureKeyEvent.Subscribe(this, &MotoScene::OnUpdateTreasureKey);
  GameController::buffHeartEvent.Subscribe(this, &MotoScene::OnBuffHeart);
  GameController::buffPetHeartEvent.Subscribe(this, &MotoScene::OnBuffPetHeart);
  GameController::quitEvent.Subscribe(this, &MotoScene::OnShowHome);
  GameController::updateBossHpEvent.Subscribe(this, &MotoScene::OnUpdateBossHp);
  GameController::readyEvent.Subscribe(this, &MotoScene::OnReady);
  GameController::updateCoinAnimaEvent.Subscribe(this, &MotoScene::OnUpdateCoinAnim);
  GameController::pauseAllProcessEvent.Subscribe(this, &MotoScene::OnPauseAllProcess);
  GameController::onDoorWinEvent.Subscribe(this, &MotoScene::OnDoorWin);
  MainController::updateHeartEvent.Subscribe(this, &MotoScene::OnUpdateHeart);
  MainController::noticeEvent.Subscribe(this, &MotoScene::OnNotice);
  MainController::changeSkinEvent.Subscribe(this, &MotoScene::OnChangeSkin);
}

// The event reaches this method by its MotoScene name, so the points get to the shared HUD only
// through the explicit call at the end.
void MotoScene::InitUI(int points) {
  SoundManager::StopMusic();
  // Already playing when the opening ends, so the level's usual music never starts.
  SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_GAME_RACING, true, true);
  ModeScreenHud::InitUI(points);
}

// Gives null when the scene holds no rider; callers have to allow for that.
Object* MotoScene::FindPlayer() const {
  PlayerMoto* rider = Scene::Find<PlayerMoto>();
  return rider ? &rider->object() : nullptr;
}

void MotoScene::SceneOut(QuitGameReason reason) {
  // The centre is placed once and stays: the rider rides on out of the closing circle.
  if (reason == QuitGameReason::Fail) {
    // The bonus mask and the hub are given the same point, so both work from one centre.
    m_bonusMaskPos = kFailMaskPoint;
    GameController::UpdatePositionMask(kFailMaskPoint);
  } else if (m_player) {
    // Without a player neither centre is written, and the previous one stays in force.
    const Vec2 point = m_player->Position() + kMaskAbovePlayer;
    m_bonusMaskPos = point;
    GameController::UpdatePositionMask(point);
  }
  m_panelPause->SetActive(false);
  m_panelRivive->SetActive(false);
  GameController::MaskSceneOut(reason);
}
