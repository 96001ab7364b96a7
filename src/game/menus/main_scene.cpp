#include "game/menus/main_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "engine/ui/clip_player.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/level_config.h"
#include "game/core/remote_config.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"
#include "game/flow/game_asset_manager.h"
#include "game/online/ads_manager.h"
#include "game/online/service_managers.h"
#include "services/device_services.h"

REGISTER_COMPONENT(MainScene);

namespace {
constexpr const char* kFade = "fade";
constexpr const char* kToastText = "text";
constexpr const char* kTutorialText = "Tutorial";
constexpr const char* kLevelText = "Level ";
// Under the level-complete panel's frame.
constexpr const char* kRewardValue = "panel/level-reward/text-level-value";
constexpr const char* kX2Free = "panel/button-x2-reward";
constexpr const char* kX2Ads = "panel/button-x2-reward-ads";
constexpr const char* kHand = "hand";
constexpr const char* kNoThanks = "panel/text-nothanks";
constexpr const char* kBossBoard = "board-avatar-boss";
constexpr const char* kBossImage = "board-avatar-boss/boder/avatar";
constexpr const char* kIcon = "icon";
constexpr const char* kCoinValue = "text-coin-value";
constexpr const char* kHeartValue = "text-heart-value";
constexpr const char* kCoinTemplate = "coin";
constexpr const char* kNotice = "noti";
constexpr const char* kNodes = "nodes";
constexpr const char* kNodeNormal = "node-normal";
constexpr const char* kNodeBonus = "node-bonus";
constexpr const char* kNodeSkin = "node-skin";
constexpr const char* kNodeBack = "bg";
constexpr Vec2 kCoinBend{-1, 1};  // world units from the start, so flights arc up and left
constexpr Vec2 kOtherBend{1, 1};  // hearts and weapon pieces arc up and right
constexpr Vec2 kWeaponOffset{1, 0.5f};
constexpr float kHeartAppear = 2;
constexpr float kHeartLand = 1.5f;

GameConfigObject* Games() { return ConfigLoader::instance ? &ConfigLoader::instance->games : nullptr; }

Graphic* GraphicOf(Object& object) { return object.Get<Graphic>(); }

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
  if (!MainController::ConfigLoaded()) return;
  m_configured = true;
  m_stop = false;
  if (m_noVideoAds) m_startPosNoVideo = m_noVideoAds->LocalPosition();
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
  if (m_buttonDecor) m_buttonDecor->SetActive(RemoteConfig::showDecor);
  if (m_iconChallenge) m_iconChallenge->SetActive(RemoteConfig::levelShowChallenge < MainModel::GetMapLevel());
  StartTimers();
}

void MainScene::PlayMusic() {
  if (!m_soundBG) m_soundBG = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
}

