// The level just played on the home screen: its number, the complete or failed panel, the popups a win schedules,
// the offer to double the level's coins and the music that follows.

#include <algorithm>

#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/level_config.h"
#include "game/core/remote_config.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/menus/main_scene.h"
#include "game/online/ads_manager.h"
#include "game/online/service_managers.h"

namespace {

constexpr const char* kTutorialText = "Tutorial";
constexpr const char* kLevelText = "Level ";
// Under the level-complete panel's frame.
constexpr const char* kRewardValue = "panel/level-reward/text-level-value";
constexpr const char* kX2Free = "panel/button-x2-reward";
constexpr const char* kX2Ads = "panel/button-x2-reward-ads";
constexpr const char* kHand = "hand";
constexpr const char* kNoThanks = "panel/text-nothanks";

}  // namespace

// Level 0 is the tutorial and has no number; level 7 reads "Level 7".
void MainScene::SetLevelText(int level) {
  m_textLevel->SetText(level == 0 ? kTutorialText : kLevelText + std::to_string(level));
}

// Puts the screen in its resting state for the result, and keeps the result in m_levelResult until
// ShowEffectWin drops it. With no result, or in a challenge, it is the plain home screen with the
// play button and the full coin total.
void MainScene::OnUpdateLevelResult(const std::optional<LevelResult>& result) {
  m_levelResult = result;
  InitBossInfo(MainModel::GetMapLevel());
  if (Object* banner = m_textLevel->object().Parent()) banner->SetActive(true);
  m_trySkinUi->SetActive(false);
  if (!result || MainModel::IsChallenge()) {
    PlayMusic();
    SetLevelText(MainModel::GetMapLevel());
    m_objComplete->SetActive(false);
    m_objFail->SetActive(false);
    m_buttonPlay->SetActive(true);
    m_coinFigure.Hold(MainModel::totalCoin);
    OnUpdateCoin(MainModel::totalCoin);
    return;
  }
  m_buttonPlay->SetActive(false);
  // The counter starts from the total before the reward, leaving the rise to the coins that
  // CoinMoveFinish lands.
  m_coinFigure.Hold(result->oldCoin);
  OnUpdateCoin(result->oldCoin);
  // A won level's map level is the next one to play; the level won is the one before it.
  SetLevelText(result->isComplete ? result->mapLevel - 1 : result->mapLevel);
  m_objComplete->SetActive(result->isComplete);
  m_objFail->SetActive(!result->isComplete);
}

// The thresholds are compared with one added because result.mapLevel is already the next level: a
// threshold of 5 matches when mapLevel is 6, which is when level 5 has just been won. The equality
// makes each of these steps belong to one level and not to those after it.
void MainScene::ShowLevelComplete(const LevelResult& result) {
  SoundManager::PlaySound(GameConstant::AUDIO_VICTORY, false);
  if (result.mapLevel == MainModel::GetUnlockLevelChallenge() + 1) {
    MainModel::UpdateUnlockLevelChallenge(true);
    Show(m_buttonChallenge, kNotice, true);
  }
  if (result.mapLevel == RemoteConfig::levelShowPopupRateUs + 1) {
    // The in-app review does not set m_hasPopup, so the win effects still play alongside it,
    // unlike with the RateUs popup.
    if (!RemoteConfig::showInAppReview) {
      m_hasPopup = true;
      Run(SchedulePopup(PopupType::RateUs));
    } else if (InAppReviewManager::instance) {
      InAppReviewManager::instance->Rate();
    }
  }
  if (result.mapLevel == RemoteConfig::levelShowLuckySpin + 1 && MainModel::spinQuatity > 0) {
    m_hasPopup = true;
    Run(SchedulePopup(PopupType::LuckySpin));
  }
  if (MainModel::levelResult) {
    // The configured shop levels are strings, so the level is turned into text before the search.
    const std::string played = std::to_string(MainModel::levelResult->realMapLevel);
    const auto& shops = RemoteConfig::levelsSpecialShop;
    if (std::find(shops.begin(), shops.end(), played) != shops.end()) {
      m_hasPopup = true;
      Run(SchedulePopup(PopupType::Shop));
    }
  }
  Run(SchedulePlaySoundBG(kMusicAfterWin));
  // With a popup on its way the effects, the offer and the coin rain are held back, and
  // m_levelResult stays set, as ShowEffectWin is what clears it.
  if (!m_hasPopup) ShowEffectWin(result);
}

