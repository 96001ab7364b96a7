/*
 * Drives the wheel used inside a level. Enabling the panel resets the wheel, subscribes to the hub
 * and draws the sectors' weapons. A free spin starts directly and a video spin is requested
 * through MainController; when the turn ends, SpinComplete takes one from the spin quantity and
 * keeps the sector under the pointer. That sector pays only through GotOnclick, or doubled after a
 * video through X2RewardOnclick. Close hides the panel and lets the game go.
 */
#include "game/level/wheel/panel_spin.h"

#include "game/core/config_assets.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PanelSpin);

namespace {
constexpr const char* kSkin = "skin";
constexpr const char* kIconSkin = "skin/icon-skin";

}  // namespace

void PanelSpin::Describe(Fields& f) {
  DescribeWheel(f);
  f.Required("m_animation", m_animation)
      .Required("m_rewards", m_rewards)
      .Action("SpinOnclick", &PanelSpin::SpinOnclick)
      .Action("SpinAdsOnclick", &PanelSpin::SpinAdsOnclick)
      .Action("GotOnclick", &PanelSpin::GotOnclick)
      .Action("X2RewardOnclick", &PanelSpin::X2RewardOnclick)
      .Action("CloseOnclick", &PanelSpin::CloseOnclick)
      .Action("Close", &PanelSpin::Close);
}

void PanelSpin::OnEnable() {
  // Set first, because OnUpdateSpin below already starts clips on this clock.
  KeepRealTime(true);
  MainController::updateSpinEvent.Subscribe(this, &PanelSpin::OnUpdateSpin);
  MainController::doLuckySpinEvent.Subscribe(this, &PanelSpin::OnSpin);
  ResetPieces();
  // Closing in mid-turn leaves the flag raised and the buttons locked; without this reset
  // StartSpin would ignore the next press.
  m_spining = false;
  m_buttonSpinActive = true;
  if (m_spin) m_spin->SetLocalRotation(0);
  Widgets::Show(m_result, false);
  SetSpinInteractable(true);
  Widgets::Show(m_buttonBack, true);
  // The handlers are called by hand once, so buttons and labels are right before any event
  // arrives.
  OnUpdateSpin();
  OnUpdateCoin(MainModel::totalCoin);
  // The hearts too, so the label never shows a number that is not the player's.
  OnUpdateHeart(MainModel::totalHeart, std::nullopt);
  MainController::updateCoinEvent.Subscribe(this, &PanelSpin::OnUpdateCoin);
  MainController::updateHeartEvent.Subscribe(this, &PanelSpin::OnUpdateHeart);
  InitializedPieceSkin();
}

void PanelSpin::OnDisable() {
  MainController::updateSpinEvent.Unsubscribe(this);
  MainController::doLuckySpinEvent.Unsubscribe(this);
  MainController::updateCoinEvent.Unsubscribe(this);
  MainController::updateHeartEvent.Unsubscribe(this);
  // This also ends a payout still being animated; its pieces were handed over before the flight
  // began.
  StopRoutines();
}

void PanelSpin::PlayButtons(const char* clip) {
  for (Object* button : {m_buttonSpin.Get(), m_buttonSpinAds.Get()}) {
    if (button && button->IsActiveSelf()) PlayClip(button->Get<ClipPlayer>(), clip);
  }
}

void PanelSpin::OnUpdateSpin() {
  PlayClip(m_animation, kOpen);
  // The buttons are switched before the idle clip, since PlayButtons reaches only active ones.
  ShowSpinButtons(MainModel::spinQuantityIngame > 0);
  PlayButtons(kButtonIdle);
}

void PanelSpin::OnUpdateCoin(int) { Widgets::SetText(m_textCoin, GameUtils::CoinToString(MainModel::totalCoin)); }

void PanelSpin::OnUpdateHeart(int heart, std::optional<Vec2>) { Widgets::SetText(m_textHeart, std::to_string(heart)); }

void PanelSpin::InitializedPieceSkin() {
  m_weaponPieces = RandomWeaponPiece(m_rewards.size());
  const auto& weapons = MainModel::storeConfig.coin_weapons;
  // The second bound leaves the sectors as they are when the store offers no coin weapons and the
  // list is empty.
  for (std::size_t i = 0; i < m_rewards.size() && i < m_weaponPieces.size(); ++i) {
    ItemSpin* item = m_rewards[i] ? m_rewards[i]->Get<ItemSpin>() : nullptr;
    if (item) item->Initialized(weapons[m_weaponPieces[i]].skin);
  }
}