Routine MainScene::SceneIn() {
  if (m_maskObject) m_maskObject->SetActive(false);
  co_await EndOfFrame();
  if (m_maskObject) {
    m_maskObject->SetActive(true);
    Show(m_maskObject, kFade, false);
  }
  m_hasPopup = false;
  if (m_levelResult && m_levelResult->isComplete && MainModel::IsNormal()) {
    if (MainModel::GetMapLevel() == RemoteConfig::levelShowChallenge + 1) {
      m_hasPopup = true;
      MainController::OpenPopup(PopupType::UnlockNewMode);
    }
    if (MainModel::keyQuantity > 2) {
      m_hasPopup = true;
      MainController::OpenPopup(PopupType::Treasure);
    }
  }
  if (!m_showDaily && MainModel::HasDailyReward()) {
    m_showDaily = true;
    m_hasPopup = true;
    MainController::OpenPopup(PopupType::DailyReward);
  }
  if (m_hasPopup) PlayMusic();
  if (MainModel::IsChallenge()) {
    const bool earned = (m_levelResult && m_levelResult->isComplete) || MainModel::levelCoin != 0;
    MainController::OpenPopup(earned ? PopupType::ResultChallenge : PopupType::SelectLevelChallenge);
    m_levelResult.reset();
  }
  if (m_blockInput) m_blockInput->SetActive(true);
  SetMask(kMaskClosed);
  MaskTo(kMaskHalf, kMaskInSeconds, Ease::InQuad).InRealTime().OnComplete([this] {
    MaskTo(kMaskOpen, kMaskOutSeconds, Ease::InQuad).SetDelay(kMaskPause).InRealTime().OnComplete([this] {
      if (m_blockInput) m_blockInput->SetActive(false);
      if (m_maskObject) m_maskObject->SetActive(false);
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

void MainScene::OnUpdate() {
  if (!RemoteConfig::showNoInternet || !m_readyToCheckInternet ||
      MainModel::mapLevel <= RemoteConfig::levelShowNoInternet) {
    return;
  }
  const bool online = Device::IsReachable();
  if (!online) Clock::SetTimeScale(0);
  if (online && !MainModel::paused) Clock::SetTimeScale(1);
  if (m_noInternet) m_noInternet->SetActive(!online);
}

// Leaving for a level

void MainScene::PlayOnclick() { Depart(ModeType::Normal, std::nullopt); }
void MainScene::PlayOnClick(Vec2 position) { Depart(ModeType::Normal, position); }
void MainScene::OnPlayLevelChallenge() { Depart(ModeType::Challenge, std::nullopt); }

void MainScene::Depart(ModeType mode, std::optional<Vec2> position) {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  if (m_stop) return;
  m_stop = true;
  MainModel::modePlaying = mode;
  SceneOut(position);
}

void MainScene::SceneOut(std::optional<Vec2> position) {
  if (m_blockInput) m_blockInput->SetActive(true);
  SetMask(kMaskOpen);
  // A map point comes in canvas units from the screen's centre, where the circle closes.
  if (position && m_mask) m_mask->hole = *position;
  if (m_maskObject) m_maskObject->SetActive(true);
  m_sceneLoaded = false;
  if (GameAssetManager::api) GameAssetManager::api->LoadScene(SceneState::Game);
  MaskTo(position ? kMaskPoint : kMaskHalf, kMaskOutSeconds, Ease::OutQuart).OnComplete([this] {
    MaskTo(kMaskClosed, kMaskInSeconds, Ease::OutQuart).SetDelay(kMaskPause).OnComplete([this] {
      Run(IWaitSceneLoad());
    });
  });
}

Routine MainScene::IWaitSceneLoad() {
  while (!m_sceneLoaded) co_await EndOfFrame();
  if (GameAssetManager::api) GameAssetManager::api->ActiveScene();
}

void MainScene::OnSceneLoaded(SceneState) { m_sceneLoaded = true; }

void MainScene::SetMask(float size) {
  if (m_mask) m_mask->radius = size / 2;
}

Tween MainScene::MaskTo(float size, float seconds, Ease ease) {
  return Animate(*m_mask).Field(&Cover::radius, size / 2, seconds).SetEase(ease);
}

// Main panel, toast, popups

void MainScene::OnOpenPopup(PopupType, const std::any&) {
  if (m_mainPanel) m_mainPanel->SetActive(false);
}

void MainScene::OnShow() {
  if (m_mainPanel) m_mainPanel->SetActive(true);
  if (m_levelResult && m_levelResult->isComplete) ShowEffectWin(*m_levelResult);
  UpdateNotiReward();
}

void MainScene::OpenPopupOnclick(int type) {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  MainController::OpenPopup(static_cast<PopupType>(type));
}

void MainScene::OnNotice(const std::string& message) {
  if (!m_noVideoAds) return;
  if (Object* text = m_noVideoAds->Find(kToastText)) {
    if (auto* label = text->Get<Label>()) label->SetText(message);
  }
  KillTweens(*m_noVideoAds);
  m_noVideoAds->SetLocalPosition(m_startPosNoVideo);
  m_noVideoAds->SetActive(true);
  Animate(*m_noVideoAds).MoveLocalY(m_startPosNoVideo.y - kToastRise, kToastSeconds).OnComplete([this] {
    Animate(*m_noVideoAds).MoveLocalY(m_startPosNoVideo.y, kToastSeconds).SetDelay(kToastStay).OnComplete([this] {
      m_noVideoAds->SetActive(false);
    });
  });
}

Routine MainScene::IShowHeldNotices() {
  for (const std::string& message : MainController::TakeHeldNotices()) {
    OnNotice(message);
    co_await RealSeconds(kToastSeconds + kToastStay + kToastSeconds);
  }
}

// The level's result

void MainScene::SetLevelText(int level) {
  if (m_textLevel) m_textLevel->SetText(level == 0 ? kTutorialText : kLevelText + std::to_string(level));
}

void MainScene::OnUpdateLevelResult(const std::optional<LevelResult>& result) {
  m_levelResult = result;
  InitBossInfo(MainModel::GetMapLevel());
  if (m_textLevel && m_textLevel->object().Parent()) m_textLevel->object().Parent()->SetActive(true);
  if (m_trySkinUi) m_trySkinUi->SetActive(false);
  if (!result || MainModel::IsChallenge()) {
    PlayMusic();
    SetLevelText(MainModel::GetMapLevel());
    if (m_objComplete) m_objComplete->SetActive(false);
    if (m_objFail) m_objFail->SetActive(false);
    if (m_buttonPlay) m_buttonPlay->SetActive(true);
    m_currentCoins = MainModel::totalCoin;
    OnUpdateCoin(MainModel::totalCoin);
    return;
  }
  if (m_buttonPlay) m_buttonPlay->SetActive(false);
  m_currentCoins = result->oldCoin;
  OnUpdateCoin(result->oldCoin);
  // A won level's map level is the next one to play; the level won is the one before it.
  SetLevelText(result->isComplete ? result->mapLevel - 1 : result->mapLevel);
  if (m_objComplete) m_objComplete->SetActive(result->isComplete);
  if (m_objFail) m_objFail->SetActive(!result->isComplete);
}

// The level bar

void MainScene::InitBossInfo(int mapLevel) {
  const LevelConfig* levels = LevelConfig::instance;
  if (!levels) return;
  const int current = levels->GetRealLevelIndex(mapLevel);
  const int nextBoss = levels->GetNextBossLevel();
  const int first = levels->GetLastBossLevel();
  const Sprite* boss = Games() ? Games()->GetBossChallengeAvatar(levels->GetNextBossName()) : nullptr;
  if (auto* avatar = m_bossAvatar ? m_bossAvatar->Get<Image>() : nullptr) avatar->SetSprite(boss, true);
  Show(m_buttonPlay, kBossBoard, levels->IsBossLevel(mapLevel));
  if (Object* board = Child(m_buttonPlay, kBossImage)) {
    if (auto* avatar = board->Get<Image>()) avatar->SetSprite(boss, true);
  }
  if (Object* nodes = Child(m_levelProgress, kNodes)) {
    for (int level = first; level < nextBoss; ++level) {
      const int index = levels->GetRealLevelIndex(level);
      const std::string name = levels->GetLevelName(index);
      const bool bonus = LevelConfig::IsBonusLevel(name);
      const bool skin = !bonus && LevelConfig::IsSkinLevel(name);
      Object* original = nodes->Find(bonus ? kNodeBonus : skin ? kNodeSkin : kNodeNormal);
      if (!original) continue;
      Object& node = Instantiate(*original, nodes);
      node.SetActive(true);
      Object* face = bonus || skin ? node.Find(kNodeBack) : &node;
      const std::size_t state = index < current ? 0 : index == current ? 1 : 2;
      if (auto* image = face ? face->Get<Image>() : nullptr) {
        if (state < m_spriteLevels.size()) image->SetSprite(m_spriteLevels[state]);
      }
      if (auto* clips = node.Get<ClipPlayer>()) clips->SetEnabled(index == current);
    }
  }
  Log::Info("[DEBUG] - InitBossInfo");
  if (m_levelUI) m_levelUI->UpdateUI();
}

Routine MainScene::ScheduleShowInfoLevel() {
  auto* layout = m_levelProgress ? m_levelProgress->Get<LayoutGroup>() : nullptr;
  co_await Frames(kLayoutFrames);
  if (layout) layout->SetEnabled(true);
  co_await Frames(kLayoutFrames);
  if (layout) layout->SetEnabled(false);
  co_await Frames(kLayoutFrames);
  if (Object* nodes = Child(m_levelProgress, kNodes)) {
    if (auto* rect = nodes->Get<Rect>()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, kRowY});
  }
  co_await IWaitScaleAvatarBoss();
}

void MainScene::ShowLevelComplete(const LevelResult& result) {
  SoundManager::PlaySound(GameConstant::AUDIO_VICTORY, false);
  if (result.mapLevel == MainModel::GetUnlockLevelChallenge() + 1) {
    MainModel::UpdateUnlockLevelChallenge(true);
    Show(m_buttonChallenge, kNotice, true);
  }
  if (result.mapLevel == RemoteConfig::levelShowPopupRateUs + 1) {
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
    const std::string played = std::to_string(MainModel::levelResult->realMapLevel);
    const auto& shops = RemoteConfig::levelsSpecialShop;
    if (std::find(shops.begin(), shops.end(), played) != shops.end()) {
      m_hasPopup = true;
      Run(SchedulePopup(PopupType::Shop));
    }
  }
  Run(SchedulePlaySoundBG(kMusicAfterWin));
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
  if (m_trySkinUi) m_trySkinUi->SetActive(false);
}

void MainScene::ShowEffectWin(const LevelResult& result) {
  if (m_effectWin && result.mapLevel != RemoteConfig::levelShowChallenge + 1) m_effectWin->SetActive(true);
  if (result.mapLevel > RemoteConfig::levelShowX2Reward) {
    Show(m_objComplete, kX2Ads, true);
    Show(m_objComplete, kX2Free, false);
    Run(ScheduleShowNoThanks());
  } else {
    Show(m_objComplete, kX2Ads, false);
    Show(m_objComplete, kX2Free, true);
    Show(Child(m_objComplete, kX2Free), kHand, result.mapLevel < kHandBelowLevel);
    if (result.mapLevel > 1) Run(ScheduleShowNoThanks());
  }
  if (Object* value = Child(m_objComplete, kRewardValue)) {
    if (auto* label = value->Get<Label>()) label->SetText(std::to_string(result.coin * GameConstant::COIN_RATIO));
  }
  Run(CreateCompleteCoin(result.coin));
  m_levelResult.reset();
}

Routine MainScene::ScheduleShowNoThanks() {
  co_await Seconds(RemoteConfig::timeDelayNothanks / 1000.0);
  Object* noThanks = Child(m_objComplete, kNoThanks);
  if (!noThanks) co_return;
  const bool boss = LevelConfig::instance && LevelConfig::instance->IsBossLevel(MainModel::mapLevel);
  Show(noThanks, kBossBoard, boss);
  if (boss && Games()) {
    if (Object* image = noThanks->Find(kBossImage)) {
      if (auto* avatar = image->Get<Image>()) {
        avatar->SetSprite(Games()->GetBossChallengeAvatar(LevelConfig::instance->GetNextBossName()), true);
      }
    }
  }
  noThanks->SetActive(true);
}

void MainScene::X2LevelRewardOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  if (!AdsManager::api) return;
  AdsManager::api->ShowVideoReward([] {
    MainController::X2LevelReward();
    TrackingManager::WatchAdsX2Reward();
  });
}

void MainScene::X2FreeLevelRewardOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  MainController::X2LevelReward();
}

void MainScene::OnResetUi() {
  Show(m_objComplete, kNoThanks, false);
  Show(m_objComplete, kX2Free, false);
  Show(m_objComplete, kX2Ads, false);
  if (m_buttonPlay) m_buttonPlay->SetActive(true);
}

// Coins raining into the counter

Routine MainScene::CreateCompleteCoin(int count) {
  if (count == 0 || !m_coinCompleteHolder) co_return;
  Object* original = m_coinCompleteHolder->object().Find(kCoinTemplate);
  if (!original) co_return;
  Ref<Object> rain = SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN, true);
  m_coins.clear();
  const int n = std::min(count, kMaxRainCoins);
  auto arrived = std::make_shared<int>(0);
  const Vec2 size = m_coinCompleteHolder->Size();
  for (int i = 0; i < n; ++i) {
    Object& copy = Instantiate(*original, &m_coinCompleteHolder->object());
    m_coins.emplace_back(&copy);
    copy.SetActive(true);
    if (m_coinCompletePos) copy.SetPosition(m_coinCompletePos->Position());
    const Vec2 spot{Random::Float(-size.x / 2, size.x / 2), Random::Float(-size.y / 2, size.y / 2)};
    Animate(copy).MoveLocal(spot, kScatterSeconds).OnComplete([this, arrived, n, rain] {
      if (++*arrived < n) return;
      if (rain) rain->Destroy();
      Run(CoinMoveFinish(n * GameConstant::COIN_RATIO));
    });
    co_await Seconds(kRainInterval);
  }
}

Routine MainScene::CoinMoveFinish(int coins) {
  const int last = MainModel::totalCoin - coins;
  const int share = m_coins.empty() ? 0 : coins / static_cast<int>(m_coins.size());
  const Vec2 to = m_coinCompleteFinishPos ? m_coinCompleteFinishPos->Position() : Vec2{};
  const std::vector<Ref<Object>> coinsToFly = m_coins;
  for (std::size_t k = 0; k < coinsToFly.size(); ++k) {
    if (Object* coin = coinsToFly[k]) {
      const int shown = last + std::min(share * static_cast<int>(k + 1), coins);
      Fly(*coin, to, kCoinBend, kLandScale, [this, shown] { OnUpdateCoin(shown); });
    }
    co_await Seconds(kFlightInterval);
  }
}

void MainScene::Fly(Object& copy, Vec2 to, Vec2 bend, float landScale, std::function<void()> landed) {
  const Vec2 from = copy.Position();
  Ref<Object> flying = &copy;
  Animate(copy)
      .FollowPath({from, from + bend, to}, kFlightSeconds, PathType::CatmullRom)
      .SetEase(Ease::InCubic)
      .OnComplete([this, flying, landScale, landed = std::move(landed)] {
        if (!flying) return;
        SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN, false);
        Animate(*flying).Scale(landScale, kLandSeconds);
        Graphic* graphic = GraphicOf(*flying);
        auto done = [flying, landed] {
          if (landed) landed();
          if (flying) flying->Destroy();
        };
        if (graphic) {
          Animate(*graphic).Fade(0, kLandSeconds).OnComplete(done);
        } else {
          After(kLandSeconds, done);
        }
      });
}

