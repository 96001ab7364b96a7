/*
 * Drives the home screen from its creation to the moment the game scene takes over. OnCreate
 * subscribes the handlers and sets m_configured, without which OnStart does nothing; OnStart then
 * prepares the panel and runs SceneIn, which opens the due popups and uncovers the screen. The
 * held m_levelResult decides which of those popups open and whether the win or the fail display
 * follows. Leaving goes through Depart, which lets one departure through, and SceneOut, which
 * loads the game scene while the circle closes and activates it once both are done.
 */
#include "game/menus/main_scene.h"

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/remote_config.h"
#include "game/core/sound_manager.h"
#include "game/flow/game_asset_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/menus/popup_manager.h"
#include "services/device_services.h"

// The home screen's visit: what it hears, its arrival behind the opening circle with the popups that are due, the
// road out to a level behind the closing circle, the main panel and the notice toast. The level's result, the level
// bar, the reward flights, the character and the timers each have a file of their own.

REGISTER_COMPONENT(MainScene);

namespace {

constexpr const char* kFade = "fade";
constexpr const char* kToastText = "text";

}  // namespace

void MainScene::Describe(Fields& f) {
  f.ListensFromCreation();
  f.PlacedIn("scene-Home")
      .Required("m_maskObject", m_maskObject)
      .Required("m_mask", m_mask)
      .Required("m_blockInput", m_blockInput)
      .Required("m_mainPanel", m_mainPanel)
      .Required("m_objComplete", m_objComplete)
      .Required("m_objFail", m_objFail)
      .Required("m_buttonPlay", m_buttonPlay)
      .Required("m_noInternet", m_noInternet)
      .Required("m_noVideoAds", m_noVideoAds)
      .Required("m_textCoin", m_textCoin)
      .Required("m_textHeart", m_textHeart)
      .Required("m_textLevel", m_textLevel)
      .Required("m_playerName", m_playerName)
      .Optional("m_charName1", m_charName1)
      .Optional("m_charName2", m_charName2)
      .Required("m_avatar", m_avatar)
      .Required("m_player", m_player)
      .Optional("m_character1", m_character1)
      .Optional("m_character2", m_character2)
      .Required("m_coinCompletePos", m_coinCompletePos)
      .Required("m_coinCompleteHolder", m_coinCompleteHolder)
      .Required("m_coinCompleteFinishPos", m_coinCompleteFinishPos)
      .Required("m_bonusHeart", m_bonusHeart)
      .Required("m_bonusCoin", m_bonusCoin)
      .Optional("m_bonusSkin", m_bonusSkin)
      .Required("m_bonusWeaponPuzzle", m_bonusWeaponPuzzle)
      .Required("m_layerEffect", m_layerEffect)
      .Required("m_effectWin", m_effectWin)
      .Required("m_buttonWeapon", m_buttonWeapon)
      .Required("m_buttonChallenge", m_buttonChallenge)
      .Required("m_buttonDecor", m_buttonDecor)
      .Required("m_iconChallenge", m_iconChallenge)
      .Required("m_trySkinUi", m_trySkinUi)
      .Required("m_levelProgress", m_levelProgress)
      .Required("m_spriteLevels", m_spriteLevels)
      .Required("m_levelUI", m_levelUI)
      .Action("PlayOnclick", &MainScene::PlayOnclick)
      .Action("X2LevelRewardOnclick", &MainScene::X2LevelRewardOnclick)
      .Action("X2FreeLevelRewardOnclick", &MainScene::X2FreeLevelRewardOnclick)
      .Action("OpenPopupOnclick", &MainScene::OpenPopupOnclick);
  DescribeTimers(f);
  DescribeTutorial(f);
}

// Life of a visit

