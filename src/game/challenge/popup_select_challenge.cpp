/*
 * Builds the arena cards and keeps the countdown to the next wipe of progress. Each time the popup
 * is enabled, DisplayLevels throws away the old cards, makes new ones from the config and starts
 * the countdown afresh. When the time runs out, the countdown refreshes the levels and calls
 * DisplayLevels again, which closes the loop.
 */
#include "game/challenge/popup_select_challenge.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/platform/store.h"
#include "engine/scene/templates.h"
#include "game/challenge/item_level_challenge.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(PopupSelectChallenge);

namespace {

// One tick is 100 nanoseconds.
constexpr double kTicksPerSecond = 1e7;
constexpr float kCoinCountSeconds = 1;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr std::string_view kCardPrefix = "card-";

}  // namespace

void PopupSelectChallenge::Describe(Fields& f) {
  f.Required("m_textCoin", m_textCoin)
      .Required("m_textTimeReset", m_textTimeReset)
      .Required("m_content", m_content)
      .Required("m_item", m_item)
      .Required("m_completedFinishCoin", m_completedFinishCoin);
  f.Action("CloseOnclick", &PopupSelectChallenge::CloseOnclick);
}

void PopupSelectChallenge::OnCreate() {
  MainController::updateCoinEvent.Subscribe(this, &PopupSelectChallenge::OnUpdateCoin);
  MainController::updateCoinFakeEvent.Subscribe(this, &PopupSelectChallenge::OnUpdateCoinAnimation);
}

void PopupSelectChallenge::OnEnable() {
  m_currentCoins = MainModel::totalCoin;
  m_textCoin->SetText(GameUtils::CoinToString(m_currentCoins));
  DisplayLevels();
}

void PopupSelectChallenge::DisplayLevels() {
  MainController::ShowTutorialUnlockNewMode(false);
  // Walks a copy of the child list, because destroying cards may change the original. The template
  // m_item lives among them and must survive.
  for (Object* card : std::vector<Object*>(m_content->Children())) {
    if (card != m_item.Get()) card->Destroy();
  }
  // Read before the flag is set below, so all cards of the first showing get false and those of
  // later showings get true.
  const bool tutorialDone = MainModel::isTutorialChallengeMode;
  if (ConfigLoader::instance) {
    for (const ChallengeLevelInfo& info : ConfigLoader::instance->challenges.challengeLevel) {
      Object& card = Instantiate(*m_item, m_content.Get());
      // Named after the arena, so that each card can be found by its path.
      card.SetName(std::string(kCardPrefix) + info.level);
      card.SetActive(true);
      // The level name has to start with a number, as std::stoi throws on other text.
      if (auto* item = card.Get<ItemLevelChallenge>()) item->OnInitialized(std::stoi(info.level), tutorialDone);
    }
  }
  if (!tutorialDone) {
    MainModel::isTutorialChallengeMode = true;
    Store::Flush();
  }
  // Leaves one countdown at a time to write the label, however often the list is made again.
  m_countdown.Stop();
  m_countdown = Run(IResetCountdown());
}

double PopupSelectChallenge::SecondsToReset() {
  const double since = static_cast<double>(MainModel::UtcTicks() - MainModel::timeChallenge) / kTicksPerSecond;
  // Zero or negative once the wipe is due.
  return GameConstant::TIME_RESET_CHALLENGE - since;
}

std::string PopupSelectChallenge::ResetText(double seconds) {
  // Rounded down and kept from going below zero: 3725.9 seconds become 3725 and show as 01:02:05.
  const long long whole = std::max(0LL, static_cast<long long>(std::floor(seconds)));
  return fmt::format("RESET IN {:02}:{:02}:{:02}", whole / kSecondsPerHour,
                     whole / kSecondsPerMinute % kSecondsPerMinute, whole % kSecondsPerMinute);
}

Routine PopupSelectChallenge::IResetCountdown() {
  double left = SecondsToReset();
  // A wipe already due when the list opens skips the loop and happens at once.
  while (left > 0) {
    m_textTimeReset->SetText(ResetText(left));
    co_await Seconds(kCountSeconds);
    left -= kCountSeconds;
    // The wall clock may have jumped meanwhile; the stored time is the measure.
    left = std::min(left, SecondsToReset());
  }
  // This has to move the stored time on; DisplayLevels starts a new countdown from it, which would
  // otherwise end at once and refresh again.
  ChallengeController::RefreshChallengeLevels();
  DisplayLevels();
}

void PopupSelectChallenge::OnUpdateCoin(int coins) {
  m_currentCoins = coins;
  m_textCoin->SetText(GameUtils::CoinToString(coins));
}

void PopupSelectChallenge::OnUpdateCoinAnimation(int coins) {
  // Stops the earlier count so that only one writes the label; the new one goes on from the value
  // last shown.
  m_coinTween.Kill();
  if (coins == m_currentCoins) return OnUpdateCoin(coins);
  m_coinTween = TweenValue(m_currentCoins, coins, kCoinCountSeconds, [this](int value) { OnUpdateCoin(value); });
}

void PopupSelectChallenge::CloseOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  MainController::ClosePopup(PopupType::SelectLevelChallenge);
}
