/*
 * Pays out a finished arena in two stages, first the coins picked up and then a bonus for each
 * wave cleared. OnCreate copies the result out of MainModel, and OnStart draws the win or loss
 * side with one mark per wave. A claim goes through GetRewardOnclick to Pay, which starts IPayout;
 * that fills the bar while IWaveBonus turns the marks over and credits the bonuses. The buttons
 * that lead on appear only when the bar is full, so the claim has to come first. m_paid keeps the
 * plain claim and the video claim from both paying.
 */
#include "game/challenge/popup_result_challenge.h"

#include "engine/scene/templates.h"
#include "game/challenge/item_level_challenge.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PopupResultChallenge);

namespace {

constexpr std::size_t kWave = 0;
constexpr std::size_t kWaveCleared = 1;
constexpr std::size_t kLastWave = 2;
constexpr std::size_t kLastWaveCleared = 3;
constexpr float kCoinCountSeconds = 1;
constexpr float kRise = 1;  // units
void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A sprite list shorter than expected gives null here instead of a read past its end.
const Sprite* Pick(const std::vector<const Sprite*>& sprites, std::size_t index) {
  return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

void PopupResultChallenge::Describe(Fields& f) {
  f.Required("m_uiWin", m_uiWin)
      .Required("m_uiLose", m_uiLose)
      .Required("m_objectReward", m_objectReward)
      .Required("m_textCoinReward", m_textCoinReward)
      .Required("m_textCoin", m_textCoin)
      .Required("m_progressPassed", m_progressPassed)
      .Required("m_sliderProcess", m_sliderProcess)
      .Required("m_contentProgressPassed", m_contentProgressPassed)
      .Required("m_itemPassed", m_itemPassed)
      .Required("m_buttonAds", m_buttonAds)
      .Required("m_buttonReward", m_buttonReward)
      .Required("m_buttonReplay", m_buttonReplay)
      .Required("m_buttonNext", m_buttonNext)
      .Required("m_buttonBack", m_buttonBack)
      .Required("m_completedFinishCoin", m_completedFinishCoin)
      .Required("m_sprites", m_sprites);
  f.Action("GetRewardOnclick", &PopupResultChallenge::GetRewardOnclick)
      .Action("NextOnclick", &PopupResultChallenge::NextOnclick)
      .Action("ReplayOnclick", &PopupResultChallenge::ReplayOnclick)
      .Action("CloseOnclick", &PopupResultChallenge::CloseOnclick);
}

void PopupResultChallenge::OnCreate() {
  // levelCoin counts in units of COIN_RATIO coins, so it is multiplied back to full coins before
  // it is shown or paid.
  m_coinReward = MainModel::levelCoin * GameConstant::COIN_RATIO;
  m_currentCoins = MainModel::totalCoin;
  // Left by the pause's way home there is no result: that is a loss.
  m_completeChallenge = MainModel::levelResult && MainModel::levelResult->isComplete;
  m_maxWaveIngame = MainModel::maxWaveChallenge;
  // With 10 waves and 3 remaining, 7 count as cleared; the floor of 0 covers a remainder larger
  // than the wave count. Both values must be copied before maxWaveChallenge is zeroed below.
  m_currentWaveIngame = std::max(0, MainModel::maxWaveChallenge - MainModel::remainPoint);
  MainModel::waveChallenge = 0;
  MainModel::maxWaveChallenge = 0;
  MainController::updateCoinEvent.Subscribe(this, &PopupResultChallenge::OnUpdateCoin);
  MainController::updateCoinFakeEvent.Subscribe(this, &PopupResultChallenge::OnUpdateCoinAnimation);
}

void PopupResultChallenge::OnStart() {
  const auto [found, stage] = MainModel::GetStatsChallengeLevel(MainModel::challengeLevel);
  // An arena without stored stats falls back to stage 0, which also picks the wave bonus later.
  m_stoneChallenge = found ? stage : 0;
  m_textCoin->SetText(GameUtils::CoinToString(m_currentCoins));
  m_textCoinReward->SetText(GameUtils::CoinToString(m_coinReward));
  Show(m_uiWin, false);
  Show(m_uiLose, false);
  Show(m_buttonReward, false);
  Show(m_buttonBack, false);
  Show(m_buttonNext, false);
  Show(m_buttonReplay, false);
  Show(m_progressPassed, false);
  SoundManager::PlaySound(m_completeChallenge ? GameConstant::AUDIO_VICTORY : GameConstant::AUDIO_GAMEOVER, false);
  Show(m_completeChallenge ? m_uiWin : m_uiLose, true);
  m_waveItems.clear();
  // Counted from 1 so that the last wave can be told by i == m_maxWaveIngame and get its own
  // picture. Without waves the loop adds nothing and the strip stays empty.
  for (int i = 1; i <= m_maxWaveIngame; ++i) {
    Object& item = Instantiate(*m_itemPassed, m_contentProgressPassed.Get());
    item.SetActive(true);
    if (Object* effect = item.Find("effect")) effect->SetActive(false);
    if (Object* icon = item.Find("icon")) {
      if (auto* image = icon->Get<Image>()) {
        image->SetSprite(Pick(m_sprites, i == m_maxWaveIngame ? kLastWave : kWave), true);
      }
    }
    m_waveItems.emplace_back(&item);
  }
  // The handle is kept so that Pay can stop the routine while it still waits.
  m_buttons = Run(IShowPlainClaim());
}

// For the first 4 seconds only the video claim is offered; then it slides aside and the plain
// claim grows in beside it. The scale is read before it is set to 0, since it is the size the
// button grows back to.
Routine PopupResultChallenge::IShowPlainClaim() {
  co_await Seconds(kPlainClaimDelay);
  Animate(*m_buttonAds).MoveAnchored({kVideoClaimX, m_buttonAds->AnchoredPosition().y}, kSlideSeconds);
  const Vec2 scale = m_buttonReward->LocalScale();
  m_buttonReward->SetLocalScale(0);
  m_buttonReward->SetActive(true);
  Animate(*m_buttonReward).Scale(scale, kSlideSeconds);
}

void PopupResultChallenge::GetRewardOnclick(int ratio) {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  if (m_paid) return;
  // A ratio of 1 is the plain claim and pays at once; any other ratio needs a video and multiplies
  // the coins, so 2 with 150 coins pays 300.
  if (ratio == 1) return Pay(m_coinReward);
  if (!AdsManager::api) return;
  Ref<PopupResultChallenge> self = this;
  AdsManager::api->ShowVideoReward([self, ratio] {
    // A plain claim may have paid while the video played.
    if (!self || self->m_paid) return;
    self->Pay(ratio * self->m_coinReward);
    TrackingManager::WatchAdChallengex2Reward();
  });
}

void PopupResultChallenge::Pay(int coins) {
  // Set before anything else, so a second tap or a video that ends later finds the claim already
  // paid.
  m_paid = true;
  MainController::Point at;
  at = m_completedFinishCoin->Position();
  MainController::BonusCoin(coins, at);
  // Stops the wait for the plain claim; otherwise that button could still grow in after the coins
  // were paid.
  m_buttons.Stop();
  for (Object* part : {m_objectReward.Get(), &m_buttonAds->object(), m_buttonReward.Get()}) {
    if (!part) continue;
    // Disabled at once, because the button stays on screen while it shrinks.
    if (Button* button = part->Get<Button>()) button->interactable = false;
    Animate(*part).Scale(0, kShrinkSeconds);
  }
  Run(IPayout());
}

Routine PopupResultChallenge::IPayout() {
  co_await Seconds(kProgressDelay);
  const Vec2 scale = m_progressPassed->LocalScale();
  m_progressPassed->SetLocalScale(0);
  m_progressPassed->SetActive(true);
  Animate(*m_progressPassed).Scale(scale, kShrinkSeconds);
  Run(IWaveBonus());
  // Clearing 7 of 10 waves fills the bar to 0.7. A level without waves gives 0 and avoids a
  // division by zero.
  const float share = m_maxWaveIngame > 0 ? static_cast<float>(m_currentWaveIngame) / m_maxWaveIngame : 0;
  m_sliderProcess->fillAmount = 0;
  // The bar takes half a second per cleared wave, the same pace as IWaveBonus, but starts half a
  // second later. With 7 waves the last bonus falls at 3.5 s and the bar ends at 4 s, so the way
  // on opens after the bonuses.
  Animate(*m_sliderProcess).Fill(share, m_currentWaveIngame * kSecondsPerWave).SetDelay(kFillDelay).OnComplete([this] {
    ShowPlayOn();
  });
}

Routine PopupResultChallenge::IWaveBonus() {
  // Every wave of a stage earns the same bonus; without a loaded config it is 0, and the marks
  // still turn over.
  const int coins =
      ConfigLoader::instance ? ConfigLoader::instance->challenges.GetBonusCompleteWave(m_stoneChallenge) : 0;
  Log::Info("[DEBUG] - Challenge Type = {}", ItemLevelChallenge::StageName(m_stoneChallenge));
  // The second bound keeps the index inside the marks that OnStart made.
  for (int i = 0; i < m_currentWaveIngame && i < static_cast<int>(m_waveItems.size()); ++i) {
    co_await Seconds(kSecondsPerWave);
    const Ref<Object>& item = m_waveItems[static_cast<std::size_t>(i)];
    if (!item) continue;
    // True only when all waves were cleared, since the loop ends at the cleared count: with 7 of
    // 10 it never gets there.
    const bool last = i + 1 == m_maxWaveIngame;
    if (Object* icon = item->Find("icon")) {
      if (auto* image = icon->Get<Image>())
        image->SetSprite(Pick(m_sprites, last ? kLastWaveCleared : kWaveCleared), true);
    }
    FloatReward(*item, coins);
  }
}

void PopupResultChallenge::FloatReward(Object& item, int coins) {
  Object* effect = item.Find("effect");
  SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN, false);
  // The coins are credited before the effect is checked, so an item without one still earns its
  // bonus.
  MainController::UpdateCoin(coins);
  if (!effect) return;
  // A copy floats off, so the item keeps its effect for the picture.
  Object& shown = Instantiate(*effect, &item);
  shown.SetActive(true);
  if (Object* text = shown.Find("text")) {
    if (auto* label = text->Get<Label>()) label->SetText("+" + std::to_string(coins));
  }
  // The copy is held by a Ref and tested, as it may be gone with its item before the rise ends.
  Animate(shown).MoveBy({0, kRise}, kRiseSeconds).OnComplete([held = Ref<Object>(&shown)] {
    if (held) held->Destroy();
  });
}

void PopupResultChallenge::ShowPlayOn() {
  Show(m_buttonNext, m_completeChallenge);
  Show(m_buttonReplay, !m_completeChallenge);
  Show(m_buttonBack, !m_completeChallenge);
}

void PopupResultChallenge::NextOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  ChallengeController::PlayLevelChallenge();
}

void PopupResultChallenge::ReplayOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  ChallengeController::PlayLevelChallenge();
}

void PopupResultChallenge::CloseOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  // The list is opened before this popup closes.
  MainController::OpenPopup(PopupType::SelectLevelChallenge);
  MainController::ClosePopup(PopupType::ResultChallenge);
}

// Clears the result once shown, so that it can't be taken for the outcome of a later arena;
// OnCreate reads an empty result as a loss.
void PopupResultChallenge::OnDisable() { MainModel::levelResult.reset(); }

void PopupResultChallenge::OnUpdateCoin(int coins) {
  m_currentCoins = coins;
  m_textCoin->SetText(GameUtils::CoinToString(coins));
}

void PopupResultChallenge::OnUpdateCoinAnimation(int coins) {
  // The running count is stopped first, or two tweens would write the label in turn. As each step
  // stores its value in m_currentCoins, the new count starts from the number now on screen.
  m_coinTween.Kill();
  if (coins == m_currentCoins) return OnUpdateCoin(coins);
  m_coinTween = TweenValue(m_currentCoins, coins, kCoinCountSeconds, [this](int value) { OnUpdateCoin(value); });
}
