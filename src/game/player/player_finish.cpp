// The hero's walks at the level's end, the wait in the exit helicopter, and its side of the teleport.
#include "engine/anim/ease.h"
#include "game/core/animation_handler.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

// m_finishPoint is stored for IWin, which moves the hero there after the walk to startFinishPoint.
void Player::OnDoorWin(Vec2 startFinishPoint, Vec2 finishPoint) {
  m_finishPoint = finishPoint;
  Run(IWalkToExit(startFinishPoint));
}

Routine Player::IWalkToExit(Vec2 start) {
  while (!m_animator->GetBool(StateParam::IS_GROUNDED)) co_await NextFrame();
  // Stopping comes after the landing wait, so a hero who wins in mid-air first comes down.
  GameController::StopPlayer(true);
  m_controller->Stop(true);
  m_controller->FakeMove(Position().x < start.x ? 1 : -1);
  // The time grows with the distance, so the walk keeps one speed: twice as far takes twice as
  // long. A hero already on the spot gets 0 seconds and skips the tween.
  const float seconds = Distance(Position(), start) * kExitSecondsPerUnit;
  if (seconds > 0) co_await Animate().Move(start, seconds).SetEase(Ease::Linear);
  SetPosition(start);
  m_controller->Stop(false);
  // With m_openDoorToStop set, the walk hands over to PlayerInHome and does not start IWin itself.
  if (m_openDoorToStop) {
    GameController::PlayerInHome(this);
  } else {
    OnPlayerWin();
  }
}

void Player::OnPlayerWin() { Run(IWin()); }

Routine Player::IWin() {
  SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_COMPLETE, kSoundFar, false, Position());
  GameController::StopPlayer(true);
  co_await Seconds(kWinWait);
  if (!m_openDoorToStop) {
    Ref<TrackEntry> dance = m_spine->SetAnimation(0, ANIM_FINISH, false);
    // Without a track the time is 0, so neither the move nor the wait below holds up the ending.
    const float seconds = dance ? dance->EndTime() : 0;
    Animate().Move(m_finishPoint, seconds).SetEase(Ease::InExpo);
    co_await Seconds(seconds);
  }
  // A replay ends here, before Finish and CompleteLevel; a null levelResult counts as a normal
  // run.
  if (MainModel::levelResult && MainModel::levelResult->isReplay) co_return;
  m_animator->SetBool(StateParam::IS_MAGNET, false);
  m_animator->SetBool(StateParam::IS_FINISH, true);
  GameController::Finish(Position(), Position());
  GameController::CompleteLevel(CompleteAction::Home);
}

void Player::OnHelicopterWin() { Run(IWaitingHelicopterFinish(kHelicopterWait, CompleteAction::NextLevel)); }

Routine Player::IWaitingHelicopterFinish(float duration, CompleteAction action) {
  co_await Seconds(duration);
  m_animator->SetBool(StateParam::IS_MAGNET, false);
  m_animator->SetBool(StateParam::IS_FINISH, true);
  GameController::Finish(Position(), Position());
  GameController::CompleteLevel(action);
}

// The locks taken here stay on until OnMaskTeleClosed releases the same three, so a new lock needs
// its release there.
void Player::OnMaskTransitionTeleport(Vec2, float) {
  m_controller->LockMove();
  m_controller->FreezeX();
  m_controller->LockInput();
}

void Player::OnMaskTeleClosed(Vec2 destination) {
  SetPosition(destination);
  m_controller->UnlockMove();
  m_controller->UnFreezeX();
  m_controller->UnLockInput();
}
