#include "game/player/team/team.h"

#include "engine/platform/input.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"

REGISTER_COMPONENT(Team);

namespace {

constexpr std::string_view kKeyFirst = "1";
constexpr std::string_view kKeySecond = "2";
constexpr int kNone = -1;

/// Dresses the player's own character in what the level gave out.
void Deliver(int skin, int weapon) {
  GameController::ShowEffectChangeSkinInGame();
  if (skin != kNone && weapon == kNone) {
    MainController::SwapSkin(skin);
  } else if (skin != kNone) {
    MainController::SwapCombo(skin, weapon);
  } else if (weapon != kNone) {
    MainController::SwapWeapon(weapon);
  }
}

Routine IDeliver(float delay, int skin, int weapon) {
  co_await Seconds(delay);
  Deliver(skin, weapon);
}

}  // namespace

void Team::OnCreate() {
  MainController::swapMainCharacterEvent.Subscribe(this, &Team::OnWatchAds);
  MainController::tryTeamEvent.Subscribe(this, &Team::OnSwapTeam);
  CutSceneController::transitionEvent.Subscribe(this, &Team::OnCutScene);
  MainController::updateHandTutorialEvent.Subscribe(this, &Team::UpdateHandTutorial);
  GameController::showTutorialEvent.Subscribe(this, &Team::OnSwapLesson);
  CutSceneController::finishEvent.Subscribe(this, &Team::ShowHand);
}

void Team::OnStart() {
  hand->SetActive(false);
  if (MainModel::mapLevel == 0) object().SetActive(false);
}

void Team::OnUpdate() {
  if (Input::Pressed(kKeyFirst) && MainModel::buttonSwap1) p1->SwapOnClick();
  if (Input::Pressed(kKeySecond) && MainModel::buttonSwap2) p2->SwapOnClick();
}

void Team::BringBackOwnCharacter() {
  for (ChangePlayer* button : {p1.Get(), p2.Get()}) {
    if (button && button->IsDefault()) {
      button->SetCanSwap(true);
      button->SwapOnClick();
      return;
    }
  }
}

void Team::OnWatchAds(int skin, int weapon) {
  if (!MainModel::buttonSwap1 && !MainModel::buttonSwap2) return;
  BringBackOwnCharacter();
  // A hidden bar (the first level keeps it out of sight) cannot run its own routines; the gift still arrives, on the
  // host that outlives it.
  if (object().IsActive()) {
    Run(IDeliver(kGiftDelay, skin, weapon));
  } else {
    RoutineHelper::NewRoutine(IDeliver(kGiftDelay, skin, weapon));
  }
}

void Team::OnSwapTeam(int team) {
  if (!MainModel::buttonSwap1 && !MainModel::buttonSwap2) return;
  if (!object().IsActiveSelf()) object().SetActive(true);
  BringBackOwnCharacter();
  for (ChangePlayer* button : {p1.Get(), p2.Get()}) {
    if (!button) continue;
    button->Init(team);
    button->PlayEffect();
  }
}

void Team::OnSwapLesson() {
  if (MainModel::mapLevel != 0) return;
  m_lessonGiven = true;
  ShowHand();
}

void Team::OnCutScene(bool /*isFull*/, float /*duration*/, bool finish) {
  if (finish) ShowHand();
}

void Team::ShowHand() {
  // One prompt at a time: the hand waits for the swap lesson, so the opening scene leaves the pad's own hand alone,
  // and once the player has swapped a later cut scene does not bring it back.
  if (MainModel::mapLevel == 0 && m_lessonGiven && !m_swapped) hand->SetActive(true);
}

void Team::UpdateHandTutorial() {
  m_swapped = true;
  hand->SetActive(false);
}