void MainScene::OnCreate() {
  m_coinFigure.Bind(*this, m_textCoin);
  // Without the config nothing is subscribed and m_configured stays false. The coin counter is
  // bound above this check, so it has its label either way.
  if (!MainController::ConfigLoaded()) return;
  m_configured = true;
  m_stop = false;
  // The toast's resting place, read once before any notice moves it. OnNotice starts from it and
  // returns to it.
  m_startPosNoVideo = m_noVideoAds->LocalPosition();
  GameAssetManager::completeEvent.Subscribe(this, &MainScene::OnSceneLoaded);
  MainController::openPopupEvent.Subscribe(this, &MainScene::OnOpenPopup);
  MainController::showMainUIEvent.Subscribe(this, &MainScene::OnShow);
  MainController::updateCoinEvent.Subscribe(this, &MainScene::OnUpdateCoin);
  MainController::changeSkinEvent.Subscribe(this, &MainScene::OnChangeSkin);
  MainController::changeWeaponEvent.Subscribe(this, &MainScene::OnChangeWeapon);
  MainController::updateHeartEvent.Subscribe(this, &MainScene::OnUpdateHeart);
  MainController::updateLevelResultEvent.Subscribe(this, &MainScene::OnUpdateLevelResult);
  MainController::noticeEvent.Subscribe(this, &MainScene::OnNotice);
  MainController::bonusHeartEvent.Subscribe(this, &MainScene::OnBonusHeart);
  MainController::bonusCoinEvent.Subscribe(this, &MainScene::OnBonusCoin);
  MainController::bonusSkinEvent.Subscribe(this, &MainScene::OnBonusSkin);
  MainController::bonusWeaponEvent.Subscribe(this, &MainScene::OnBonusPuzzle);
  MainController::resetUiEvent.Subscribe(this, &MainScene::OnResetUi);
  MainController::trySkinUIEvent.Subscribe(this, &MainScene::OnTrySkin);
  MainController::updateTeamEvent.Subscribe(this, &MainScene::OnUpdateTeam);
  MainController::sceneOutFromHomeEvent.Subscribe(this, [this](Vec2 position) { PlayOnClick(position); });
  ChallengeController::onPlayChallengeEvent.Subscribe(this, &MainScene::OnPlayLevelChallenge);
  SubscribeTimers();
  SubscribeTutorial();
}

void MainScene::OnEnable() { Run(ScheduleShowInfoLevel()); }

void MainScene::OnStart() {
  if (!m_configured) return;
  InitUI();
  MainController::UpdateUI();
  Run(SceneIn());
  MainModel::fromHome = true;
}

void MainScene::InitUI() {
  m_soundBG = nullptr;
  m_buttonDecor->SetActive(RemoteConfig::showDecor);
  // With levelShowChallenge at 10 the icon appears from map level 11, the same level at which
  // SceneIn announces the new mode.
  m_iconChallenge->SetActive(RemoteConfig::levelShowChallenge < MainModel::GetMapLevel());
  StartTimers();
}

void MainScene::PlayMusic() {
  // The held sound keeps a second call from starting the music twice; InitUI clears it for a new
  // visit.
  if (!m_soundBG) m_soundBG = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
}

