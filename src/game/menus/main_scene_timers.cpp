// The home screen's countdowns (the idle chest, the free spin), its notice dots and key slots, the boss pulse and the
// buttons that pay by video.

#include "engine/platform/store.h"
#include "engine/ui/clip_player.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/level_config.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/menus/chests/countdown.h"
#include "game/menus/main_scene.h"
#include "game/online/ads_manager.h"

namespace {
constexpr const char* kText = "text";
constexpr const char* kChestIcon = "icon";
constexpr const char* kChestIdle = "idle";
constexpr const char* kChestReady = "ready";
constexpr const char* kChestReadyText = "Chest";
constexpr const char* kSpinReadyText = "Lucky";
constexpr const char* kNextBossKey = "next-boss-level";
constexpr const char* kImpressionSpin = "IMPRESSION_OPEN_SPIN_MENU";
constexpr const char* kImpressionChallenge = "IMPRESSION_OPEN_CHALLENGE";
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulses = 2;
constexpr int kAdsHearts = 1;
constexpr int kAdsCoins = 500;

// A missing button, icon, player or clip leaves the icon as it is.
void PlayIcon(Object* button, const char* clip) {
  Object* icon = button ? button->Find(kChestIcon) : nullptr;
  if (auto* clips = icon ? icon->Get<ClipPlayer>() : nullptr) {
    if (clips->Has(clip)) clips->Play(clip);
  }
}

}  // namespace

void MainScene::DescribeTimers(Fields& f) {
  f.Required("m_buttonChest", m_buttonChest)
      .Required("m_textTimeLuckySpin", m_textTimeLuckySpin)
      .Required("m_buttonLuckySpin", m_buttonLuckySpin)
      .Required("m_buttonShop", m_buttonShop)
      .Required("m_bossAvatar", m_bossAvatar)
      .Optional("m_iconNoticeStore", m_iconNoticeStore)
      .Required("m_objectKeys", m_objectKeys)
      .Required("m_spriteKeys", m_spriteKeys)
      .Action("LuckySpinOnclick", &MainScene::LuckySpinOnclick)
      .Action("OpenSelectChallengeLevel", &MainScene::OpenSelectChallengeLevel)
      .Action("HeartAdsOnclick", &MainScene::HeartAdsOnclick)
      .Action("CoinAdsOnclick", &MainScene::CoinAdsOnclick)
      .Action("SkipLevelOnclick", &MainScene::SkipLevelOnclick);
}

void MainScene::SubscribeTimers() {
  MainController::claimChestEvent.Subscribe(this, &MainScene::OnClaimChest);
  MainController::updateSpinEvent.Subscribe(this, &MainScene::OnUpdateSpin);
  MainController::updateKeyTreasureEvent.Subscribe(this, &MainScene::OnUpdateKey);
  MainController::onNotiStoreEvent.Subscribe(this, &MainScene::OnNoticeStore);
}

// Paints the starting state by calling the same handlers the events use, as the events only tell
// of later changes.
void MainScene::StartTimers() {
  RestartChest();
  OnUpdateSpin();
  OnUpdateKey();
  UpdateNotiReward();
}

// The old routine is stopped first, or two countdowns would write to the same label in turn.
void MainScene::RestartChest() {
  m_routineChest.Stop();
  m_routineChest = Run(ScheduleChest());
}

// Counts down in a local variable, one second at a time, after Countdown::Begin has given the time
// left from the stored keys. A time of 2.5 is shown as 2.5, 1.5 and 0.5 before the chest is ready;
// zero or less goes straight to ready. Notice and icon are reset first because the routine also
// runs again after a claim.
Routine MainScene::ScheduleChest() {
  Show(m_buttonChest, kNotice, false);
  PlayIcon(m_buttonChest, kChestIdle);
  Label* text = Widgets::LabelAt(m_buttonChest, kText);
  double remaining = Countdown::Begin(GameConstant::PLAYER_PREF_CHEST_START_TIME,
                                      GameConstant::PLAYER_PREF_CHEST_COUNTDOWN_TIME, RemoteConfig::chestCountDownTime);
  while (remaining > 0) {
    Widgets::SetText(text, Countdown::MinutesSeconds(remaining));
    co_await Seconds(1);
    remaining -= 1;
  }
  Widgets::SetText(text, kChestReadyText);
  Show(m_buttonChest, kNotice, true);
  PlayIcon(m_buttonChest, kChestReady);
}

// Both keys must go before the restart, since ScheduleChest calls Begin on the same keys and would
// otherwise meet the finished countdown there.
void MainScene::OnClaimChest() {
  Store::Delete(GameConstant::PLAYER_PREF_CHEST_START_TIME);
  Store::Delete(GameConstant::PLAYER_PREF_CHEST_COUNTDOWN_TIME);
  RestartChest();
}

void MainScene::OnUpdateSpin() {
  UpdateNotiReward();
  // With a spin in hand the label says so, and no new countdown is started.
  if (MainModel::spinQuatity > 0) {
    m_textTimeLuckySpin->SetText(kSpinReadyText);
    return;
  }
  // A repeated event replaces the running countdown, so that a single routine writes to the label.
  m_routineLuckySpin.Stop();
  m_routineLuckySpin = Run(ScheduleLuckySpin());
}

