// The home screen's challenge tutorial: once the challenge mode is unlocked, a dim over the home panel lifts the
// challenge button above it, with a hand that points at the button. A tap on the button (its list then ends the
// tutorial) or on the dim ends it.

#include "engine/anim/tween.h"
#include "engine/ui/rect.h"
#include "game/core/hubs/main_controller.h"
#include "game/menus/main_scene.h"

namespace {
constexpr Vec2 kHandAt{-200, 100};  // canvas units from the challenge button's middle
constexpr float kDimAlpha = 0.5f;
constexpr float kDimSeconds = 0.2f;
constexpr Color kNoDim{0, 0, 0, 0};

}  // namespace

void MainScene::DescribeTutorial(Fields& f) {
  f.Required("m_bgTutorial", m_bgTutorial)
      .Required("m_handTutorial", m_handTutorial)
      .Action("CloseTutorialOnclick", &MainScene::CloseTutorialOnclick);
}

void MainScene::SubscribeTutorial() {
  MainController::onTutorialNewModeEvent.Subscribe(this, &MainScene::OnTutorialChallengeMode);
}

void MainScene::CloseTutorialOnclick() { MainController::ShowTutorialUnlockNewMode(false); }

void MainScene::OnTutorialChallengeMode(bool active) {
  m_handTutorial->SetActive(false);
  m_bgTutorial->raycastTarget = active;
  KillTweens(*m_bgTutorial);
  if (!active) {
    if (!m_parentTutorial) return;
    m_iconChallenge->SetParent(m_parentTutorial.Get(), Keep::Local);
    m_parentTutorial = nullptr;
    m_bgTutorial->color = kNoDim;
    return;
  }
  // Asked again while it runs, the button's own parent is the one already noted, not the dim.
  if (!m_parentTutorial) m_parentTutorial = m_iconChallenge->Parent();
  m_handTutorial->SetParent(m_iconChallenge.Get(), Keep::Local);
  if (auto* rect = m_handTutorial->Get<Rect>()) rect->SetAnchoredPosition(kHandAt);
  Animate(*m_bgTutorial).Fade(kDimAlpha, kDimSeconds).OnComplete([this] {
    // Drawn above the dim, where the finger can reach it; a tutorial ended during the fade leaves it be.
    if (!m_parentTutorial) return;
    m_iconChallenge->SetParent(&m_bgTutorial->object(), Keep::World);
    m_handTutorial->SetActive(true);
  });
}