Routine MainScene::SceneIn() {
  m_maskObject->SetActive(false);
  co_await EndOfFrame();
  m_maskObject->SetActive(true);
  Show(m_maskObject, kFade, false);
  m_hasPopup = false;
  // These two popups follow only a completed normal level. The checks are independent, so one
  // arrival can ask for both, and for the daily reward as well.
  if (m_levelResult && m_levelResult->isComplete && MainModel::IsNormal()) {
    if (MainModel::GetMapLevel() == RemoteConfig::levelShowChallenge + 1) {
      m_hasPopup = true;
      MainController::OpenPopup(PopupType::UnlockNewMode);
    }
    // Three keys or more open the treasure.
    if (MainModel::keyQuantity > 2) {
      m_hasPopup = true;
      MainController::OpenPopup(PopupType::Treasure);
    }
  }
  // m_showDaily is static and outlives this screen, so coming home again doesn't offer the popup a
  // second time.
  if (!m_showDaily && MainModel::HasDailyReward()) {
    m_showDaily = true;
    m_hasPopup = true;
    MainController::OpenPopup(PopupType::DailyReward);
  }
  if (m_hasPopup) PlayMusic();
  if (MainModel::IsChallenge()) {
    // A challenge that was not completed still gets the result popup if it brought in coins. This
    // has to be read before the result is reset below.
    const bool earned = (m_levelResult && m_levelResult->isComplete) || MainModel::levelCoin != 0;
    MainController::OpenPopup(earned ? PopupType::ResultChallenge : PopupType::SelectLevelChallenge);
    m_levelResult.reset();
  }
  m_blockInput->SetActive(true);
  SetMask(kMaskClosed);
  // The circle grows to 519 in 0.5 seconds, rests for 0.5, then grows to 3000 in 0.8. Real time
  // keeps it moving when the time scale is 0; otherwise it would stall with the input still
  // blocked.
  MaskTo(kMaskHalf, kMaskInSeconds, Ease::InQuad).InRealTime().OnComplete([this] {
    MaskTo(kMaskOpen, kMaskOutSeconds, Ease::InQuad).SetDelay(kMaskPause).InRealTime().OnComplete([this] {
      m_blockInput->SetActive(false);
      m_maskObject->SetActive(false);
      // From here OnUpdate may stop time over a lost connection; until then the arrival runs
      // undisturbed.
      m_readyToCheckInternet = true;
      Run(IShowHeldNotices());
      if (!m_levelResult || MainModel::IsChallenge()) return;
      if (m_levelResult->isComplete) {
        ShowLevelComplete(*m_levelResult);
      } else {
        ShowLevelFail();
      }
    });
  });
}

// Sets the time scale on each update that passes the checks: 0 while offline, 1 while online and
// not paused. Another scale set elsewhere would be overwritten here. Online but paused, the scale
// is left as it is.
void MainScene::OnUpdate() {
  if (!RemoteConfig::showNoInternet || !m_readyToCheckInternet ||
      MainModel::mapLevel <= RemoteConfig::levelShowNoInternet) {
    return;
  }
  const bool online = Device::IsReachable();
  if (!online) Clock::SetTimeScale(0);
  if (online && !MainModel::paused) Clock::SetTimeScale(1);
  m_noInternet->SetActive(!online);
}

// Leaving for a level

void MainScene::PlayOnclick() { Depart(ModeType::Normal, std::nullopt); }
// Differs from PlayOnclick by one capital letter: that one is the button's action, this one takes
// the map point the circle closes on.
void MainScene::PlayOnClick(Vec2 position) { Depart(ModeType::Normal, position); }
void MainScene::OnPlayLevelChallenge() { Depart(ModeType::Challenge, std::nullopt); }

void MainScene::Depart(ModeType mode, std::optional<Vec2> position) {
  Widgets::Click();
  // The first departure wins. The flag stays set for the rest of the visit, so another press while
  // the circle closes can't start a second load.
  if (m_stop) return;
  m_stop = true;
  MainModel::modePlaying = mode;
  SceneOut(position);
}

void MainScene::SceneOut(std::optional<Vec2> position) {
  m_blockInput->SetActive(true);
  SetMask(kMaskOpen);
  // A map point comes in canvas units from the screen's centre, where the circle closes.
  if (position) m_mask->hole = *position;
  m_maskObject->SetActive(true);
  // Cleared before the load is asked for. Done afterwards, it could wipe out a completion that
  // came at once, and IWaitSceneLoad would wait for ever.
  m_sceneLoaded = false;
  if (GameAssetManager::api) GameAssetManager::api->LoadScene(SceneState::Game);
  // Closes to 400 on a map point or 519 otherwise, rests, then shuts to 0. With the pause that
  // takes 1.8 seconds, the least time before the new scene can be activated.
  MaskTo(position ? kMaskPoint : kMaskHalf, kMaskOutSeconds, Ease::OutQuart).OnComplete([this] {
    MaskTo(kMaskClosed, kMaskInSeconds, Ease::OutQuart).SetDelay(kMaskPause).OnComplete([this] {
      Run(IWaitSceneLoad());
    });
  });
}