void MainScene::OnUpdateCoin(int coin) {
  UpdateNotiReward();
  m_coinTween.Kill();
  if (coin == m_currentCoins) {
    if (m_textCoin) m_textCoin->SetText(GameUtils::CoinToString(coin));
    return;
  }
  m_coinTween =
      TweenValue(static_cast<float>(m_currentCoins), static_cast<float>(coin), kCounterSeconds, [this](float value) {
        m_currentCoins = static_cast<int>(std::lround(value));
        if (m_textCoin) m_textCoin->SetText(GameUtils::CoinToString(m_currentCoins));
      });
}

void MainScene::OnUpdateHeart(int heart, std::optional<Vec2>) {
  if (m_textHeart) m_textHeart->SetText(std::to_string(heart));
}

// Rewards flying from their badges

void MainScene::OnBonusCoin(int coin, std::optional<Vec2> finishPos) {
  UpdateNotiReward();
  SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false);
  if (!m_bonusCoin) return;
  m_bonusCoin->SetActive(true);
  if (Object* value = m_bonusCoin->Find(kCoinValue)) {
    if (auto* label = value->Get<Label>()) label->SetText("+" + std::to_string(coin));
  }
  const Vec2 to = finishPos ? *finishPos : m_coinCompleteFinishPos ? m_coinCompleteFinishPos->Position() : Vec2{};
  Run(BonusCoin(coin, to));
}

