/*
 * Takes payment for the coin side of the arena's revive offer and supplies the reward for its
 * video side. Initialized fixes which coin revive this is, and Price turns that number into level
 * coins, so it must run before a press is judged. A press that can't be paid only buzzes and
 * blinks the price, and the countdown runs on.
 */
#include "game/challenge/panel_rivive_challenge.h"

#include "game/core/game_constant.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"

REGISTER_COMPONENT(PanelRiviveChallenge);

namespace {

constexpr Color kBlinkRed{1, 0, 0, 1};
constexpr Color kLabelWhite{1, 1, 1, 1};
}  // namespace

int PanelRiviveChallenge::Price() const {
  // The label shows full coins while levelCoin counts in units of COIN_RATIO coins, hence the
  // division; being integer division, it drops any remainder.
  return m_currentRiviveCoin * GameConstant::DEFAULT_RIVIVE_COIN_CHALLENGE / GameConstant::COIN_RATIO;
}

void PanelRiviveChallenge::Initialized(int seconds, int coinRevives) {
  m_currentRiviveCoin = coinRevives;
  m_textCoin->SetText(std::to_string(coinRevives * GameConstant::DEFAULT_RIVIVE_COIN_CHALLENGE));
  SetTime(seconds);
}

std::function<void()> PanelRiviveChallenge::VideoReward() const {
  return [] {
    ChallengeController::BonusRiviveChallenge();
    GameController::Revive();
    TrackingManager::WatchAdChallengeRevive();
  };
}

void PanelRiviveChallenge::RiviveCoinOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  const int price = Price();
  if (MainModel::levelCoin < price) {
    VibrationExtension::Vibrate(kVibrateMillis);
    Run(IBlink());
    return;
  }
  GameController::PauseAllProcessGame(false);
  m_countdown.Stop();
  ChallengeController::UpdateRiviveCoin(-price);
  GameController::Revive();
  object().SetActive(false);
  TrackingManager::ChallengeRiviveCoin(m_currentRiviveCoin);
}

Routine PanelRiviveChallenge::IBlink() {
  // Each pass takes two steps of 0.1 s, so left goes 0.5, 0.3, 0.1 and the price blinks three
  // times, 0.6 s in all.
  for (float left = kBlinkSeconds; left > 0; left -= 2 * kBlinkStep) {
    Animate(*m_textCoin).Tint(kBlinkRed, kBlinkStep).InRealTime();
    co_await RealSeconds(kBlinkStep);
    Animate(*m_textCoin).Tint(kLabelWhite, kBlinkStep).InRealTime();
    co_await RealSeconds(kBlinkStep);
  }
}
