/*
 * Covers and uncovers the game view in answer to hub events, with two tools: a round hole that
 * grows or shrinks, and two bars that meet in the middle. Level openings, exits, teleports and cut
 * scenes share the same bars, so each bar effect first asks TakeOverBars whether it may run. The
 * end of a tween carries control onward, by a callback, by SceneReady or by the next cut-scene
 * action. The circle and the portal fade run on real time, the bars on the tweens' default clock.
 */
#include "game/flow/scene_transition.h"

#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/flow/game_asset_manager.h"

REGISTER_COMPONENT(SceneTransition);

namespace {

constexpr std::string_view kFade = "fade";
constexpr std::string_view kLevelMusic = "music-game-1";

// These three reasons lead home under a closing circle; any other one loads the game scene again
// behind the bars.
bool ClosesWithCircle(QuitGameReason reason) {
  return reason == QuitGameReason::Back || reason == QuitGameReason::Fail || reason == QuitGameReason::Win;
}

}  // namespace

void SceneTransition::OnCreate() {
  GameController::onMaskSceneInEvent.Subscribe(this, &SceneTransition::OnMaskSceneIn);
  GameController::onMaskSceneOutEvent.Subscribe(this, &SceneTransition::OnMaskSceneOut);
  GameController::updatePosMaskEvent.Subscribe(this, &SceneTransition::OnUpdateTargetMask);
  GameController::onMaskTransitionTeleportEvent.Subscribe(this, &SceneTransition::OnMaskTeleportMask);
  ChallengeController::onActiveTransferPortEvent.Subscribe(this, &SceneTransition::OnMaskTransferPort);
  CutSceneController::transitionEvent.Subscribe(this, &SceneTransition::OnCutSceneTransition);
  CutSceneController::finishEvent.Subscribe(this, &SceneTransition::OnCutSceneFinish);
}

void SceneTransition::OnStart() {
  m_topMask->object().SetActive(false);
  m_botMask->object().SetActive(false);
}

void SceneTransition::OnDestroy() {
  KillTweens(*m_mask);
  KillTweens(object());
}

void SceneTransition::OnLateUpdate() {
  // The cover's round hole follows the opening's rectangle.
  if (!m_maskObject->IsActive()) return;
  m_cover->SetHole(m_mask->Position());
  // The hole is as wide as the rectangle: a width of 400 gives a radius of 200, and a width of 0
  // shuts the cover.
  m_cover->radius = m_mask->Size().x / 2;
}

// The height at which two bars meet: on a canvas 1080 units high each bar takes 540.
float SceneTransition::Half() const { return m_canvas->Size().y / 2; }

Object* SceneTransition::Fade() const { return m_maskObject->Find(kFade); }

void SceneTransition::SetFade(bool active) const {
  if (Object* fade = Fade()) fade->SetActive(active);
}

void SceneTransition::SetMaskActive(bool active) const { m_mask->object().SetActive(active); }

void SceneTransition::ActiveTopBotMask(bool active) {
  m_topMask->object().SetActive(active);
  m_botMask->object().SetActive(active);
  m_lockInput->raycastTarget = !active;
  object().SetActive(active);
}

void SceneTransition::SetBars(float height) {
  for (Rect* bar : {m_topMask.Get(), m_botMask.Get()}) {
    if (bar) bar->SetSize({bar->Size().x, height});
  }
}

// Both bars share delay and duration, so the one tween returned, that of the last bar found, can
// stand for the end of both. Each bar's older tween is killed first, or the two would pull its
// height in different directions.
Tween SceneTransition::TweenBars(float height, float seconds, float delay) {
  Tween last;
  for (Rect* bar : {m_topMask.Get(), m_botMask.Get()}) {
    if (!bar) continue;
    KillTweens(*bar);
    last = Animate(*bar).Resize({bar->Size().x, height}, seconds).SetDelay(delay).SetEase(Ease::Linear);
  }
  return last;
}

// Nothing here takes `Closing` back, so once the exit bars have started, later bar effects on this
// overlay are refused and cannot uncover the view.
bool SceneTransition::TakeOverBars() {
  if (m_barsEnd == BarsEnd::Closing) return false;
  if (m_barsEnd == BarsEnd::Opening) FinishOpening();
  return true;
}

void SceneTransition::FinishOpening() {
  // Cleared before the callback below runs, so a bar effect begun from inside it does not finish
  // this opening a second time.
  m_barsEnd = BarsEnd::None;
  for (Rect* bar : {m_topMask.Get(), m_botMask.Get()}) {
    if (bar) KillTweens(*bar);
  }
  SetBars(0);
  SoundManager::PlaySound(kLevelMusic, true, true);
  ActiveTopBotMask(false);
  m_maskObject->SetActive(false);
  // The member is emptied before the call, so one opening runs its callback once, whether its
  // tween ended or another effect cut it short.
  if (GameConstant::GameCallback callback = std::exchange(m_openingCallback, {})) callback();
  SetFade(true);
}

