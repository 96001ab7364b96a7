/*
 * Turns a board request from the cut-scene hub into one yes-or-no answer sent back to it.
 * `OnBoard` fills the board and may start a countdown; the OK button, the cancel button or the end
 * of the countdown then closes it. Both closing paths stop the countdown and hide the board before
 * `DoBoardResult` is called, so the hub gets its answer with the board already gone.
 */
#include <string>

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/tracking_manager.h"
#include "game/online/ads_manager.h"

/// The choice board of the cut scenes, on the level's interface: a message, OK and maybe cancel, a video badge on an
/// OK that costs a rewarded video, and a countdown bar after which the board answers cancel.
class CutSceneUI : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.Required("m_board", m_board)
        .Required("m_textMessage", m_textMessage)
        .Required("m_textOk", m_textOk)
        .Required("m_textCancel", m_textCancel)
        .Required("m_iconAds", m_iconAds)
        .Required("m_timeProgress", m_timeProgress)
        .Required("m_buttonCancel", m_buttonCancel)
        .Required("m_buttonOk", m_buttonOk)
        .Required("m_messageBox", m_messageBox);
    f.Action("OnBoardOk", &CutSceneUI::OnBoardOk).Action("OnBoardCancel", &CutSceneUI::OnBoardCancel);
  }

  void OnBoardOk() {
    if (!m_showAds || !AdsManager::api) {
      CloseWith(true);
      return;
    }
    // The answer waits for the video's callback, which may come after this component is gone; the
    // `Ref` lets the callback notice that and do nothing.
    AdsManager::api->ShowVideoReward([board = Ref<CutSceneUI>(this)] {
      if (!board) return;
      board->CloseWith(true);
      TrackingManager::WatchAdCutScene();
    });
  }

  void OnBoardCancel() {
    m_board->SetActive(false);
    m_countdown.Stop();
    CutSceneController::DoBoardResult(false);
  }

 private:
  static constexpr std::string_view kAttention = "Attention";

  void OnCreate() override {
    CutSceneController::boardEvent.Subscribe(this, &CutSceneUI::OnBoard);
    m_board->SetActive(false);
  }

  void OnBoard(const std::string& message, const std::string& textOk, const std::string& textCancel, bool showAds,
               int timeWait, bool /*hasToPause*/) {
    // A countdown left from an earlier board would otherwise run on and cancel the new one.
    m_countdown.Stop();
    m_showAds = showAds;
    m_board->SetActive(true);
    // The bar's parent is switched, so its surroundings go with it. With `timeWait` at 0 there is
    // no bar and no countdown, and the board stays until a button is pressed.
    if (m_timeProgress->object().Parent()) m_timeProgress->object().Parent()->SetActive(timeWait > 0);
    m_iconAds->SetActive(showAds);
    m_messageBox->SetActive(!message.empty());
    m_buttonCancel->SetActive(!textCancel.empty());
    m_textMessage->SetText(message);
    m_textOk->SetText(textOk);
    m_textCancel->SetText(textCancel);
    Attention(showAds);
    // Comes after the texts and the switching of parts, because the layouts must be arranged
    // around what this board shows.
    Rebuild();
    if (timeWait > 0) m_countdown = Run(ICountdown(static_cast<float>(timeWait)));
  }

  void Attention(bool on) {
    ClipPlayer* clip = m_buttonOk->GetInChildren<ClipPlayer>();
    if (!clip) return;
    if (on) {
      clip->Play(std::string(kAttention));
      return;
    }
    // The scale goes back to 1 so that a clip stopped part-way leaves no odd size on the button.
    clip->Stop();
    clip->object().SetLocalScale(1);
  }

  /// Fits the board to the new texts on this frame: the buttons first, then what holds them.
  void Rebuild() {
    for (Object* part :
         {m_buttonOk.Get(), m_buttonCancel.Get(), m_buttonOk->Parent(), m_messageBox.Get(), m_board.Get()}) {
      if (LayoutGroup* layout = part ? part->Get<LayoutGroup>() : nullptr) layout->Arrange();
    }
  }

  // Needs `seconds` above zero, since it divides by it; `OnBoard` starts it only then. With 5
  // seconds and 2 elapsed the bar stands at 0.6, and a last frame that overshoots to 5.1 is held
  // at 0.
  Routine ICountdown(float seconds) {
    float elapsed = 0;
    m_timeProgress->fillAmount = 1;
    while (elapsed < seconds) {
      co_await NextFrame();
      elapsed += Clock::Delta();
      m_timeProgress->fillAmount = std::max(0.0f, (seconds - elapsed) / seconds);
    }
    OnBoardCancel();
  }

  void CloseWith(bool isOk) {
    m_countdown.Stop();
    m_board->SetActive(false);
    CutSceneController::DoBoardResult(isOk);
  }

  Ref<Object> m_board;
  Ref<Label> m_textMessage;
  Ref<Label> m_textOk;
  Ref<Label> m_textCancel;
  Ref<Object> m_iconAds;
  Ref<Image> m_timeProgress;
  Ref<Object> m_buttonCancel;
  Ref<Object> m_buttonOk;
  Ref<Object> m_messageBox;
  bool m_showAds = false;
  RoutineHandle m_countdown;
};
REGISTER_COMPONENT(CutSceneUI);
