/*
 * Connects the screen of a helicopter level to the hubs and runs its flight clock. The time event
 * stores the length of the flight and shows it, and the ready event starts a countdown from that
 * stored value, so the time has to arrive first. The tutorial hand and the pause event write the
 * same flag, which the countdown reads every frame; the later of the two writes counts.
 */
#include "game/vehicles/helicopter/helicopter_scene.h"

#include <fmt/core.h>

#include <cmath>

#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(HelicopterScene);

namespace {

constexpr int kMillisPerSecond = 1000;
constexpr int kMillisPerHundredth = 10;
constexpr int kSecondsPerMinute = 60;
}  // namespace

void HelicopterScene::Describe(Fields& f) {
  ModeScreen::Describe(f);
  f.PlacedIn("mode-helicopter")
      .Required("m_handTutorialUI", m_handTutorialUI)
      .Required("m_textTimeCountDown", m_textTimeCountDown);
}

// Negative times show as zero. 75.5 seconds become 75500 milliseconds, then 15 and 50, giving
// "Time: 15.50s". Hundredths are cut, not rounded: 9.999 shows as 09.99.
std::string HelicopterScene::TimeText(float seconds) {
  const long long millis = std::llround(std::max(0.0f, seconds) * kMillisPerSecond);
  const long long within = (millis / kMillisPerSecond) % kSecondsPerMinute;
  const long long hundredths = (millis % kMillisPerSecond) / kMillisPerHundredth;
  return fmt::format("Time: {:02}.{:02}s", within, hundredths);
}

void HelicopterScene::Subscribe() {
  GameController::initUIEvent.Subscribe(this, [this](int points) {
    SoundManager::StopMusic();
    // Already playing when the opening ends, so the level's usual music does not start.
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_GAME_HELICOPTER, true, true);
    InitUI(points);
  });
  GameController::updatePointEvent.Subscribe(this, &HelicopterScene::OnUpdatePoint);
  GameController::updateHealthEvent.Subscribe(this, &HelicopterScene::OnUpdateHealth);
  GameController::updateTargetEvent.Subscribe(this, &HelicopterScene::OnTargetUpdate);
  GameController::keyPickupEvent.Subscribe(this, &HelicopterScene::OnActiveKey);
  GameController::levelLoadedEvent.Subscribe(this, &HelicopterScene::OnLevelLoaded);
  GameController::reviveEvent.Subscribe(this, &HelicopterScene::OnShowRevive);
  GameController::activeWarningBossEvent.Subscribe(this, &HelicopterScene::OnActiveWarningBoss);
  GameController::updateTreasureKeyEvent.Subscribe(this, &HelicopterScene::OnUpdateTreasureKey);
  GameController::buffHeartEvent.Subscribe(this, &HelicopterScene::OnBuffHeart);
  GameController::buffPetHeartEvent.Subscribe(this, &HelicopterScene::OnBuffPetHeart);
  GameController::quitEvent.Subscribe(this, &HelicopterScene::OnShowHome);
  GameController::readyEvent.Subscribe(this, &HelicopterScene::OnReady);
  GameController::updateCoinAnimaEvent.Subscribe(this, &HelicopterScene::OnUpdateCoinAnim);
  GameController::pauseAllProcessEvent.Subscribe(this, &HelicopterScene::OnPauseAllProcess);
  HelicopterController::onUpdateTimePlayEvent.Subscribe(this, &HelicopterScene::OnUpdateTimeHelicopter);
  HelicopterController::onReadyEvent.Subscribe(this, &HelicopterScene::OnReadyStart);
  HelicopterController::onHandTutorialUIEvent.Subscribe(this, &HelicopterScene::OnHandTutorialUI);
  HelicopterController::onPauseTimePlay.Subscribe(this, &HelicopterScene::OnPauseTimePlay);
  MainController::updateHeartEvent.Subscribe(this, &HelicopterScene::OnUpdateHeart);
  MainController::noticeEvent.Subscribe(this, &HelicopterScene::OnNotice);
  MainController::changeSkinEvent.Subscribe(this, &HelicopterScene::OnChangeSkin);
  MainController::updateShardEvent.Subscribe(this, &HelicopterScene::OnUpdateShard);
}

void HelicopterScene::SceneOut(QuitGameReason reason) {
  // The clock and the tutorial hand go with the level; the view closes as on every mode screen.
  m_clock.Stop();
  m_handTutorialUI->SetActive(false);
  ModeScreen::SceneOut(reason);
}

void HelicopterScene::SetClock(float seconds) { m_textTimeCountDown->SetText(TimeText(seconds)); }

void HelicopterScene::OnUpdateTimeHelicopter(float seconds) {
  m_timePlaying = seconds;
  SetClock(seconds);
}

void HelicopterScene::OnReadyStart() {
  // Ends an earlier countdown, or two of them would write to the same label in turn.
  m_clock.Stop();
  m_clock = Run(ITimePlayingHelicopterCountDown(m_timePlaying));
}

// Starting at zero or less, the loop is not entered and the label keeps what it shows.
Routine HelicopterScene::ITimePlayingHelicopterCountDown(float time) {
  float remaining = time;
  bool red = false;
  while (remaining > 0) {
    SetClock(remaining);
    while (m_isPauseTime) co_await NextFrame();
    // Only the frame after a pause is deducted, so the time spent waiting above costs nothing.
    remaining -= Clock::Delta();
    if (remaining <= 0) {
      // Writes the zero here, since the loop draws only times above it and the last frame would
      // otherwise leave a remainder on screen.
      SetClock(0);
      co_return;
    }
    // The flag limits the colour change to once per countdown. A flight that starts with less than
    // ten seconds turns red on its first counted frame.
    if (remaining <= kRedSeconds && !red) {
      red = true;
      m_textTimeCountDown->color = kRed;
    }
    co_await NextFrame();
  }
}

void HelicopterScene::OnHandTutorialUI(bool active) {
  m_handTutorialUI->SetActive(active);
  // Holds the clock together with the flight, which HelicopterPlayer freezes on the same event.
  m_isPauseTime = active;
}