// An arrival from home opens the circle at `position`; any other start parts the bars. `fromHome`
// is used up here, so a later restart of the level takes the bars.
void SceneTransition::OnMaskSceneIn(Vec2 position, GameConstant::GameCallback callback) {
  m_shown = true;
  if (MainModel::fromHome) {
    Run(IMaskSceneIn(position, std::move(callback)));
    MainModel::fromHome = false;
    return;
  }
  if (!TakeOverBars()) return;
  ActiveTopBotMask(true);
  SetFade(false);
  // The bars start shut, wait 0.4 s and part over 0.5 s, so the callback comes after 0.9 s unless
  // a new effect finishes the opening early.
  SetBars(Half());
  m_barsEnd = BarsEnd::Opening;
  m_openingCallback = std::move(callback);
  TweenBars(0, kBarsSeconds, kBarsDelay).OnComplete([this] { FinishOpening(); });
}

Routine SceneTransition::IMaskSceneIn(Vec2 position, GameConstant::GameCallback callback) {
  SetMaskActive(false);
  co_await EndOfFrame();
  SetMaskActive(true);
  SetFade(false);
  m_mask->object().SetPosition(position);
  m_mask->SetSize({0, 0});
  co_await Animate(m_mask).Resize({kCircleMid, kCircleMid}, kCircleFirst).SetEase(Ease::InQuart).InRealTime();
  co_await RealSeconds(kCircleHold);
  co_await Animate(m_mask).Resize({kCircleFull, kCircleFull}, kCircleLast).SetEase(Ease::InQuart).InRealTime();
  SoundManager::PlaySound(kLevelMusic, true, true);
  m_maskObject->SetActive(false);
  if (callback) callback();
}

// Asks for the next scene first, so that it loads while the view is being covered. SceneReady is
// held back until the cover is shut, which keeps the change out of sight.
void SceneTransition::OnMaskSceneOut(QuitGameReason reason) {
  if (GameAssetManager::api) {
    GameAssetManager::api->LoadScene(ClosesWithCircle(reason) ? SceneState::Home : SceneState::Game);
  }
  if (ClosesWithCircle(reason)) {
    m_maskObject->SetActive(true);
    SetMaskActive(true);
    SetFade(false);
    if (!m_shown) {
      // A level that never opened (its bundle would not load) is left under the shut cover, not shown empty while
      // a circle closes on it.
      m_mask->SetSize({0, 0});
      ClosedOut(reason);
      return;
    }
    // The opening run backwards: 6270 to 400 in 0.8 s, a hold of 0.5 s, then 400 to 0 in 0.5 s.
    m_mask->SetSize({kCircleFull, kCircleFull});
    Animate(m_mask)
        .Resize({kCircleMid, kCircleMid}, kCircleFirst)
        .SetEase(Ease::OutQuart)
        .InRealTime()
        .OnComplete([this, reason] {
          // A tween's delay rather than a routine: the overlay's own object may be off after a bar effect.
          Animate(m_mask)
              .Resize({0, 0}, kCircleLast)
              .SetDelay(kCircleHold)
              .SetEase(Ease::OutQuart)
              .InRealTime()
              .OnComplete([reason] { ClosedOut(reason); });
        });
    return;
  }
  if (!TakeOverBars()) return;
  ActiveTopBotMask(true);
  SetFade(false);
  SetMaskActive(false);
  SetBars(0);
  // Set before the tween starts, so that from here on no other bar effect can take the bars away
  // and lose the SceneReady call at its end.
  m_barsEnd = BarsEnd::Closing;
  TweenBars(Half(), kBarsSeconds, kBarsDelay).OnComplete([this, reason] {
    GameController::SceneReady(MainModel::modePlaying, reason);
    SetMaskActive(true);
    SetFade(false);
  });
}

void SceneTransition::ClosedOut(QuitGameReason reason) {
  GameController::UpdateTrySkin();
  GameController::UpdateTryWeapon();
  GameController::SceneReady(MainModel::modePlaying, reason);
}

// Moves the hole along with its target; with the cover off there is nothing to move and the
// position is dropped.
void SceneTransition::OnUpdateTargetMask(Vec2 position) {
  if (m_maskObject->IsActive()) m_mask->object().SetPosition(position);
}

// Takes three times `duration`: with 0.3 the bars shut in 0.3 s, stay shut for 0.3 s (the second
// tween's delay) and part in 0.3 s. MaskTeleClosed goes out at the moment they meet, so what its
// listeners move is hidden.
void SceneTransition::OnMaskTeleportMask(Vec2 destination, float duration) {
  if (!TakeOverBars()) return;
  ActiveTopBotMask(true);
  SetMaskActive(false);
  SetFade(false);
  SetBars(0);
  TweenBars(Half(), duration, 0).OnComplete([this, destination, duration] {
    GameController::MaskTeleClosed(destination);
    TweenBars(0, duration, duration).OnComplete([this] {
      ActiveTopBotMask(false);
      SetFade(true);
      SetMaskActive(true);
    });
  });
}