// Starts once the circle is shut, so a quick load waits for the circle and a slow one leaves the
// screen covered.
Routine MainScene::IWaitSceneLoad() {
  while (!m_sceneLoaded) co_await EndOfFrame();
  if (GameAssetManager::api) GameAssetManager::api->ActiveScene();
}

void MainScene::OnSceneLoaded(SceneState) { m_sceneLoaded = true; }

// Sizes are given across the circle while the cover takes a radius: 519 becomes 259.5. MaskTo
// halves in the same way.
void MainScene::SetMask(float size) { m_mask->radius = size / 2; }

Tween MainScene::MaskTo(float size, float seconds, Ease ease) {
  return Animate(*m_mask).Field(&Cover::radius, size / 2, seconds).SetEase(ease);
}

// Main panel, toast, popups

void MainScene::OnOpenPopup(PopupType, const std::any&) { m_mainPanel->SetActive(false); }

void MainScene::OnShow() {
  // The last popup recorded open has gone, but the lucky wheel may still be up beneath it (the special offer comes up
  // over the wheel after the lucky-spin level): the panel waits for the wheel, which brings it back as it closes.
  const auto* popups = Scene::Find<PopupManager>();
  // With no popup manager in the scene, the panel comes back at once.
  m_mainPanel->SetActive(!popups || !popups->WheelUp());
  if (m_levelResult && m_levelResult->isComplete) ShowEffectWin(*m_levelResult);
  UpdateNotiReward();
}

void MainScene::OpenPopupOnclick(int type) {
  Widgets::Click();
  MainController::OpenPopup(static_cast<PopupType>(type));
}

void MainScene::OnNotice(const std::string& message) {
  if (Object* text = m_noVideoAds->Find(kToastText)) {
    if (auto* label = text->Get<Label>()) label->SetText(message);
  }
  // The previous toast's tweens must go first, or their completion would move or hide the new
  // message partway through. The position is then reset because the old one may have stopped
  // anywhere.
  KillTweens(*m_noVideoAds);
  m_noVideoAds->SetLocalPosition(m_startPosNoVideo);
  m_noVideoAds->SetActive(true);
  // From a resting y of 900 the toast goes to 500 in half a second, stays for 2 seconds, returns
  // in another half and is hidden.
  Animate(*m_noVideoAds).MoveLocalY(m_startPosNoVideo.y - kToastRise, kToastSeconds).OnComplete([this] {
    Animate(*m_noVideoAds).MoveLocalY(m_startPosNoVideo.y, kToastSeconds).SetDelay(kToastStay).OnComplete([this] {
      m_noVideoAds->SetActive(false);
    });
  });
}

Routine MainScene::IShowHeldNotices() {
  for (const std::string& message : MainController::TakeHeldNotices()) {
    OnNotice(message);
    // Waits 3 seconds, the toast's whole course. Without this each notice would cut off the one
    // before it, and only the last would be seen.
    co_await RealSeconds(kToastSeconds + kToastStay + kToastSeconds);
  }
}

// Small helpers

GameConfigObject* MainScene::Games() { return ConfigLoader::instance ? &ConfigLoader::instance->games : nullptr; }

Object* MainScene::Child(Object* parent, std::string_view path) const { return parent ? parent->Find(path) : nullptr; }

// A null parent or a missing child is passed over silently, so callers needn't check for either.
void MainScene::Show(Object* parent, std::string_view path, bool shown) const {
  if (Object* child = Child(parent, path)) child->SetActive(shown);
}