Routine MainScene::BonusCoin(int coin, Vec2 position) {
  co_await Seconds(kBadgeWait);
  SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN, false);
  Object* icon = m_bonusCoin ? m_bonusCoin->Find(kIcon) : nullptr;
  const int last = MainModel::totalCoin - coin;
  const int n = std::min((coin + kCoinsPerIcon - 1) / kCoinsPerIcon, kMaxBonusCoins);
  const double share = n > 0 ? static_cast<double>(coin) / n : 0;
  for (int k = 0; icon && k < n; ++k) {
    Object& copy = Instantiate(*icon, m_layerEffect ? m_layerEffect.Get() : &object());
    copy.SetPosition(icon->Position());
    copy.SetLocalScale(kLandScale);
    Graphic* graphic = GraphicOf(copy);
    if (graphic) {
      graphic->color.a = 0;
      Animate(*graphic).Fade(1, kAppearSeconds);
    }
    const int shown = last + static_cast<int>(std::nearbyint(std::min(share * (k + 1), static_cast<double>(coin))));
    Ref<Object> flying = &copy;
    Animate(copy).Scale(1, kAppearSeconds).OnComplete([this, flying, position, shown] {
      if (!flying) return;
      Fly(*flying, position, kCoinBend, kLandScale, [this, shown] {
        OnUpdateCoin(shown);
        MainController::UpdateFakeCoin(shown);
      });
    });
    co_await Seconds(kFlightInterval);
  }
  co_await Seconds(kBadgeHold);
  if (m_bonusCoin) m_bonusCoin->SetActive(false);
}