Routine MainScene::ScheduleLuckySpin() {
  m_textTimeLuckySpin->object().SetActive(true);
  double remaining = Countdown::Begin(GameConstant::PLAYER_PREF_LUCKY_SPIN_START_TIME,
                                      GameConstant::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME, RemoteConfig::timeFreeSpin);
  while (remaining > 0) {
    m_textTimeLuckySpin->SetText(Countdown::HoursMinutesSeconds(remaining));
    co_await Seconds(1);
    remaining -= 1;
  }
  // The finished countdown is cleared before the spin is granted, so the next one begins afresh.
  Store::Delete(GameConstant::PLAYER_PREF_LUCKY_SPIN_START_TIME);
  Store::Delete(GameConstant::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME);
  MainController::UpdateSpin(1);
}

// Pulses the boss once for each new boss level, by comparing it with the one stored at the last
// pulse. With 10 stored and 10 next nothing moves; when the next becomes 20 the face pulses and 20
// is stored. With nothing stored, the 0 counts as another boss.
Routine MainScene::IWaitScaleAvatarBoss() {
  if (!LevelConfig::instance || !m_bossAvatar) co_return;
  const long stored = Store::GetInt(kNextBossKey, 0);
  const int next = LevelConfig::instance->GetNextBossLevel();
  if (stored == next) co_return;
  // The parent is scaled when there is one, so that what surrounds the face grows with it.
  Object* pulsing = m_bossAvatar->Parent() ? m_bossAvatar->Parent() : m_bossAvatar.Get();
  // Each pulse takes two yoyo loops, one out and one back: four loops of half a second make two
  // pulses in two seconds. An odd number would leave the face enlarged.
  Animate(*pulsing).Scale(kPulseScale, kPulseSeconds).SetEase(Ease::Linear).SetLoops(kPulses * 2, LoopType::Yoyo);
  Store::SetInt(kNextBossKey, next);
  Store::Flush();
}

// Works out four dots afresh from MainModel, so it can be called at any time and in any order. The
// coin and spin handlers call it because their changes may alter what the dots tell.
void MainScene::UpdateNotiReward() {
  Show(m_buttonWeapon, kNotice, MainModel::IsCollectionPieceSkin());
  Show(m_buttonLuckySpin, kNotice, MainModel::spinQuatity > 0);
  Show(m_buttonShop, kNotice, MainModel::IsUnlockNewCoinSkin());
  Show(m_buttonChallenge, kNotice, MainModel::hasUnlockLevelChallenge);
}

// This is the same condition as for the shop button's dot in UpdateNotiReward, so the two should
// be changed together.
void MainScene::OnNoticeStore() { Widgets::Show(m_iconNoticeStore, MainModel::IsUnlockNewCoinSkin()); }

void MainScene::OnUpdateKey() {
  const auto& slots = m_objectKeys->Children();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    // Sprite 0 is a key held and sprite 1 an empty slot: 2 keys in 3 slots give 0, 0, 1. Keys
    // beyond the number of slots are not shown.
    const std::size_t sprite = i < MainModel::keyQuantity ? 0 : 1;
    if (sprite < m_spriteKeys.size()) Widgets::SetSprite(slots[i]->Get<Image>(), m_spriteKeys[sprite]);
  }
}

void MainScene::LuckySpinOnclick() {
  Widgets::Click();
  MainController::OpenPopup(PopupType::LuckySpin);
  TrackingManager::ImpressionButton(kImpressionSpin);
}

void MainScene::OpenSelectChallengeLevel() {
  Widgets::Click();
  TrackingManager::ImpressionButton(kImpressionChallenge);
  Object* dot = m_buttonChallenge->Find(kNotice);
  if (Widgets::Shown(dot)) {
    dot->SetActive(false);
    // Hiding the dot is not enough, as UpdateNotiReward sets it again from the model's flag, so
    // the model is told as well.
    MainModel::UpdateUnlockLevelChallenge(false);
  }
  MainController::OpenPopup(PopupType::SelectLevelChallenge);
}

// The heart is given through the hub in the callback, which holds no reference to this screen and
// can run after it has gone.
void MainScene::HeartAdsOnclick() {
  Widgets::Click();
  if (!AdsManager::api) return;
  AdsManager::api->ShowVideoReward([] {
    MainController::BonusHeart(kAdsHearts);
    TrackingManager::WatchAdsMenuLive();
  });
}

void MainScene::CoinAdsOnclick() {
  Widgets::Click();
  if (!AdsManager::api) return;
  AdsManager::api->ShowVideoReward([] {
    MainController::BonusCoin(kAdsCoins);
    TrackingManager::WatchAdsMenuCoin();
  });
}

void MainScene::SkipLevelOnclick() {
  Widgets::Click();
  if (!AdsManager::api) return;
  // Unlike the other video callbacks, this one uses the screen itself, which may be gone when it
  // runs, so it holds a handle and tests it. The skip and the mode change apply either way, and
  // only leaving the scene depends on the handle.
  Ref<MainScene> self = this;
  AdsManager::api->ShowVideoReward([self] {
    MainController::SkipLevel();
    // What comes after a skipped level is the campaign's next, whichever mode the last run was in (an arena's stays
    // behind when the player comes home from one).
    MainModel::modePlaying = ModeType::Normal;
    if (self) self->SceneOut();
  });
}