// Called in pairs: `true` stops the player and fades the image in over one second, `false` resumes
// the player and fades it out again. The image stays active and keeps taking pointer input between
// the two, until the fade out has ended.
void SceneTransition::OnMaskTransferPort(bool active) {
  SetMaskActive(false);
  SetFade(false);
  Image& port = *m_maskTransferPort;
  port.object().SetActive(true);
  port.raycastTarget = true;
  // The fade's start is set by hand, so it runs its full range even if an earlier fade was cut off
  // halfway.
  port.color.a = active ? 0 : 1;
  KillTweens(port);
  if (active) {
    GameController::StopPlayer(false);
    Animate(port).Fade(1, 1).InRealTime().OnComplete([this] {
      SetMaskActive(true);
      SetFade(true);
    });
    return;
  }
  GameController::ResumePlayer();
  Animate(port).Fade(0, 1).InRealTime().OnComplete([this] {
    m_maskTransferPort->raycastTarget = false;
    m_maskTransferPort->object().SetActive(false);
    SetMaskActive(true);
    SetFade(true);
  });
}

RoutineHandle SceneTransition::IDelayCall(float delayTime, std::function<void()> action) {
  return After(delayTime, [action = std::move(action)] {
    if (action) action();
  });
}

Tween SceneTransition::TweenLetterbox(float height, float seconds, float delay) {
  Tween top;
  KillTweens(*m_botMask);
  Animate(m_botMask).Resize({m_botMask->Size().x, height}, seconds).SetDelay(delay);
  KillTweens(*m_topMask);
  top = Animate(m_topMask).Resize({m_topMask->Size().x, height}, seconds).SetDelay(delay).SetEase(Ease::Linear);
  return top;
}

void SceneTransition::OpenLetterbox(float seconds) {
  // The cut scene starts as the bars begin to part.
  TweenBars(kLetterbox, seconds, kLetterboxDelay).OnComplete([this] { ActiveTopBotMask(false); });
  CutSceneController::NextCutSceneAction();
}

// Plays one step of a cut scene. `isFull` asks for bars that meet rather than the letterbox, and
// `finish` marks a closing step; `m_isClose` remembers between steps whether a full closing was
// the last thing done.
void SceneTransition::OnCutSceneTransition(bool isFull, float duration, bool finish) {
  if (!TakeOverBars()) return;
  ActiveTopBotMask(true);
  SetBars(0);
  // A step of 2 s gives the bars 0.5 s for each move.
  const float step = duration * kLetterboxShare;
  SetMaskActive(false);
  SetFade(false);
  // Whatever an earlier step left pending is dropped before new tweens start, so that two steps do
  // not work the bars at once.
  StopRoutines();
  for (Rect* bar : {m_topMask.Get(), m_botMask.Get()}) {
    if (bar) KillTweens(*bar);
  }

  // Each branch below moves the cut scene on exactly once, either at once, at a tween's end or
  // after a delay. A new branch must do the same, or the scene would stall or skip an action.
  if (!finish && !isFull) {
    TweenLetterbox(kLetterbox, step, 0).OnComplete([this] {
      CutSceneController::NextCutSceneAction();
      m_isClose = false;
    });
  } else if (!finish && m_isClose) {
    OpenLetterbox(step);
    m_isClose = false;
  } else if (!finish) {
    TweenLetterbox(Half(), step, 0).OnComplete([this, step] { OpenLetterbox(step); });
  } else if (!isFull) {
    CutSceneController::NextCutSceneAction();
  } else if (m_isClose) {
    IDelayCall(kLetterboxDelay, [this] {
      CutSceneController::NextCutSceneAction();
      ActiveTopBotMask(false);
    });
  } else {
    // The bars stay shut after this step; the flag lets the next full step skip the closing.
    TweenLetterbox(Half(), step, kLetterboxDelay).OnComplete([this] {
      CutSceneController::NextCutSceneAction();
      m_isClose = true;
    });
  }
}

// Draws both bars in to nothing, 0.1 s of delay and 0.5 s of movement. The ending hangs on the top
// bar alone because the two take equally long, and it gives back the mask and the fade that the
// steps had switched off.
void SceneTransition::OnCutSceneFinish() {
  if (!TakeOverBars()) return;
  ActiveTopBotMask(true);
  const float width = m_topMask->Size().x;
  KillTweens(*m_botMask);
  Animate(m_botMask).Resize({width, 0}, kLetterboxEndSeconds).SetDelay(kLetterboxDelay).SetEase(Ease::Linear);
  KillTweens(*m_topMask);
  Animate(m_topMask)
      .Resize({width, 0}, kLetterboxEndSeconds)
      .SetDelay(kLetterboxDelay)
      .SetEase(Ease::Linear)
      .OnComplete([this] {
        CutSceneController::NextCutSceneAction();
        m_isClose = false;
        ActiveTopBotMask(false);
        SetMaskActive(true);
        SetFade(true);
      });
}