void MainScene::OnBonusHeart(int heart) {
  SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false);
  if (!m_bonusHeart) return;
  m_bonusHeart->SetActive(true);
  if (Object* value = m_bonusHeart->Find(kHeartValue)) {
    if (auto* label = value->Get<Label>()) label->SetText("+" + std::to_string(heart));
  }
  Run(BonusHeart(heart));
}

Routine MainScene::BonusHeart(int heart) {
  const int start = MainModel::totalHeart - heart;
  co_await Seconds(kSmallBadgeWait);
  Object* icon = m_bonusHeart ? m_bonusHeart->Find(kIcon) : nullptr;
  const Vec2 to = m_textHeart ? m_textHeart->Position() : Vec2{};
  for (int k = 0; icon && k < heart; ++k) {
    SoundManager::PlaySound(GameConstant::AUDIO_BONUS_HEART, false);
    Object& copy = Instantiate(*icon, m_layerEffect ? m_layerEffect.Get() : &object());
    copy.SetPosition(icon->Position());
    copy.SetLocalScale(kHeartAppear);
    const int shown = start + k + 1;
    Ref<Object> flying = &copy;
    Animate(copy).Scale(1, kAppearSeconds).OnComplete([this, flying, to, shown] {
      if (!flying) return;
      Fly(*flying, to, kOtherBend, kHeartLand, [this, shown] {
        OnUpdateHeart(shown, std::nullopt);
        MainController::UpdateFakeHeart(shown);
      });
    });
    co_await Seconds(kFlightInterval);
  }
  co_await Seconds(kBadgeHold);
  if (m_bonusHeart) m_bonusHeart->SetActive(false);
}