void PanelSpin::SpinOnclick() {
  Widgets::Click();
  // OnEnable sets this again; CloseOnclick plays the buttons' own clip only while it is set.
  m_buttonSpinActive = false;
  Spin();
  TrackingManager::FreeSpinInGame();
}

void PanelSpin::SpinAdsOnclick() {
  Widgets::Click();
  m_buttonSpinActive = false;
  if (!AdsManager::api) return;
  // The callback holds nothing of the panel and asks through the hub, so it can run after the
  // panel is gone.
  AdsManager::api->ShowVideoReward([] {
    MainController::DoLuckySpin();
    TrackingManager::WatchAdLuckySpinInGame();
  });
}

void PanelSpin::Spin() {
  StartSpin(m_animation, kSpinClip, [this] { SpinComplete(); });
}

void PanelSpin::SpinComplete() {
  m_spining = false;
  SetSpinInteractable(true);
  // Charged at the end of the turn, not at the press; a video spin with none left takes nothing.
  if (MainModel::spinQuantityIngame > 0) GameController::UpdateSpinQuantityIngame(-1);
  const int slot = m_arrow ? PickSlot(m_rewards, *m_arrow) : -1;
  // No arrow, no slot or a sector without an ItemSpin leaves the reward null, and then no result
  // is shown.
  m_reward = slot >= 0 && m_rewards[slot] ? m_rewards[slot]->Get<ItemSpin>() : nullptr;
  if (m_reward) ShowResult(*m_reward);
}

void PanelSpin::ShowResult(ItemSpin& reward) {
  SoundManager::PlaySound(GameConstant::AUDIO_SPIN_WIN, false);
  Widgets::Show(m_result, true);
  if (m_result) Widgets::Show(m_result->Find(kSkin), true);
  Widgets::Show(m_buttonX2Reward, true);
  Widgets::Show(m_buttonNoThanks, true);
  if (ConfigLoader::instance && m_result) {
    Widgets::SetSprite(Widgets::ImageAt(m_result, kIconSkin),
                       ConfigLoader::instance->games.GetWeaponAvatar(reward.config));
  }
  Widgets::SetText(m_textResult, "X" + std::to_string(reward.pieceWeapon));
}

void PanelSpin::GotOnclick() {
  Widgets::Click();
  if (!m_reward) return;
  ActiveButtonSpin();
  Run(CollectPieceWeapon(m_reward->config, m_reward->pieceWeapon));
}

void PanelSpin::X2RewardOnclick() {
  Widgets::Click();
  if (!AdsManager::api || !m_reward) return;
  Ref<PanelSpin> self = this;
  AdsManager::api->ShowVideoReward([self] {
    // The panel or its reward may be gone when the video ends, and then nothing is paid. A sector
    // of 2 pieces pays 4.
    if (!self || !self->m_reward) return;
    self->Run(self->CollectPieceWeapon(self->m_reward->config, 2 * self->m_reward->pieceWeapon));
    self->ActiveButtonSpin();
    TrackingManager::WatchAdLuckySpinX2InGame();
  });
}

void PanelSpin::ActiveButtonSpin() {
  PlayClip(m_animation, kComplete);
  // SpinComplete has already charged the spin, so after the last free one the video button
  // appears.
  ShowSpinButtons(MainModel::spinQuantityIngame > 0);
}

void PanelSpin::CloseOnclick() {
  Widgets::Click();
  StopTurn();
  if (m_soundSpin) m_soundSpin->Destroy();
  if (!m_spining && m_buttonSpinActive) PlayButtons(kButtonDown);
  // With a closing clip, Close is left to the action registered in Describe; without one it is
  // called here, so the panel still shuts.
  if (m_animation->Has(kClose)) {
    PlayClip(m_animation, kClose);
  } else {
    Close();
  }
}

// The hold on the game is released here, so every way of closing has to end in this method.
void PanelSpin::Close() {
  object().SetActive(false);
  GameController::PauseAllProcessGame(false);
}