void MainScene::ShowLevelFail() {
  SoundManager::PlaySound(GameConstant::AUDIO_GAMEOVER, false);
  Run(SchedulePlaySoundBG(kMusicAfterFail));
}

Routine MainScene::SchedulePopup(PopupType type) {
  co_await Seconds(kPopupDelay);
  MainController::OpenPopup(type);
}

Routine MainScene::SchedulePlaySoundBG(float time) {
  co_await Seconds(time);
  PlayMusic();
  m_trySkinUi->SetActive(false);
}

// Starts all that follows a win on the complete panel: the effect, one of the two doubling
// buttons, the way to refuse it and the coin rain.
void MainScene::ShowEffectWin(const LevelResult& result) {
  if (result.mapLevel != RemoteConfig::levelShowChallenge + 1) m_effectWin->SetActive(true);
  // With levelShowX2Reward at 3, winning level 3 gives mapLevel 4 and the video button, while
  // winning level 2 gives mapLevel 3 and the free one.
  if (result.mapLevel > RemoteConfig::levelShowX2Reward) {
    Show(m_objComplete, kX2Ads, true);
    Show(m_objComplete, kX2Free, false);
    Run(ScheduleShowNoThanks());
  } else {
    Show(m_objComplete, kX2Ads, false);
    Show(m_objComplete, kX2Free, true);
    Show(Child(m_objComplete, kX2Free), kHand, result.mapLevel < kHandBelowLevel);
    // After the tutorial mapLevel is 1, and no refusal is scheduled beside the free button.
    if (result.mapLevel > 1) Run(ScheduleShowNoThanks());
  }
  if (Object* value = Child(m_objComplete, kRewardValue)) {
    // The label shows the reward after COIN_RATIO, while CreateCompleteCoin gets the bare count
    // and applies the ratio itself.
    if (auto* label = value->Get<Label>()) label->SetText(std::to_string(result.coin * GameConstant::COIN_RATIO));
  }
  Run(CreateCompleteCoin(result.coin));
  // This comes last because result may refer to the very value being dropped.
  m_levelResult.reset();
}

Routine MainScene::ScheduleShowNoThanks() {
  // The setting is in milliseconds, and dividing by 1000.0 keeps the fraction: 2500 waits 2.5
  // seconds.
  co_await Seconds(RemoteConfig::timeDelayNothanks / 1000.0);
  Object* noThanks = Child(m_objComplete, kNoThanks);
  if (!noThanks) co_return;
  // MainModel::mapLevel is the level to be played next, so the board warns of a boss that comes
  // after the refusal.
  const bool boss = LevelConfig::instance && LevelConfig::instance->IsBossLevel(MainModel::mapLevel);
  ShowBossBoard(*noThanks, boss);
  noThanks->SetActive(true);
}

// The reward is paid in the callback and not here. The callback captures nothing, so it does not
// depend on this screen still being there. Without an ads service the tap only clicks.
void MainScene::X2LevelRewardOnclick() {
  Widgets::Click();
  if (!AdsManager::api) return;
  AdsManager::api->ShowVideoReward([] {
    MainController::X2LevelReward();
    TrackingManager::WatchAdsX2Reward();
  });
}

void MainScene::X2FreeLevelRewardOnclick() {
  Widgets::Click();
  MainController::X2LevelReward();
}

// Hides both doubling buttons, whichever one ShowEffectWin chose.
void MainScene::OnResetUi() {
  Show(m_objComplete, kNoThanks, false);
  Show(m_objComplete, kX2Free, false);
  Show(m_objComplete, kX2Ads, false);
  m_buttonPlay->SetActive(true);
}