void MainScene::OnBonusPuzzle(int puzzle) {
  SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false);
  if (!m_bonusWeaponPuzzle) return;
  m_bonusWeaponPuzzle->SetActive(true);
  Show(m_bonusWeaponPuzzle, kIcon, true);
  Run(BonusWeaponPuzzle(puzzle));
}

Routine MainScene::BonusWeaponPuzzle(int puzzle) {
  co_await Seconds(kSmallBadgeWait);
  Object* icon = m_bonusWeaponPuzzle ? m_bonusWeaponPuzzle->Find(kIcon) : nullptr;
  const Vec2 to = (m_buttonWeapon ? m_buttonWeapon->Position() : Vec2{}) + kWeaponOffset;
  for (int k = 0; icon && k < puzzle; ++k) {
    SoundManager::PlaySound(GameConstant::AUDIO_BONUS_HEART, false);
    Object& copy = Instantiate(*icon, m_layerEffect ? m_layerEffect.Get() : &object());
    copy.SetPosition(icon->Position());
    copy.SetLocalScale(kHeartAppear);
    Ref<Object> flying = &copy;
    Animate(copy).Scale(1, kAppearSeconds).OnComplete([this, flying, to] {
      if (flying) Fly(*flying, to, kOtherBend, kHeartLand, {});
    });
    co_await Seconds(kFlightInterval);
  }
  co_await Seconds(kBadgeHold);
  if (m_bonusWeaponPuzzle) m_bonusWeaponPuzzle->SetActive(false);
}

void MainScene::OnBonusSkin(int skin) {
  if (!m_bonusSkin) return;
  m_bonusSkin->SetActive(true);
  if (Object* icon = m_bonusSkin->Find(kIcon)) {
    if (auto* spine = icon->Get<SkeletonAnimation>()) GameExtension::SetSkin(*spine, std::to_string(skin));
  }
  Run(BonusSkin());
}

Routine MainScene::BonusSkin() {
  co_await Seconds(kSkinBadgeSeconds);
  if (m_bonusSkin) m_bonusSkin->SetActive(false);
}

// The character

void MainScene::SetLook(SkeletonAnimation* spine, int skin, const std::string& weapon) {
  if (spine) GameExtension::SetMixSkin(*spine, std::to_string(skin), weapon);
}

void MainScene::OnChangeSkin(int, int newSkin) {
  Run(DelayLoadSkin(newSkin));
  if (m_avatar && Games()) m_avatar->SetSprite(Games()->GetPlayerAvatar(newSkin));
}

Routine MainScene::DelayLoadSkin(int skin) {
  co_await Frames(kSkinDelayFrames);
  if (!m_player) co_return;
  SetLook(m_player, skin, MainModel::GetCurrentWeapon());
  ChangePlayerName(skin);
  OnUpdateTeam(MainModel::currentTeam());
}

void MainScene::OnChangeWeapon(int, int) { SetLook(m_player, MainModel::currentSkin(), MainModel::GetCurrentWeapon()); }

void MainScene::OnTrySkin(int skin) {
  if (!m_player) return;
  SetLook(m_player, skin, MainModel::GetCurrentWeapon());
  ChangePlayerName(skin);
}

void MainScene::OnUpdateTeam(int team) {
  const TeamInfo* info = Games() ? Games()->GetTeam(team) : nullptr;
  if (!info) return;
  SetLook(m_character1, info->skin1, "gun_" + std::to_string(info->weapon1));
  SetLook(m_character2, info->skin2, "gun_" + std::to_string(info->weapon2));
  ChangeCharacterName(*info);
}

void MainScene::ChangePlayerName(int skin) {
  for (const CoinSkinConfig& entry : MainModel::storeConfig.coin_skins) {
    if (entry.skin == skin && m_playerName) m_playerName->SetText(entry.name);
  }
}

void MainScene::ChangeCharacterName(const TeamInfo& info) {
  for (const CoinSkinConfig& entry : MainModel::storeConfig.coin_skins) {
    if (entry.skin == info.skin1) {
      if (m_charName1) m_charName1->SetText(entry.name);
    } else if (entry.skin == info.skin2) {
      if (m_charName2) m_charName2->SetText(entry.name);
    }
  }
}

// Small helpers

Object* MainScene::Child(Object* parent, std::string_view path) const { return parent ? parent->Find(path) : nullptr; }

void MainScene::Show(Object* parent, std::string_view path, bool shown) const {
  if (Object* child = Child(parent, path)) child->SetActive(shown);
}
